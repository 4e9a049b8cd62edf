// Play by e-mail. A new game (`--pbem`) is played by AXIS until the change of
// player; the game then writes the turn file ostrel-<turn>-<side>.turn in the
// game folder and ends. The other player goes on with `--pbem FILE`: the
// turn's actions are played again from the state it started in, which must
// be where the receiver's own last turn ended, and must end in the state the
// file names; then the player plays their own turn, which ends in the next
// turn file. The game's folders must be known (FindScenario) before a Pbem
// is made: the player's turn files are looked for where the game writes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commands/session.h"
#include "pbem/action_log.h"
#include "pbem/replay_player.h"
#include "pbem/turn_file.h"
#include "rules/action_observer.h"

namespace ostrel {

class Pbem : public ActionObserver {
 public:
  // A new game by e-mail, AXIS to play; nullptr with the fault in *error.
  static std::unique_ptr<Pbem> NewGame(Game& game, ScreenState& screen, std::string* error);
  // Goes on from the opponent's turn file (read and checked against the turn
  // files in the game folder); nullptr with the fault in *error.
  static std::unique_ptr<Pbem> FromFile(const std::string& path, Game& game, ScreenState& screen,
                                        std::string* error);

  // What the program calls: in place of the credits (the opponent's turn
  // begins to be played again), after each pass of the main loop (its next
  // action, or the hand-over), and whether the person may act now (not while
  // the opponent's turn is played: menus, the log and the view switches
  // are theirs meanwhile).
  struct Hooks {
    std::function<void(Session&)> afterPass;
    std::function<void(Session&)> startGame;
    std::function<bool()> mayAct;
  };
  // `pauseMs`: the pause before each of the opponent's actions as they are
  // played again, one a pass of the main loop (0: none, the whole turn at
  // once before the loop, and no message waits, as under a script).
  Hooks Wire(int pauseMs);

  // The computer's memory of the local side from one of its turns to the
  // next, in a file of the player's own (memory_file.h): `save` gives it as
  // text when the turn is handed over ("" for none), `recall` takes it back
  // before the next turn is played (false with the fault).
  struct ComputerMemory {
    std::function<std::string(int side)> save;
    std::function<bool(const Game& game, int side, const std::string& text, std::string* fault)> recall;
  };
  void KeepComputerMemory(ComputerMemory memory) { memory_ = std::move(memory); }

  // The player's own actions, for the turn file.
  void Before(const Game& game) override;
  void After(const Game& game, const ActionOutcome& outcome) override;
  // True while the opponent's turn is played again.
  bool Replaying() const { return replaying_; }

 private:
  Pbem(Game& game, ScreenState& screen) : game_(game), screen_(screen) {}
  void StartOpponentsTurn(Session& s);
  void PlayOnward(Session& s);
  void FinishOpponentsTurn(Session& s);
  void AfterPass(Session& s);
  void BeginOwnTurn();
  void OwnTurnDone(Session& s);
  void RecallMemory();
  void SaveMemory(const std::string& turnFileText);
  [[noreturn]] void Stop(Session& s, const std::string& text, int status);

  Game& game_;
  ScreenState& screen_;
  int pauseMs_ = 0;
  int localSide_ = 1;
  std::string incomingName_;     // the opponent's file, as named on the command line
  std::string lastOwnHash_;      // SHA-256 of the player's last turn file ("" for none)
  ComputerMemory memory_;
  TurnFile incoming_;
  bool replaying_ = false;       // the opponent's turn is being played again
  std::unique_ptr<ReplayPlayer> replayPlayer_;  // ... through this player,
  size_t nextLine_ = 0;          // ... at this line of the file's,
  int played_ = 0, actions_ = 0; // ... with so many of its actions played,
  double lastAction_ = 0;        // ... the last at this time
  TurnFile outgoing_;            // the turn being played
  bool started_ = false;         // its start is noted
  std::string expected_;         // the state after its last action
  bool replaced_ = false;        // the game changed outside its actions (a load)
  int depth_ = 0;
  ActionLog log_;
};

// The message at the end of a turn: the file is written, where, and to send it.
std::string TurnWrittenMessage(const Game& game, const std::string& name);

}  // namespace ostrel
