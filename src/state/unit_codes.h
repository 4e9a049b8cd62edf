// The codes that the unit record's fields hold.
#pragma once

#include <cstdint>

namespace ostrel {

enum UnitTypeCode : int16_t { kInf = 1, kPara = 2, kRang = 3, kTank = 4, kMech = 5, kCost = 6 };
enum NationalityCode : int16_t {
  kNone = 0, kGerman = 1, kItalian = 2, kAmerican = 3, kBritish = 4, kCanadian = 5
};

enum PostureCode : int16_t {
  kPostureAttack = 0, kPostureDelay = 1, kPostureDefend = 2, kPostureStandfast = 3
};

// UnitRecord::ArrivalTurn of an AXIS unit evacuated off the island (it
// scores for the AXIS side); 0 is a unit with no arrival pending.
constexpr int16_t kEvacuatedArrival = 99;

// What the other side knows of a unit. It ages one step towards kUnseen at
// the start of each of the other side's player turns, and drops on contact.
enum AttackStateCode : int16_t {
  kEngaged = 0,  // a defender or attacker of a combat this turn
  kKnown = 1,
  kSpotted = 2,  // shown with an estimated strength band
  kUnseen = 3,
};

}  // namespace ostrel
