/*
 * Carries one player's part of an e-mail game from the opponent's turn file to the next one.
 * NewGame or FromFile makes the object and checks the files before play, and Wire hands the main
 * loop its hooks. An incoming turn is replayed one action at a time by PlayOnward, checked by
 * FinishOpponentsTurn, and only then does the player's own turn begin. From there Before and After
 * gather the player's actions, and AfterPass, on seeing HandOverPending, has OwnTurnDone write the
 * file and end the program. replaying_ decides which of the two halves is under way.
 */
#include "pbem/pbem.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "base/printable.h"
#include "pbem/memory_file.h"
#include "pbem/turn_files.h"
#include "platform/bounded_file.h"
#include "platform/program_exit.h"
#include "platform/writable_files.h"
#include "rules/rules_version.h"
#include "scenario/game_state.h"
#include "view/map_redraw.h"
#include "view/menu_bar/menu_table.h"
#include "view/menu_bar/switch_labels.h"

namespace ostrel {
namespace {

// The turn before and after (turn, side): AXIS 1, ALLIED 2, AXIS 2, ALLIED 3, ...
std::pair<int, int> NextTurn(int turn, int side) {
  // Side 1 is AXIS and ends a turn number: (1, 1) leads to (2, 0), and (2, 0) to (2, 1).
  return side == 1 ? std::make_pair(turn + 1, 0) : std::make_pair(turn, 1);
}
std::pair<int, int> PreviousTurn(int turn, int side) {
  // The opening turn (1, 1) gives (1, 0), a turn that is not played in any game, so no file of it
  // is expected.
  return side == 1 ? std::make_pair(turn, 0) : std::make_pair(turn - 1, 1);
}

std::string InGameFolder(const Game& game, const std::string& name) {
  return WritableGamePath(game.Places, name);
}

std::string FolderName(const Game& game) {
  std::error_code ec;
  const std::string dir = WritableGameDir(game.Places);
  const std::filesystem::path abs = std::filesystem::absolute(dir, ec);
  // The error_code form keeps a failure from throwing; the folder is then named as it was given.
  return ec ? dir : abs.lexically_normal().string();
}

std::string StateHashOf(const std::vector<uint8_t>& bytes) {
  // These digests are compared with DigestHex(GameStateHash(game)), so both must hash the same
  // encoding of a state.
  return DigestHex(Sha256(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

// The checks every turn makes first: the game folder takes files, and the
// turn about to be played was not played already (a whole file of it is
// there; a torn one, left by a kill, counts as none).
bool ReadyToPlay(const Game& game, int turn, int side, std::string* error) {
  // Tested before play begins, so that a player does not spend a turn that could not be written
  // afterwards.
  std::string fault;
  if (!PrepareWritableGameDir(game.Places, &fault) || !FolderWritable(WritableGameDir(game.Places), &fault)) {
    *error = "the game folder " + FolderName(game) + " cannot be written (" + fault +
             "): the turn could not be handed over";
    return false;
  }
  const std::string name = TurnFileName(turn, side);
  TurnFile file;
  std::string text;
  if (ReadOwnTurnFile(InGameFolder(game, name), &file, &text, &fault) == OwnTurnFile::kWhole) {
    *error = name + " exists already in the game folder " + FolderName(game) +
             ": that turn was played; nothing is overwritten";
    return false;
  }
  return true;
}

void SetUpGame(Game& game, ScreenState& screen, int localSide) {
  game.PlayByEmail = true;
  game.Hotseat = 0;
  screen.ViewingSide = int16_t(localSide);
}

// The opponent's file must be named for the turn it holds (a name of another
// form, as a mail program may give it, is left alone).
bool NameFitsContent(const std::string& path, const TurnFile& in, std::string* error) {
  const std::string name = std::filesystem::path(path).filename().string();
  int turn = 0, side = 0;
  // A file named ostrel-3-AXIS.turn that holds ALLIED's turn 3 is refused, while a name that does
  // not parse passes.
  if (!ParseTurnFileName(name, &turn, &side) || (turn == in.turn && side == in.side)) return true;
  *error = path + " holds " + SideWord(in.side) + "'s turn " + std::to_string(in.turn) +
           ", not the turn its name says: it was renamed";
  return false;
}

// The line under the map while the opponent's turn is played again.
std::string ReplayingNote(const TurnFile& in, int done, int actions) {
  return "Replaying the opponent's turn (" + std::string(SideWord(in.side)) + ", turn " +
         std::to_string(in.turn) + "): " + std::to_string(done) + " of " +
         std::to_string(actions) + " actions";
}

}  // namespace

// The folder is named on the screen too: a player who started the game
// from the desktop sees no terminal.
std::string TurnWrittenMessage(const Game& game, const std::string& name) {
  return "Turn file " + name + " written|in " + FolderName(game) + ":|send it to your opponent";
}

std::unique_ptr<Pbem> Pbem::NewGame(Game& game, ScreenState& screen, std::string* error) {
  std::unique_ptr<Pbem> p(new Pbem(game, screen));
  p->localSide_ = 1;
  p->outgoing_.turn = 1;
  p->outgoing_.side = 1;
  // The flag keeps a seed that was given apart from one that was drawn, so that the receiver puts
  // it back in the same field. The start of the turn is not taken here: Before notes it at the
  // first action.
  p->outgoing_.seedGiven = game.FixedSeed.has_value();
  p->outgoing_.seed = game.FixedSeed ? *game.FixedSeed : game.DrawnSeed.value_or(0);
  if (!ReadyToPlay(game, 1, 1, error)) return nullptr;
  SetUpGame(game, screen, 1);
  return p;
}

std::unique_ptr<Pbem> Pbem::FromFile(const std::string& path, Game& game, ScreenState& screen,
                                     std::string* error) {
  std::unique_ptr<Pbem> p(new Pbem(game, screen));
  std::string text, fault;
  TurnFile& in = p->incoming_;
  if (!ReadIncomingTurnFile(path, &in, &text, &fault)) return *error = path + ": " + fault, nullptr;
  // The replay must reach the same state hashes, so a file from other rules is refused before
  // anything is played.
  if (in.rules != kRulesVersion)
    return *error = path + " was played under the rules of version " + std::to_string(in.rules) +
                    "; this program plays version " + std::to_string(kRulesVersion),
           nullptr;
  if (!NameFitsContent(path, in, error)) return nullptr;
  p->incomingName_ = path;
  // Sides are 0 and 1, so the player here is the other one.
  p->localSide_ = 1 - in.side;
  const auto [prevTurn, prevSide] = PreviousTurn(in.turn, in.side);
  const std::string prevName = TurnFileName(prevTurn, prevSide);
  TurnFile prev;
  std::string prevText;
  switch (ReadOwnTurnFile(InGameFolder(game, prevName), &prev, &prevText, &fault)) {
    case OwnTurnFile::kDamaged:
      return *error = prevName + " (your last turn, in " + FolderName(game) + "): " + fault, nullptr;
    case OwnTurnFile::kWhole:
      // The file names its predecessor by the hash of its whole text. This ties it to the player's
      // own copy, but says nothing of the start it carries, which is why the state is compared
      // separately below.
      if (in.follows != TurnFileHash(prevText))
        return *error = path + " does not follow " + prevName +
                        ", the turn file of your last turn: it was changed, or belongs to another game",
               nullptr;
      if (StateHashOf(in.start) != prev.end)
        return *error = path + " does not start where your last turn ended: it was changed", nullptr;
      // Kept for RecallMemory, which takes only a memory written with this very turn file. It
      // stays empty when the player has had no turn yet.
      p->lastOwnHash_ = TurnFileHash(prevText);
      break;
    case OwnTurnFile::kAbsent:
      // With no earlier file of the player's, only AXIS's turn 1 that follows "none" is accepted.
      if (in.follows != "none")
        return *error = path + " follows " + prevName + ", which is not in the game folder " +
                        FolderName(game),
               nullptr;
      if (in.turn != 1 || in.side != 1)
        return *error = path + " follows no turn file, yet is not the game's first turn", nullptr;
      break;
  }
  // After AXIS 1 comes in, the file to write is ALLIED 2, and it follows the hash of the AXIS 1
  // text. The opponent's program checks that hash against its own copy.
  const auto [nextTurn, nextSide] = NextTurn(in.turn, in.side);
  if (!ReadyToPlay(game, nextTurn, nextSide, error)) return nullptr;
  p->outgoing_.turn = nextTurn;
  p->outgoing_.side = nextSide;
  p->outgoing_.seed = in.seed;
  p->outgoing_.seedGiven = in.seedGiven;
  p->outgoing_.follows = TurnFileHash(text);
  p->replaying_ = true;
  // The seeds and the mode of the game are set only after the last check, so a refused file leaves
  // them alone. Both seeds are cleared first, so that just one of them is set afterwards.
  game.FixedSeed.reset();
  game.DrawnSeed.reset();
  if (in.seedGiven)
    game.FixedSeed = in.seed;
  else
    game.DrawnSeed = in.seed;
  SetUpGame(game, screen, p->localSide_);
  return p;
}

Pbem::Hooks Pbem::Wire(int pauseMs) {
  pauseMs_ = pauseMs;
  Hooks hooks;
  // The hooks hold this object's address, so it must outlive them.
  hooks.afterPass = [this](Session& s) { AfterPass(s); };
  // Whether there is a turn to replay is settled here once, while mayAct asks anew at each call
  // and so lets the player act as soon as the replay is over.
  if (replaying_) hooks.startGame = [this](Session& s) { StartOpponentsTurn(s); };
  hooks.mayAct = [this] { return !replaying_; };
  return hooks;
}

void Pbem::Stop(Session& s, const std::string& text, int status) {
  std::cerr << "ostrel: " << text << '\n';
  s.player.MessageBox(text, game_.LongMessageSeconds);
  // Callers rely on this throw: nothing after a call to Stop is reached.
  throw ProgramExit{status};
}

void Pbem::StartOpponentsTurn(Session& s) {
  std::string fault;
  if (incoming_.follows == "none") {
    // The first turn: it must start as a new game of this scenario does here.
    if (StateHashOf(incoming_.start) != DigestHex(GameStateHash(game_)))
      Stop(s, incomingName_ + " does not start as a new game of this scenario does: it was "
                              "changed, or played with other scenario files",
           1);
  } else if (!PutGameState(game_, s.player, incoming_.start, &fault)) {
    Stop(s, incomingName_ + ": " + fault, 1);
  }
  BuildMenus(game_, screen_, s.player);
  if (screen_.CheckDraw)
    RelabelMenuItem(game_, screen_, s.player, kCheckDrawLabels.on, kCheckDrawLabels.code);
  actions_ = CountActions(incoming_.lines);
  screen_.PlaybackNote = ReplayingNote(incoming_, 0, actions_);
  MapRedraw(game_, screen_, s.kit);
  replayPlayer_ = std::make_unique<ReplayPlayer>(s.player, pauseMs_ > 0);
  // Starts the clock, so that the first action waits out a full pause too.
  lastAction_ = s.kit.Seconds();
  if (pauseMs_ > 0) return;  // the main loop plays it on, watched
  while (replaying_) PlayOnward(s);
}

// The next action of the opponent's turn once the pause since the last is
// over, the map redrawn after it; at the end of the turn, the checks.
void Pbem::PlayOnward(Session& s) {
  // Too early, it returns and a later pass tries again: with a pause of 500, 0.3 seconds since the
  // last action make 300, which is not enough.
  if (pauseMs_ > 0 && (s.kit.Seconds() - lastAction_) * 1000 < pauseMs_) return;
  std::string fault;
  // nextLine_ stays between passes, so each call goes on behind the lines already played.
  if (!PlayLogStep(game_, *replayPlayer_, incoming_.lines, incoming_.firstLine, &nextLine_, &fault))
    Stop(s, incomingName_ + " " + fault + ": it was changed, or played by other rules", 1);
  lastAction_ = s.kit.Seconds();
  screen_.PlaybackNote = ReplayingNote(incoming_, ++played_, actions_);
  if (pauseMs_ > 0) MapRedraw(game_, screen_, s.kit);
  if (nextLine_ >= incoming_.lines.size()) FinishOpponentsTurn(s);
}

void Pbem::FinishOpponentsTurn(Session& s) {
  // These checks need the whole turn played. An open question or a missing hand-over is told
  // first, as it says more than a hash that differs.
  if (replayPlayer_->asked)
    Stop(s, incomingName_ + ": its actions leave open a question the rules asked: it was changed", 1);
  if (!game_.HandOverPending)
    Stop(s, incomingName_ + ": its actions end before the turn does: it was changed", 1);
  if (DigestHex(GameStateHash(game_)) != incoming_.end)
    Stop(s, incomingName_ + ": its actions, played again, do not end in the state it names: it "
                            "was changed, or played by other rules",
         1);
  // Must be cleared before the replay ends: otherwise the next AfterPass would take the opponent's
  // hand-over for the player's own and write a turn with no actions.
  game_.HandOverPending = false;
  replaying_ = false;
  screen_.PlaybackNote.clear();
  MapRedraw(game_, screen_, s.kit);
  if (game_.EndOfGameChoice != 0) {  // NEW GAME or QUIT at the end of the game
    std::cout << "ostrel: " << incomingName_ << " ends the game\n";
    s.player.MessageBox(std::string(SideWord(1 - localSide_)) + " has ended the game:|it is over",
                        game_.LongMessageSeconds);
    throw ProgramExit{0};
  }
  s.player.MessageBox("Your turn, " + std::string(SideWord(localSide_)), game_.ShortMessageSeconds);
  // The own turn starts from the state just checked. The opponent's program will compare that
  // start with the end named in its own last file.
  RecallMemory();
  BeginOwnTurn();
}

// A memory that cannot be used is told of, and the computer plays on
// without it: the game itself is not touched.
void Pbem::RecallMemory() {
  if (lastOwnHash_.empty() || !memory_.recall) return;
  // The player's last turn: the one before the opponent's.
  const auto [turn, side] = PreviousTurn(incoming_.turn, incoming_.side);
  const std::string name = MemoryFileName(turn, side), path = InGameFolder(game_, name);
  // No file is an ordinary case and is passed over in silence; only a file that is there but
  // cannot be used is reported.
  if (::access(path.c_str(), F_OK) != 0) return;
  std::string text, memory, fault;
  // The three steps run in order and stop at the first that fails, so fault tells of that one.
  if (!ReadBoundedFile(path, kMaxMemoryFileBytes, &text, &fault) ||
      !DecodeMemoryFile(text, turn, side, lastOwnHash_, &memory, &fault) ||
      !memory_.recall(game_, localSide_, memory, &fault))
    std::cerr << "ostrel: " << path << ": " << fault
              << ": the computer plays this turn with no memory of the last\n";
}

void Pbem::SaveMemory(const std::string& turnFileText) {
  const std::string memory = memory_.save ? memory_.save(localSide_) : "";
  if (memory.empty()) return;
  const std::string path = InGameFolder(game_, MemoryFileName(outgoing_.turn, outgoing_.side));
  std::string fault;
  // The hash is of the turn file's text about to be written. When the opponent's answer comes in,
  // FromFile hashes that file again, and the memory is taken only if the two agree.
  const std::string text = EncodeMemoryFile(outgoing_.turn, outgoing_.side, TurnFileHash(turnFileText), memory);
  if (!WriteTurnFile(path, text, &fault))
    std::cerr << "ostrel: the computer's memory " << path << " could not be written (" << fault
              << "): it plays the next turn with none\n";
}

void Pbem::BeginOwnTurn() {
  // The start, the expected state and an empty log belong together: the log must hold just the
  // actions that lead on from this start.
  outgoing_.start = EncodeGameState(game_);
  expected_ = StateLine(game_);
  started_ = true;
  log_.Clear();
}

void Pbem::Before(const Game& game) {
  if (&game != &game_) return;  // the computer's look-ahead on a copy
  // The depth is counted during the replay as well, so that each After finds its Before. Only the
  // outermost action matters, as replaying it applies the inner ones.
  if (depth_++ > 0 || replaying_) return;
  if (!started_) BeginOwnTurn();  // a new game: the turn starts at its first action
  // Once set, this stays: an action played from a state the log does not lead to cannot be
  // repeated by the opponent.
  if (StateLine(game) != expected_) replaced_ = true;
}

void Pbem::After(const Game& game, const ActionOutcome& outcome) {
  if (&game != &game_) return;
  if (--depth_ > 0 || replaying_) return;
  if (outcome.done) log_.Applied(game, outcome.applied);
  // Moves on even when the action was not done, so replaced_ marks only changes made between
  // actions.
  expected_ = StateLine(game);
}

void Pbem::AfterPass(Session& s) {
  // Comes before the look at HandOverPending, because the replayed turn sets that flag too and
  // FinishOpponentsTurn must find it.
  if (replaying_) return PlayOnward(s);
  if (!game_.HandOverPending) return;
  game_.HandOverPending = false;
  OwnTurnDone(s);
}

void Pbem::OwnTurnDone(Session& s) {
  const std::string name = TurnFileName(outgoing_.turn, outgoing_.side);
  // Every way out of this method throws: Stop on a fault, ProgramExit with status 0 once the file
  // is written.
  if (replaced_)
    Stop(s, "The game changed outside the turn's actions: " + name +
            " is not written, as the opponent could not play the turn again",
         1);
  outgoing_.rules = kRulesVersion;
  outgoing_.lines = log_.Lines();
  // The opponent's replay must end in this state, and the start of the turn sent back must have
  // the same hash.
  outgoing_.end = DigestHex(GameStateHash(game_));
  const std::string path = InGameFolder(game_, name);
  std::string error;
  TurnFile there;
  std::string thereText;
  // Asked again although ReadyToPlay did so at the start, since the file may have appeared while
  // the turn was played.
  if (ReadOwnTurnFile(path, &there, &thereText, &error) == OwnTurnFile::kWhole)
    Stop(s, "The turn file " + name + " exists already: the turn is not handed over", 1);
  const std::string text = EncodeTurnFile(outgoing_);
  // The memory is written before the turn file, so a finished turn file does not stand there with
  // its memory still to come. A memory that fails is only reported and does not hold up the turn.
  if (PrepareWritableGameDir(game_.Places, &error)) SaveMemory(text);
  if (!PrepareWritableGameDir(game_.Places, &error) || !WriteTurnFile(path, text, &error))
    Stop(s, "The turn file " + name + " could not be written (" + error +
            "): the turn is not handed over",
         1);
  std::cout << "ostrel: wrote " << path << ": send it to your opponent\n";
  s.player.MessageBox(TurnWrittenMessage(game_, name), game_.LongMessageSeconds);
  throw ProgramExit{0};
}

}  // namespace ostrel
