// The steps a plan is made of, each carried out by one or a few actions.
#pragma once

#include <string>
#include <vector>

namespace ostrel {

struct Order {
  enum Kind { kMove, kAttack, kEvacuate, kPosture, kLand, kResolve } kind = kMove;
  int unit = 0;
  int hex = -1;      // destination, target, Evacuate hex or landing hex (hex number)
  int posture = -1;  // kPosture
  // kMove: the other hexes better than staying, best first, in case the
  // planned one is out of reach when the unit's turn comes (kLand: the
  // other landing hexes).
  std::vector<int> fallback;
  // kAttack: the summary logged with the group's last declaration.
  std::string summary;
  bool lastOfGroup = false;
  // kLand: the landing hexes tried and refused so far.
  int refused = 0;
};

}  // namespace ostrel
