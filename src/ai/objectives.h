// The places the side's units work towards over several turns: the enemy
// stacks to attack and, for the ALLIED side, the hexes in front of the
// AXIS exits. Units are shared out by how soon they get there and how much
// strength each objective still needs, and keep their objective from one
// turn to the next unless a clearly nearer one needs them, so they do not
// wander back and forth.
#pragma once

#include <vector>

#include "ai/situation.h"

namespace ostrel {

struct Objective {
  int hex = -1;
  bool enemy = false;  // an enemy stack: the units go next to it
  int demand = 0;      // CP wanted there
  int head = 0;        // movement points' worth of preference
};

class Objectives {
 public:
  // `kept`: per unit index, the objective hex of the previous plan (-1 none);
  // updated with this plan's.
  Objectives(const Situation& s, std::vector<int>& kept);

  // The objective hex of `unit`, -1 for none.
  int TargetOf(int unit) const { return unit < int(target_.size()) ? target_[size_t(unit)] : -1; }
  // Movement points from `hex` to the unit's objective (kFar: none).
  int Distance(int unit, int hex) const;

 private:
  const Situation& s_;
  std::vector<Objective> list_;
  std::vector<std::vector<int>> foot_, tank_;
  std::vector<int> target_, index_;

  void List();
  void Fields();
  void Assign(std::vector<int>& kept);
  int Turns(int unit, int objective) const;
};

}  // namespace ostrel
