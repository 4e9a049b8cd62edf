// The situation maps a side plans on, built once per plan from its view:
// reach of every own unit (the rules' own reach, as a selection shows
// it), supply path costs, the enemy's threat (the strength that can reach
// each hex next turn), the own zones of control as the enemy meets them,
// and distance fields to the places that matter.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/board.h"
#include "ai/side_view.h"
#include "state/game.h"

namespace ostrel {

// The AXIS side's last Movement phase before the blockade.
constexpr int kLastEvacuationTurn = 16;
// Units the Evacuate hexes take in one Movement phase, as the planner
// schedules them (the two hexes in front of them hold three units each).
constexpr int kEvacuationsPerTurn = 6;
constexpr int kEvacuateCost = 3;
// Movement phases the schedule keeps in hand before a unit's latest start.
constexpr int kEvacuationSpare = 3;
constexpr int kNever = 99;  // movement phases to an unreachable place

class Situation {
 public:
  Situation(const Game& game, int side, const SideMemory& memory);

  const Game& game;
  int side;
  Board board;
  SideView view;
  const SideMemory& memory;

  // Per own unit index (empty when it cannot move): the rules' ReachMap
  // for it, flat.
  std::vector<std::vector<int16_t>> reach;
  // Supply path cost to each hex for this side (100 = none), and what it
  // would be with an own unit standing there (a path may then enter the
  // hex although it lies in an enemy zone).
  std::vector<int16_t> supply, supplyHeld;
  // The same for a TANK, whose selection closes the mountains to the trace.
  std::vector<int16_t> supplyHeldTank;
  const std::vector<int16_t>& SupplyHeldFor(int unit) const;
  // Enemy strength that could attack each hex next turn, CP, and the hexes
  // an enemy stack could move into.
  std::vector<int> threat;
  std::vector<char> enemyReach;
  // The most movement points an enemy stack would have left on entering
  // each hex (-1 where none gets).
  std::vector<int> enemyLeft;
  // Own units per hex now (count and strength).
  std::vector<int> ownCount, ownStrength;
  // Hexes in this side's zone of control as the enemy's moves meet it.
  std::vector<char> ownZone;
  // Hexes where an enemy stands.
  std::vector<char> enemyHere;
  // AXIS: movement points to the nearest open Evacuate hex, Italian and
  // German costs (kFar when none).
  std::vector<int> evacItalian, evacGerman;
  // What holding each hex is worth to this side when the enemy can reach
  // it (hundredths of a point): its supply sources, cities and ports.
  std::vector<int> keyValue;
  // AXIS: the units that must start for the Evacuate hexes now (per unit
  // index), by the evacuation schedule.
  std::vector<char> evacuee;
  // Movement points to a hex next to an enemy stack, ALLIED foot costs.
  std::vector<int> toEnemy;

  // The easy level's view, a beginner's: `beginner` set, which the
  // planners read (attacks one target at a time in small groups, a move
  // among the few best rather than the best, no postures, the plain
  // Attack in every combat, no division pairing).
  void BeginnersView();
  bool beginner = false;

  // What keeping one unit in the hex is worth, threatened or not: an own
  // city (a supply source, a landing place), hundredths.
  int GarrisonWorth(int hex) const;

  bool Reaches(int unit, int hex) const {
    return unit < int(reach.size()) && !reach[unit].empty() && reach[unit][hex] >= 0;
  }
  int UnitHex(int unit) const;
  const std::vector<int>& EvacField(int unit) const;
  // Movement phases the unit needs to reach an Evacuate hex (kNever: none).
  int EvacuationNeed(int unit) const;
  // The western Evacuate hex, which closes after turn 3.
  bool ClosingExit(int hex) const;
  // A land hex next to an Evacuate hex that stays open.
  bool Doorway(int hex) const;
  // Movement phases the AXIS has left before the blockade, this one included.
  int EvacuationTurnsLeft() const;
  // ALLIED: the AXIS has had its last Movement phase before the blockade,
  // which takes the strength of every unit it leaves on the island: its
  // stacks threaten nothing more and are only to be cleared.
  bool EnemySpent() const;
  // Expected CP lost by a stack of `strength` at `hex` against `attack` CP,
  // hundredths.
  int ExpectedLoss(int hex, int strength, int attack) const;

 private:
  void BuildReach();
  std::vector<int16_t> Held(Game& scratch, int from, int selected) const;
  bool SupplySource(int hex) const;
  void BuildOwnZone();
  void BuildThreat();
  void BuildFields();
  void ScheduleEvacuation();
  void ValueKeyHexes();
};

}  // namespace ostrel
