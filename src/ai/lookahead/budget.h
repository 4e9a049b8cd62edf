// How much looking ahead a Movement or Exploitation phase gets: a fixed
// count of play-outs, never a time, so that a game is the same on every
// build.
#pragma once

namespace ostrel {

// Play-outs of the whole phase, shared out among the candidates.
constexpr int kPlayOutBudget = 40;
// The Exploitation phase's few units and plans get fewer.
constexpr int kExploitationBudget = 16;
// Candidates considered (the normal planner's own plan among them).
constexpr int kMostCandidates = 8;
// Each candidate is played out at least this often (the same dice seeds
// for every candidate, so that they meet the same luck).
constexpr int kLeastSamples = 2;
// In the Exploitation phase the best few of the first round are then played
// out this many times more each, so that the choice among its few close
// plans is not left to a few dice. (In the Movement phase this bought
// nothing measurable for its time.)
constexpr int kFinalists = 3;
constexpr int kFinalSamples = 4;

}  // namespace ostrel
