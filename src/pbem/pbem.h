// Play by e-mail. A new game (`--pbem`) is played by AXIS until the change of
// player; the game then writes the turn file ostrel-<turn>-<side>.turn in the
// game folder and ends. The other player goes on with `--pbem FILE`: the turn
// is played again from the position it started in, on the map seen from
// their own side, and must end in the state the file names; then the player
// plays their own turn, which ends in the next turn file.
#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "commands/session.h"
#include "pbem/turn_file.h"
#include "platform/recording_backend.h"
#include "platform/replay_backend.h"

namespace ostrel {

class Pbem {
 public:
  // A new game by e-mail, AXIS to play; nullptr with the fault in *error.
  static std::unique_ptr<Pbem> NewGame(Game& game, std::string* error);
  // Goes on from the opponent's turn file (read and checked against the turn
  // files in the game folder); nullptr with the fault in *error.
  static std::unique_ptr<Pbem> FromFile(const std::string& path, Game& game, std::string* error);

  // The recorded steps of the opponent's turn, for the replay.
  const std::string& OpponentsTurn() const { return incoming_.recording; }
  bool Replays() const { return replaying_; }
  // What the program calls: after each change of phase (the hand-over), and
  // in place of the credits (the position put in place); empty when not needed.
  struct Hooks {
    std::function<void(Session&)> afterPass;
    std::function<void(Session&)> startGame;
  };
  // The recorder takes each turn, `replay` (with a turn file) plays the opponent's.
  Hooks Wire(RecordingBackend& recorder, ReplayBackend* replay);

 private:
  explicit Pbem(Game& game) : game_(game) {}
  void StartGame(Session& s);
  void AfterPass(Session& s);
  void OpponentDone(Session& s);
  void OwnTurnDone(Session& s);
  // The turn begins here: the position, dice and clock noted, the recording begun.
  void BeginTurn(bool whole);
  [[noreturn]] void Stop(Session& s, const std::string& text, int status);

  Game& game_;
  RecordingBackend* recorder_ = nullptr;
  std::string incomingName_;
  bool checkStart_ = false;        // the start must be where our last turn ended
  uint32_t ownEnd_ = 0;
  ReplayBackend* replay_ = nullptr;
  TurnFile incoming_;
  std::string follows_ = "none";   // the check of the file this turn follows
  bool replaying_ = false;         // the opponent's turn is being played again
  int localSide_ = 1;
  TurnFile outgoing_;              // the start of the turn being played
  std::ostringstream turn_;        // its recording
};

}  // namespace ostrel
