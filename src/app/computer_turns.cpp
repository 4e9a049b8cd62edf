#include "app/computer_turns.h"

#include <chrono>

#include "ai/side_memory_text.h"
#include "commands/new_game.h"
#include "view/map_redraw.h"

namespace ostrel {

bool ComputerTurns::ComputersTurn(const Game& game, const ScreenState& screen) {
  const int side = game.SideToMove == kAllied ? kAllied : kAxis;
  return screen.ComputerPlays[size_t(side)] && game.Phase >= kPhaseReinforcements &&
         game.Phase <= kPhaseExploitation;
}

void ComputerTurns::Settle() {
  if (thought_.valid()) thought_.wait();
  thought_ = {};
  thinker_ = nullptr;
}

void ComputerTurns::DropSides() {
  Settle();
  sides_[0].reset();
  sides_[1].reset();
}

void ComputerTurns::Reset() {
  DropSides();
  recalled_[0].reset();
  recalled_[1].reset();
}

std::string ComputerTurns::MemoryOf(int side) {
  SideController* c = sides_[size_t(side)].get();
  if (!c) return recalled_[size_t(side)] ? recalled_[size_t(side)]->text : "";
  Settle();
  std::vector<const SideMemory*> memories;
  for (const SideMemory* m : c->Memories()) memories.push_back(m);
  return memories.empty() ? "" : EncodeSideMemories(c->Kind(), memories);
}

bool ComputerTurns::Recall(const Game& game, int side, const std::string& text, std::string* fault) {
  Recalled r;
  if (!DecodeSideMemories(text, game.MapColumns * game.MapRows, &r.kind, &r.memories, fault)) return false;
  r.text = text;
  recalled_[size_t(side)] = std::move(r);
  return true;
}

SideController& ComputerTurns::SideFor(const Game& game, const ScreenState& screen, int side) {
  // A level changed in the menu: the sides start afresh at the new one.
  const std::string kind = kind_ == "ai" ? screen.ComputerLevel : kind_;
  if (kind != madeAt_) DropSides();
  madeAt_ = kind;
  std::unique_ptr<SideController>& controller = sides_[size_t(side)];
  if (controller) return *controller;
  controller = MakeSideController(kind, side, game.dice.LastSeed());
  if (!controller) controller = MakeSideController("ai", side, game.dice.LastSeed());
  // A memory of the same kind of side, taken back, is its own.
  if (std::optional<Recalled>& r = recalled_[size_t(side)]) {
    const std::vector<SideMemory*> memories = controller->Memories();
    if (r->kind == controller->Kind() && r->memories.size() == memories.size())
      for (size_t i = 0; i < memories.size(); ++i) *memories[i] = std::move(r->memories[i]);
    r.reset();
  }
  return *controller;
}

void ComputerTurns::Think(const Game& game, SideController& side) {
  thoughtOn_ = GameStateHash(game);
  thinker_ = &side;
  if (!thinkApart_) {
    std::promise<AiChoice> now;
    now.set_value(side.Decide(game));
    thought_ = now.get_future();
    return;
  }
  // The copy is the thread's own; the side is not used elsewhere until the
  // thought is taken.
  thought_ = std::async(std::launch::async,
                        [copy = std::make_shared<const Game>(game), &side] { return side.Decide(*copy); });
}

void ComputerTurns::Pass(Session& s) {
  Game& g = s.game;
  // A turn number that went back is a new game (the end-of-game dialog's).
  if (g.Turn < lastTurn_) Reset();
  lastTurn_ = g.Turn;
  if (!ComputersTurn(g, s.screen)) {
    // Handed back to the person mid-thought: the thought is dropped.
    if (thought_.valid() && thought_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Settle();
    return;
  }
  driver_.log = [&s](const std::string& line) { s.kit.Log().Line(line); };
  const int side = g.SideToMove == kAllied ? kAllied : kAxis;
  SideController& controller = SideFor(g, s.screen, side);
  if (!controller.Decides()) {
    // A side that steps thinks in slices, one a pass.
    if ((s.kit.Seconds() - lastAction_) * 1000 < delayMs_) return;
    const TurnDriver::Result r = driver_.Step(g, s.player, controller);
    ActOnEndOfGame(s);  // the computer's phase end may end the game
    if (r.action.kind == AiAction::kThinking) return;
    lastAction_ = s.kit.Seconds();
    MapRedraw(g, s.screen, s.kit);
    return;
  }
  if (!thought_.valid()) Think(g, controller);
  if (thought_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  if ((s.kit.Seconds() - lastAction_) * 1000 < delayMs_) return;
  const AiChoice choice = thought_.get();
  const bool fresh = thinker_ == &controller && thoughtOn_ == GameStateHash(g);
  thinker_ = nullptr;
  // A game that changed while the side thought (a switch handed it back
  // and forth) is thought about again.
  if (!fresh) return;
  const TurnDriver::Result r = driver_.Carry(g, s.player, controller, choice);
  ActOnEndOfGame(s);  // the computer's phase end may end the game
  if (!r.action.line.empty() || r.forced) lastAction_ = s.kit.Seconds();
  MapRedraw(g, s.screen, s.kit);
}

}  // namespace ostrel
