/*
 * Brackets each outermost action between Before and After, logging it if the other side made it.
 * The side is judged in Before, as the action itself may change whose turn it is.
 */
#include "app/other_side_watch.h"

#include "view/game_log.h"

namespace ostrel {

void OtherSideWatch::Before(const Game& game) {
  if (depth_++ == 0) {
    watching_ = othersTurn && othersTurn(game);
    if (watching_) {
      story_.SetReader(reader ? reader(game) : -1);
      story_.Before(game);
      stamp_ = LogStamp(game);
      mark_ = kit_.Log().Mark();
    }
  }
  if (next_) next_->Before(game);
}

void OtherSideWatch::After(const Game& game, const ActionOutcome& outcome) {
  // Depth 1 to 2 and back to 1 logs nothing; only the return to 0 does.
  if (depth_ > 0 && --depth_ == 0 && watching_) {
    const std::string line = story_.Describe(game, outcome, outcome.combat);
    if (!line.empty()) kit_.Log().KeepAt(mark_, stamp_, "action: " + line, {line});
    const auto places = story_.Places(game, outcome);
    if (follow && !places.empty()) follow(places);
  }
  if (next_) next_->After(game, outcome);
}

}  // namespace ostrel
