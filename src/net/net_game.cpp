/*
 * Keeps one game in step on two programs by giving both the same list of actions. Start prepares
 * the record and the link; Pass then takes messages and works the queue. The stages run
 * connecting, opening, catching up, playing: the facts are compared, then record lengths and
 * hashes, and the shorter record is filled from the longer. In play an applied action is added to
 * the record, and a phase change sends a state hash for the other side to compare. After a lost
 * link Connect can begin the stages again with the record kept; Stop ends the session.
 */
#include "net/net_game.h"

#include <cstdio>

#include "base/text_util.h"
#include "scenario/game_state.h"

namespace ostrel {
namespace {

// Taken in their order after the actions before them: a check compares the
// state those actions made, a bye or quit ends the game only after them.
bool IsPlayMessage(NetKind kind) {
  return kind == NetKind::kAction || kind == NetKind::kCheck || kind == NetKind::kSave ||
         kind == NetKind::kBye || kind == NetKind::kQuit;
}

}  // namespace

NetGame::NetGame(Game& game, NetTable& table, NetOptions options)
    : game_(game), table_(table), options_(std::move(options)), file_(options_.recordPath) {
  port_ = options_.port;
}

NetGame::~NetGame() = default;

uint16_t NetGame::Port() const { return link_ && options_.host ? link_->Port() : port_; }

void NetGame::SetLinkTimes(double pingSeconds, double silentSeconds) {
  // Kept here as well as in the link, because Connect makes a new link and must give it the same
  // times.
  pingSeconds_ = pingSeconds;
  silentSeconds_ = silentSeconds;
  if (link_) link_->SetTimes(pingSeconds, silentSeconds);
}

void NetGame::SetUpNewRecord(uint32_t seed, int hostSide) {
  std::string error;
  if (file_.Read(error) || !error.empty())  // an older game's record is kept aside
    std::rename(file_.Path().c_str(), (file_.Path() + ".old").c_str());
  // From here the table's game no longer belongs to the record, so the count goes back to 0 and
  // haveGame_ is cleared until the caller has started the new game. A failed write is told to the
  // player, and the game goes on in memory.
  record_ = NetRecord{seed, hostSide, {}};
  over_ = false;
  if (!file_.Write(record_, error)) table_.Tell("The network game cannot be kept: " + error);
  haveGame_ = false;
  applied_ = 0;
}

// The host settles its record here and plays it back before listening. The joining side only
// remembers a kept record, since whether it belongs to the host's game is known when the offer
// arrives.
bool NetGame::Start(std::string* error) {
  std::string fault;
  std::optional<NetRecord> kept = file_.Read(fault);
  if (!fault.empty()) {
    *error = "the network game's record " + fault;
    return false;
  }
  if (options_.host && options_.resume) {
    if (!kept) {
      *error = "there is no network game to go on with (" + file_.Path() + " is not there)";
      return false;
    }
    record_ = *kept;
  } else if (options_.host) {
    SetUpNewRecord(options_.seed, options_.hostSide);
  } else if (kept) {
    record_ = *kept;
    recordFromFile_ = true;
  }
  if (options_.host) {
    localSide_ = record_.hostSide;
    table_.NewGame(record_.seed);
    for (const std::string& action : record_.actions) {
      std::string reason;
      // These actions are in the record already, so they are applied and counted without Applied,
      // which would append them a second time.
      if (!ApplyQuietly(action, &reason)) {
        *error = file_.Path() + ": action " + std::to_string(applied_ + 1) + " (" + action +
                 ") is refused by the rules: " + reason;
        return false;
      }
      ++applied_;
    }
    haveGame_ = true;
  }
  Connect();
  if (stage_ == Stage::kStopped) {
    *error = reason_;
    return false;
  }
  return true;
}

// Starts a fresh link and opening but leaves the record and the applied count alone. Dropping the
// queue loses no action: what was not applied is missing from this record too, so the catch-up
// brings it again.
void NetGame::Connect() {
  stage_ = Stage::kConnecting;
  opening_.reset();
  queue_.clear();
  askedSave_ = false;
  if (options_.host) {
    std::string error;
    link_ = NetLink::Host(port_, &error);
    if (!link_) {
      stage_ = Stage::kStopped;
      reason_ = error;
      return;
    }
    // Kept so that a later Connect listens on the port this link got, where the opponent can find
    // it again.
    port_ = link_->Port();
    table_.Status("Waiting for the opponent on port " + std::to_string(port_));
  } else {
    link_ = NetLink::Join(options_.address, port_);
    table_.Status("Connecting to " + options_.address + ":" + std::to_string(port_));
  }
  link_->SetTimes(pingSeconds_, silentSeconds_);
}

void NetGame::Pass(double now, bool typing) {
  if (stage_ == Stage::kStopped) return;
  if (stage_ == Stage::kConnecting && link_->Open()) Opened();
  TakeMessages();
  if (stage_ == Stage::kStopped) return;
  WorkQueue(now, typing);
  if (stage_ == Stage::kStopped || link_->GetState() != NetLink::State::kClosed) return;
  // What came before the link closed (while an action was shown) is taken
  // first: a save, a bye or a quit.
  TakeMessages();
  // While playing, actions still queued are shown at their own pace over later passes, and only
  // then is the link reported lost.
  if (stage_ != Stage::kStopped && (queue_.empty() || stage_ != Stage::kPlaying))
    return Lost(link_->Reason());
}

void NetGame::TakeMessages() {
  // A handled message may stop the game or reconnect, which replaces link_. The stage is therefore
  // tested before each take, and a new link waits for Opened.
  while (stage_ != Stage::kStopped && stage_ != Stage::kConnecting) {
    std::optional<NetMessage> m = link_->Take();
    if (!m) break;
    Handle(*m);
  }
}

void NetGame::Opened() {
  stage_ = Stage::kOpening;
  opening_ = std::make_unique<PeerOpening>(!options_.host);
  for (const NetMessage& m : FactsMessages(options_.facts)) link_->Send(m);
  if (options_.host) {
    // The host can state its record at once. The joining side sends its own "have" from JoinOffer,
    // because the offer may make it set its record aside.
    link_->Send(OfferMessage({record_.hostSide, record_.seed}));
    link_->Send(MakeNetMessage(NetKind::kHave, {std::to_string(record_.actions.size()), record_.Hash()}));
  }
  table_.Status("Connected to " + link_->Peer() + ": checking that both programs play one game");
}

void NetGame::Handle(const NetMessage& m) {
  if (stage_ == Stage::kPlaying && IsPlayMessage(m.kind)) {
    // Chat is not queued, so a line can appear before an action that arrived ahead of it.
    queue_.push_back(m);
    return;
  }
  HandleNow(m);
}

void NetGame::HandleNow(const NetMessage& m) {
  switch (m.kind) {
    case NetKind::kBye: {
      const std::string& why = m.Field(0);
      // This text and the prefix below are compared literally with the reasons this class passes
      // to Stop, so the wording must change in both places. After other byes the host listens
      // again, while the joining side stops.
      if (why == "The game is over") return Stop(why);
      if (why.rfind("the games differ", 0) == 0 || !options_.host)
        return Stop("The connection ended: " + why);
      table_.Tell("The connection ended: " + why);
      return Connect();
    }
    case NetKind::kQuit:
      return Stop("The opponent left the game. It is kept: go on with it later (the host with "
                  "--host --continue, the other player with --join)");
    case NetKind::kChat:
      if (stage_ == Stage::kPlaying || stage_ == Stage::kCatchingUp) return table_.Chat(m.Field(0));
      return Refuse("the opponent sent a chat line before the game began");
    default: break;
  }
  switch (stage_) {
    case Stage::kOpening: return HandleOpening(m);
    case Stage::kCatchingUp: return HandleCatchUp(m);
    case Stage::kPlaying:
      return Refuse(std::string("the opponent sent \"") + NetKindName(m.kind) + "\" in the middle of the game");
    default: return;
  }
}

// Takes the peer's facts until they are complete, then exactly one "have" with the length and hash
// of its record. A refusal may already have reconnected or stopped, so each one returns at once.
void NetGame::HandleOpening(const NetMessage& m) {
  if (!opening_->Complete()) {
    std::string error;
    if (!opening_->Take(m, &error)) return Refuse(error);
    if (m.kind == NetKind::kHello) {
      // Compared as soon as the hello is in, so that a program with another protocol is turned
      // away before the rest of its facts.
      const std::string differs = ProtocolDiffers(options_.facts.protocol, opening_->Facts().protocol);
      if (!differs.empty()) return Refuse(differs);
    }
    if (m.kind == NetKind::kRules && m.Field(0) != options_.facts.rules)
      return Refuse(FactsDiffer(options_.facts, opening_->Facts()));
    if (!opening_->Complete()) return;
    const std::string differs = FactsDiffer(options_.facts, opening_->Facts());
    if (!differs.empty()) return Refuse(differs);
    return;
  }
  if (m.kind != NetKind::kHave)
    return Refuse(std::string("the opponent sent \"") + NetKindName(m.kind) + "\" where \"have\" belongs");
  peerCount_ = m.Number(0);
  peerHash_ = m.Field(1);
  if (!options_.host) JoinOffer();
  // JoinOffer may have stopped the game, and then no catch-up may begin.
  if (stage_ == Stage::kOpening) OpeningDone();
}

void NetGame::JoinOffer() {
  const NetOffer offer = opening_->Offer();
  // The sides are numbered 0 and 1: a host on 1 leaves 0 for this program.
  localSide_ = 1 - offer.hostSide;
  if (!haveGame_) {
    // The record here goes on only in the game the host goes on with.
    const bool sameGame = recordFromFile_ && peerCount_ > 0 && record_.seed == offer.seed &&
                          record_.hostSide == offer.hostSide;
    if (!sameGame) SetUpNewRecord(offer.seed, offer.hostSide);
    table_.NewGame(record_.seed);
    for (const std::string& action : record_.actions) {
      std::string reason;
      if (!ApplyQuietly(action, &reason)) {
        table_.Tell(file_.Path() + " does not play back here (" + reason +
                    "); the game is taken from the host");
        // The playback stopped halfway, so record and table both start again from nothing and the
        // host's actions fill them in the catch-up. The loop must be left here, because the list
        // it walks has just been replaced.
        SetUpNewRecord(offer.seed, offer.hostSide);
        table_.NewGame(record_.seed);
        break;
      }
      ++applied_;
    }
    // Later connections skip the playback, as the table already stands at the end of the record;
    // seed and side are compared instead.
    haveGame_ = true;
  } else if (record_.seed != offer.seed || record_.hostSide != offer.hostSide) {
    return Stop("the games differ: the host plays another game now");
  }
  link_->Send(MakeNetMessage(NetKind::kHave, {std::to_string(record_.actions.size()), record_.Hash()}));
}

// The longer side checks the shorter one's hash against the same number of its own actions, then
// sends the rest. With 10 here and 7 there, the first 7 must agree and actions 8, 9 and 10 follow.
// Both sides end with "ready".
void NetGame::OpeningDone() {
  stage_ = Stage::kCatchingUp;
  const size_t mine = record_.actions.size();
  if (peerCount_ <= mine) {
    if (record_.Hash(size_t(peerCount_)) != peerHash_)
      return Stop("the games differ: the two programs' records are not of one game");
    if (peerCount_ < mine) table_.Status("The opponent catches up with the game");
    for (size_t i = size_t(peerCount_); i < mine; ++i)
      link_->Send(MakeNetMessage(NetKind::kPast, {record_.actions[i]}));
  } else {
    table_.Status("Catching up with the game");
  }
  link_->Send(MakeNetMessage(NetKind::kReady));
}

void NetGame::HandleCatchUp(const NetMessage& m) {
  if (m.kind == NetKind::kPast) {
    // The peer's stated count is the limit, so the record cannot grow beyond what it announced.
    if (record_.actions.size() >= peerCount_)
      return Refuse("the opponent sent more of the game's record than it said it has");
    std::string reason;
    if (!ApplyQuietly(m.Field(0), &reason))
      return Refuse("the opponent's record holds an action the rules refuse (" + m.Field(0) + "): " + reason);
    Applied(m.Field(0));
    return;
  }
  if (m.kind != NetKind::kReady)
    return Refuse(std::string("the opponent sent \"") + NetKindName(m.kind) + "\" while the game was caught up");
  // Covers the side that was behind: its record must now have the stated length and hash. A longer
  // record here was compared in OpeningDone.
  if (peerCount_ > applied_ || (peerCount_ == applied_ && record_.Hash() != peerHash_))
    return Stop("the games differ: the opponent's record did not arrive whole");
  // Checks left from before a lost link get no answer on the new one, and would keep a finished
  // game from ending.
  ownChecks_.clear();
  stage_ = Stage::kPlaying;
  // Set before play begins, so that the first action is compared with the phase the catch-up ended
  // in.
  phaseKey_ = PhaseKey();
  phaseLabel_ = PhaseLabel();
  table_.Status("");
  table_.CaughtUp();
  table_.Tell("Connected to " + link_->Peer() + ": you play " + SideWord(localSide_));
  // A game that ended while the two were apart (or before the connection
  // was lost) ends here, both records whole.
  if (over_) Stop("The game is over");
}

// A record's action applied without showing it; a game that ends with it
// (at the change of player turn) is noted, as for one played here.
bool NetGame::ApplyQuietly(const std::string& action, std::string* reason) {
  const int before = PhaseKey();
  if (!table_.Apply(action, false, reason)) return false;
  // Bit 8 of the key is the side to move, so it differs exactly when the side has changed.
  if ((PhaseKey() ^ before) & 8 && table_.GameOver()) over_ = true;
  return true;
}

void NetGame::WorkQueue(double now, bool typing) {
  while (stage_ == Stage::kPlaying && !queue_.empty()) {
    const NetMessage m = queue_.front();
    if (m.kind == NetKind::kAction) {
      // An action that must wait stays at the front and holds back what came after it, which keeps
      // the order. With pauseMs 500, an action 0.3 seconds after the last one waits.
      if (typing || (now - lastPeerAction_) * 1000 < options_.pauseMs) return;
      queue_.pop_front();
      lastPeerAction_ = now;
      ApplyPeerAction(m.Field(0));
      return;  // one action a pass: the screen shows each
    }
    queue_.pop_front();
    if (m.kind == NetKind::kCheck)
      CompareCheck(m.Number(0), m.Field(1));
    else if (m.kind == NetKind::kSave)
      TakeSave();
    else
      HandleNow(m);
    // The end waits until the opponent's checks have answered those sent here, so the last phase
    // is compared too.
    if (over_ && ownChecks_.empty() && stage_ == Stage::kPlaying) Stop("The game is over");
  }
}

bool NetGame::ApplyPeerAction(const std::string& action) {
  // Tested before the rules see the action, since the rules could accept it as a move of the local
  // player's side.
  if (game_.SideToMove == localSide_) {
    Refuse("the opponent sent an action out of turn (" + action + ")");
    return false;
  }
  std::string reason;
  if (!table_.Apply(action, true, &reason)) {
    Refuse("the opponent sent an action the rules refuse (" + action + "): " + reason);
    return false;
  }
  Applied(action);
  // Asked in the opponent's turn, which has now ended: the opponent takes
  // the ask after this action and saves the game as it stands here now.
  if (askedSave_ && game_.SideToMove == localSide_) {
    askedSave_ = false;
    table_.Save();
  }
  return true;
}

// A save of the opponent's, after the actions before it. Where this program
// is to move, the opponent asked (AskSave): saved here as the game stands,
// and there once the actions so far have arrived.
void NetGame::TakeSave() {
  if (game_.SideToMove == localSide_) {
    table_.Save();
    link_->Send(MakeNetMessage(NetKind::kSave));
    return;
  }
  // The opponent is to move, so this is its own save or the answer to an ask; either one settles
  // an ask still waiting.
  askedSave_ = false;
  table_.Save();
}

// The common step after an action is applied in play or catch-up: record, file, count, then the
// check. A failed append is told to the player and the action still counts.
void NetGame::Applied(const std::string& action) {
  std::string error;
  record_.actions.push_back(action);
  if (!file_.Append(action, error)) table_.Tell("The network game cannot be kept: " + error);
  ++applied_;
  const int key = PhaseKey();
  // No check is sent while catching up, where the whole record's hash is compared instead.
  if (key == phaseKey_ || stage_ != Stage::kPlaying) return;
  const std::string hash = DigestHex(GameStateHash(game_));
  // phaseLabel_ still names the phase that has just ended, which is what a difference should be
  // reported after.
  ownChecks_[applied_] = {hash, phaseLabel_};
  link_->Send(MakeNetMessage(NetKind::kCheck, {std::to_string(applied_), hash}));
  if ((key ^ phaseKey_) & 8 && table_.GameOver()) over_ = true;  // a new player turn
  phaseKey_ = key;
  phaseLabel_ = PhaseLabel();
}

void NetGame::CompareCheck(uint64_t count, const std::string& hash) {
  const auto own = ownChecks_.find(count);
  const std::string label = own != ownChecks_.end() ? own->second.label : phaseLabel_;
  // Both programs change phase after the same action, so a count with no check of its own here is
  // a difference as well.
  if (own == ownChecks_.end() || own->second.hash != hash) {
    const std::string line = "the games differ after " + label;
    return Stop(line + ". The record of the game so far is in " + file_.Path());
  }
  // Removes this check and those before it; the end of the range is exclusive, hence the next
  // iterator.
  ownChecks_.erase(ownChecks_.begin(), std::next(own));
}

bool NetGame::LocalTurn() const {
  return stage_ == Stage::kPlaying && !over_ && game_.SideToMove == localSide_;
}

void NetGame::LocalApplied(const std::string& action) {
  if (stage_ != Stage::kPlaying) return;
  // Sent before Applied, which may send a check: the opponent must have the action before it
  // compares the state after it.
  link_->Send(MakeNetMessage(NetKind::kAction, {action}));
  Applied(action);
}

bool NetGame::SendChat(const std::string& text) {
  std::string line = Trim(text).substr(0, kMaxChatText);
  for (char& c : line)
    if (c < 0x20 || c > 0x7E) c = '?';
  // The cut to kMaxChatText can end on a blank, so the line is trimmed again before the test for
  // empty.
  line = Trim(line);
  if (line.empty() || stage_ != Stage::kPlaying) return false;
  link_->Send(MakeNetMessage(NetKind::kChat, {line}));
  return true;
}

void NetGame::Saved() {
  if (stage_ == Stage::kPlaying) link_->Send(MakeNetMessage(NetKind::kSave));
}

bool NetGame::AskSave() {
  if (stage_ != Stage::kPlaying) return false;
  // Stands until a save comes from the opponent or its turn ends, whichever is first; a reconnect
  // drops it.
  askedSave_ = true;
  link_->Send(MakeNetMessage(NetKind::kSave));
  return true;
}

void NetGame::Quit() {
  if (stage_ == Stage::kStopped) return;
  if (link_->Open()) link_->Send(MakeNetMessage(NetKind::kQuit));
  link_->Close("the player left the game");
  // Set directly and not through Stop, so a player who chose to leave gets no message about it.
  stage_ = Stage::kStopped;
  reason_ = "you left the game";
}

void NetGame::Lost(const std::string& why) {
  // A joining program that cannot get through stops here instead of trying without end. One that
  // was connected gets a fresh attempt below, and if that fails it arrives here.
  if (stage_ == Stage::kConnecting && !options_.host)
    return Stop(why + ". The game is kept: join again later with --join");
  // Listening (or joining) again first: the opponent can come back while
  // the player reads the message.
  Connect();
  table_.Tell("The connection to the opponent was lost: " + why +
              (options_.host ? ". Waiting for them to join again" : ". Joining again"));
}

void NetGame::Refuse(const std::string& why) {
  std::string told = why;
  // Turns the sentence round for the other player: 18 is the length of the prefix, so "the
  // opponent sent a chat line" becomes "you sent a chat line".
  if (told.rfind("the opponent sent ", 0) == 0) told = "you sent " + told.substr(18);
  link_->Close("this program refused your program's message: " + told);
  if (!options_.host) return Stop(why + ". The game is kept");
  table_.Tell(why + ". The game is kept");
  Connect();
}

void NetGame::Stop(const std::string& why) {
  // Set first, because the loops that take messages and work the queue end when they see this
  // stage.
  stage_ = Stage::kStopped;
  reason_ = why;
  if (link_) link_->Close(why);
  table_.Status("");
  table_.Tell(why);
}

int NetGame::PhaseKey() const {
  // The phase fills the low three bits and must stay below 8, the side is bit 8, and the turn lies
  // above. Turn 3 with the Axis in phase 1 is (6 + 1) * 8 + 1 = 57; the other side in phase 4 is
  // 52.
  return (game_.Turn * 2 + (game_.SideToMove == kAxis ? 1 : 0)) * 8 + game_.Phase;
}

std::string NetGame::PhaseLabel() const {
  const int phase = game_.Phase;
  // Phases outside 1 to 4, and blank names, are shown by number, as in "phase 0".
  std::string name = phase >= 1 && phase <= 4 ? Trim(game_.PhaseNames[size_t(phase)]) : "";
  if (name.empty()) name = "phase " + std::to_string(phase);
  return std::string(SideWord(game_.SideToMove)) + " " + name + ", turn " + std::to_string(game_.Turn);
}

}  // namespace ostrel
