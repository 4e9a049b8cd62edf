// The steps a plan is made of, each carried out by one or a few actions.
#pragma once

#include <string>
#include <vector>

#include "ai/attack_forecast.h"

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
  // kAttack: the group's last declaration logs the attack as declared
  // (which may lack a unit the plan counted on): the hexes it is made
  // from and the forecast, on the defenders the plan assumed, less what
  // the plan counted against it (supply, exposure).
  bool lastOfGroup = false;
  DefenderGuess defender;
  AttackWorth worth;
  bool fire = false;
  long cost = 0;
  // A fixed line for the last declaration instead (the look-ahead's runner).
  std::string summary;
  // kLand: the landing hexes tried and refused so far.
  int refused = 0;
};

}  // namespace ostrel
