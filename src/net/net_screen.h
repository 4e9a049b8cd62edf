// The network game on the screen: the rules' actions of the opponent
// applied and watched, the connection's line drawn, messages and chat
// shown and logged, the opponent's save made here too, and the commands
// that would change the game kept off while it is not this player's turn.
#pragma once

#include <memory>
#include <string>

#include "commands/session.h"
#include "net/net_game.h"
#include "rules/action_observer.h"
#include "rules/actions.h"

namespace ostrel {

class NetScreen : public NetTable, public ActionObserver {
 public:
  // computerPlays: the computer plays this screen's side (--ai).
  NetScreen(Session& session, bool computerPlays) : s_(session), computerPlays_(computerPlays) {}
  void Attach(NetGame& net) { net_ = &net; }

  // NetTable.
  void Status(const std::string& line) override;
  void Tell(const std::string& text) override;
  void Chat(const std::string& text) override;
  void NewGame(uint32_t seed) override;
  bool Apply(const std::string& action, bool watched, std::string* reason) override;
  void Save() override;
  void CaughtUp() override;
  bool GameOver() override;

  // ActionObserver: each outermost action applied at this screen (the
  // person's or the computer's) is sent on, unless it is the opponent's
  // being applied here.
  void Before(const Game& game) override;
  void After(const Game& game, const ActionOutcome& outcome) override;
  // Each pass of the main loop, before the command runs: keeps off what
  // would change the game out of turn, or what a network game has no use
  // for; opens the chat line.
  void BeforeCommand();
  // Each pass, after it: the network's own pass, a save or a quit sent on.
  void AfterPass();
  // The side to move may act here.
  bool MayAct() const;
  // An action of the opponent is being applied as it happens.
  bool WatchingOpponent() const { return applyingPeer_; }
  // A chat line is being typed: it takes the keys.
  bool TakesKeys() const { return chatOpen_; }
  // The sides as a network game has them: this screen's shown (and played
  // by the computer with --ai), no hotseat.
  void SetSides();
  // Adds the chat item to the menus (key T).
  void AddChatItem();

 private:
  void SaveForBoth();
  void DrawStatus();
  void DrawChat();
  void TypeChat();

  Session& s_;
  bool computerPlays_;
  NetGame* net_ = nullptr;
  std::string status_;
  bool applyingPeer_ = false;
  int depth_ = 0;  // of ApplyAction calls under way
  bool chatOpen_ = false;
  std::string chatText_;
};

}  // namespace ostrel
