// A game between two programs over the network, in lockstep: the side to
// move applies each of its actions and sends it; the other program applies
// the same action through the same path, one at a time after the watching
// pause. After every change of phase both send a check of the game state,
// and a difference stops both ("the games differ after ..."). Each program
// keeps the game's record on disk (net_record.h), an action at a time, so a
// lost connection loses nothing: the host waits again, the joining side
// joins again, and the record that is behind catches up with the other.
//
// Anything the peer sends that does not follow (a malformed message, one
// out of its place, an action out of turn or one the rules refuse) ends the
// connection with a line saying what; the game here is kept.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "net/net_limits.h"
#include "net/net_link.h"
#include "net/net_opening.h"
#include "net/net_record.h"
#include "state/game.h"

namespace ostrel {

// What the network game needs of the program around it: the screen and the
// rules.
class NetTable {
 public:
  virtual ~NetTable() = default;
  // The line on screen while connecting, waiting or catching up; "" when
  // the game is under way.
  virtual void Status(const std::string& line) = 0;
  // Something the player must read (a message box), also for the game log.
  virtual void Tell(const std::string& text) = 0;
  // A chat line from the opponent.
  virtual void Chat(const std::string& text) = 0;
  // A new game with this seed, before any action.
  virtual void NewGame(uint32_t seed) = 0;
  // Applies an action for the side to move through the rules. `watched`:
  // the opponent's action as it happens (redrawn, logged); else quietly,
  // as a record is caught up. False with the rules' reason.
  virtual bool Apply(const std::string& action, bool watched, std::string* reason) = 0;
  // The opponent saved the game: save it here as well.
  virtual void Save() = 0;
  // The game is under way, the records caught up with each other (the
  // actions applied quietly are to be shown).
  virtual void CaughtUp() {}
  // The game has ended (asked at each change of player turn).
  virtual bool GameOver() { return false; }
};

struct NetOptions {
  bool host = true;
  uint16_t port = kDefaultNetPort;
  std::string address;     // joining: the host's address
  int hostSide = 1;        // a new game's: kAxis or kAllied
  uint32_t seed = 0;       // a new game's dice seed
  bool resume = false;     // the host goes on with the game in its record
  std::string recordPath;  // where the record is kept
  NetFacts facts;
  int pauseMs = 300;       // between two of the opponent's actions
};

class NetGame {
 public:
  enum class Stage { kConnecting, kOpening, kCatchingUp, kPlaying, kStopped };

  NetGame(Game& game, NetTable& table, NetOptions options);
  ~NetGame();
  // Reads the record (joining, or the host going on), starts listening or
  // joining; false with the fault (a port in use, a damaged record).
  bool Start(std::string* error);
  // One pass of the main loop at `now` seconds on the screen's clock.
  // `typing`: the player is typing a chat line; the opponent's actions wait
  // to be shown, so that no box they open takes the keys.
  void Pass(double now, bool typing = false);

  Stage GetStage() const { return stage_; }
  int LocalSide() const { return localSide_; }
  // Connected, caught up, and the side to move is this screen's.
  bool LocalTurn() const;
  // Call after each action applied at this screen (its text form).
  void LocalApplied(const std::string& action);
  // False when nothing was sent (not connected, or nothing to say).
  bool SendChat(const std::string& text);
  // The player saved the game here in this program's turn: the opponent
  // saves too, once it has the actions so far.
  void Saved();
  // The player would save while the opponent is to move (and may be ahead):
  // the opponent's program saves first, as the game stands there, and this
  // one once it has the same actions. False when the game is not under way.
  bool AskSave();
  // The player leaves the game; the opponent is told.
  void Quit();
  // Why the game stopped (Stage kStopped).
  const std::string& Reason() const { return reason_; }
  const NetRecord& Record() const { return record_; }
  uint16_t Port() const;
  // Tests: the link's times.
  void SetLinkTimes(double pingSeconds, double silentSeconds);

 private:
  void Connect();
  void Opened();
  void TakeMessages();
  void Handle(const NetMessage& m);
  void HandleNow(const NetMessage& m);
  void HandleOpening(const NetMessage& m);
  void JoinOffer();
  void OpeningDone();
  void HandleCatchUp(const NetMessage& m);
  void WorkQueue(double now, bool typing);
  bool ApplyPeerAction(const std::string& action);
  bool ApplyQuietly(const std::string& action, std::string* reason);
  void TakeSave();
  void CompareCheck(uint64_t count, const std::string& hash);
  void Applied(const std::string& action);
  // The link ended without a bye: wait or join again.
  void Lost(const std::string& why);
  // The peer broke the protocol: tell it, and end the link.
  void Refuse(const std::string& why);
  void Stop(const std::string& why);
  void SetUpNewRecord(uint32_t seed, int hostSide);
  std::string PhaseLabel() const;
  int PhaseKey() const;

  Game& game_;
  NetTable& table_;
  NetOptions options_;
  std::unique_ptr<NetLink> link_;
  NetRecordFile file_;
  NetRecord record_;
  bool haveGame_ = false;     // the live game stands at the record's end
  bool recordFromFile_ = false;
  size_t applied_ = 0;        // record actions applied to the live game
  Stage stage_ = Stage::kConnecting;
  std::string reason_;
  int localSide_ = 1;
  std::unique_ptr<PeerOpening> opening_;
  uint64_t peerCount_ = 0;    // the peer's record: actions and hash
  std::string peerHash_;
  std::deque<NetMessage> queue_;  // actions, checks and saves, in order
  double lastPeerAction_ = -1e9;
  int phaseKey_ = -1;
  bool over_ = false;  // the game ended: stop once the last checks agree
  bool askedSave_ = false;  // AskSave sent, this program's save not made yet
  std::string phaseLabel_;
  struct Check {
    std::string hash, label;
  };
  std::map<uint64_t, Check> ownChecks_;
  uint16_t port_ = 0;
  double pingSeconds_ = kPingSeconds, silentSeconds_ = kSilentPeerSeconds;
};

}  // namespace ostrel
