// The hard computer player: plays as the normal one, except for the attacks
// and moves of its Movement phase and the moves of its Exploitation phase,
// which it chooses by looking ahead. Each
// candidate plan (candidates.h) is played forward on copies of the game as
// the side assumes it, through the enemy's reply (rollout.h), a fixed number
// of times with dice from its own stream, and the one with the best mean
// worth is carried out. One play-out a Step (a slice of thinking), so that
// the window goes on drawing while it thinks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/ai_random.h"
#include "ai/lookahead/candidates.h"
#include "ai/lookahead/order_runner.h"
#include "ai/side_controller.h"
#include "ai/side_view.h"

namespace ostrel {

class HardPlayer : public SideController {
 public:
  HardPlayer(int side, uint32_t seed);
  AiAction Step(Game& game, Player& screen) override;
  const char* Kind() const override { return "hard"; }
  // Its own, then the normal player's of the other phases.
  std::vector<SideMemory*> Memories() override;

  // The candidates of the last look-ahead and their mean worth (for tests
  // and the log).
  struct Weighed {
    std::string name;
    long value = 0;
  };
  const std::vector<Weighed>& LastWeighing() const { return weighed_; }

 private:
  // The Movement and Exploitation phases.
  AiAction LookAheadPhase(Game& game, Player& screen);
  // Plans the next stage of the phase; false when it is done.
  bool PlanStage(Game& game);
  // The look-ahead under way: the candidates, the game as assumed, the
  // dice seeds every candidate meets, and the worth summed so far.
  struct Weighing {
    std::vector<Candidate> candidates;
    Game assumed;
    int startTotal = 0;
    std::vector<uint64_t> seeds;  // the first round's, then the final round's
    size_t first = 0;             // play-outs of each candidate in the first round
    std::vector<long> sums;
    std::vector<int> counts;      // play-outs of each candidate so far
    std::vector<size_t> finalists;  // empty until the first round is done
    size_t next = 0;  // play-outs done in the round under way
  };
  // The candidate and seed of the round's next play-out; false when the
  // round is done.
  bool NextPlayOut(size_t& candidate, uint64_t& seed) const;
  // Starts the look-ahead of the attacks and moves (or, with one
  // candidate only, takes it at once).
  void BeginWeighing(const Game& game);
  // One play-out; false when all are done (the best plan is then taken).
  bool Think();
  void Take(const Candidate& chosen);
  AiAction Acted(const std::string& text) const;

  int side_;
  uint32_t seed_;
  AiRandom moves_;    // the move planner's stream, as the normal player's (drawn each turn)
  AiRandom samples_;  // the look-ahead's dice seeds (drawn each turn)
  SideMemory memory_;
  std::unique_ptr<SideController> normal_;  // the Reinforcement and Combat phases
  OrderRunner runner_;
  int planKey_ = -1, stage_ = 0;  // planKey_: the phase (turn * 8 + phase) of the plan under way
  int streamKey_ = -1;  // the phase moves_ and samples_ were drawn for
  std::vector<char> tried_;
  std::optional<Weighing> weighing_;
  std::vector<Weighed> weighed_;
};

}  // namespace ostrel
