// How much looking ahead a Movement phase gets: a fixed count of
// play-outs, never a time, so that a game is the same on every build.
#pragma once

namespace ostrel {

// Play-outs of the whole phase, shared out among the candidates.
constexpr int kPlayOutBudget = 40;
// Candidates considered (the normal planner's own plan among them).
constexpr int kMostCandidates = 8;
// Each candidate is played out at least this often (the same dice seeds
// for every candidate, so that they meet the same luck).
constexpr int kLeastSamples = 2;

}  // namespace ostrel
