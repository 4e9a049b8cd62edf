#include "pbem/pbem.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "pbem/pbem_position.h"
#include "commands/session.h"
#include "rules/reach.h"
#include "view/map_redraw.h"
#include "view/menu_bar/menu_table.h"
#include "platform/file_checks.h"
#include "platform/program_exit.h"
#include "platform/writable_files.h"

namespace ostrel {
namespace {

const char* SideName(int side) { return side == 1 ? "AXIS" : "ALLIED"; }

// The turn before and after (turn, side): AXIS 1, ALLIED 2, AXIS 2, ALLIED 3, ...
std::pair<int, int> NextTurn(int turn, int side) {
  return side == 1 ? std::make_pair(turn + 1, 0) : std::make_pair(turn, 1);
}
std::pair<int, int> PreviousTurn(int turn, int side) {
  return side == 1 ? std::make_pair(turn, 0) : std::make_pair(turn - 1, 1);
}

bool ReadText(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::string InGameFolder(const Game& game, const std::string& name) {
  return WritableGamePath(game.Places, name);
}

void SetUpGame(Game& game, int localSide) {
  game.PlayByEmail = true;
  game.Hotseat = 0;
  game.ViewingSide = int16_t(localSide);
}

}  // namespace

std::unique_ptr<Pbem> Pbem::NewGame(Game& game, std::string* error) {
  std::unique_ptr<Pbem> p(new Pbem(game));
  p->localSide_ = 1;
  TurnFile& out = p->outgoing_;
  out.turn = 1;
  out.side = 1;
  out.startNew = true;
  out.seedGiven = game.FixedSeed.has_value();
  out.seed = game.FixedSeed ? *game.FixedSeed : game.DrawnSeed.value_or(0);
  out.diceSeed = out.seed;
  const std::string name = TurnFileName(1, 1);
  if (FileExists(InGameFolder(game, name))) {
    *error = name + " exists already in the game folder: that turn was played; nothing is "
                    "overwritten";
    return nullptr;
  }
  SetUpGame(game, 1);
  return p;
}

std::unique_ptr<Pbem> Pbem::FromFile(const std::string& path, Game& game, std::string* error) {
  std::unique_ptr<Pbem> p(new Pbem(game));
  std::string text, fault;
  if (!ReadText(path, &text)) return *error = path + ": the turn file cannot be read", nullptr;
  TurnFile& in = p->incoming_;
  if (!DecodeTurnFile(text, &in, &fault)) return *error = path + ": " + fault, nullptr;
  if (in.version != OSTREL_VERSION)
    return *error = path + " was written by ostrel " + in.version + ", this is ostrel " OSTREL_VERSION,
           nullptr;
  p->incomingName_ = path;
  p->localSide_ = 1 - in.side;
  const auto [prevTurn, prevSide] = PreviousTurn(in.turn, in.side);
  const std::string prevName = TurnFileName(prevTurn, prevSide);
  std::string prevText;
  TurnFile prev;
  if (ReadText(InGameFolder(game, prevName), &prevText)) {
    if (!DecodeTurnFile(prevText, &prev, &fault))
      return *error = prevName + " (your last turn): " + fault, nullptr;
    if (in.follows != TurnFileCheck(prevText))
      return *error = path + " does not follow " + prevName +
                      ", the turn file of your last turn: it was changed, or belongs to another game",
             nullptr;
    p->checkStart_ = true;
    p->ownEnd_ = prev.endState;
  } else if (in.follows != "none") {
    return *error = path + " follows " + prevName + ", which is not in the game folder", nullptr;
  } else if (!in.startNew) {
    return *error = path + " follows no turn file, yet does not start a new game", nullptr;
  }
  const auto [nextTurn, nextSide] = NextTurn(in.turn, in.side);
  const std::string next = TurnFileName(nextTurn, nextSide);
  if (FileExists(InGameFolder(game, next)))
    return *error = next + " exists already in the game folder: that turn was played; nothing is "
                           "overwritten",
           nullptr;
  p->outgoing_.turn = nextTurn;
  p->outgoing_.side = nextSide;
  p->outgoing_.seed = in.seed;
  p->outgoing_.seedGiven = in.seedGiven;
  p->follows_ = TurnFileCheck(text);
  p->replaying_ = true;
  game.FixedSeed.reset();
  game.DrawnSeed.reset();
  if (in.seedGiven)
    game.FixedSeed = in.seed;
  else
    game.DrawnSeed = in.seed;
  SetUpGame(game, p->localSide_);
  return p;
}

Pbem::Hooks Pbem::Wire(RecordingBackend& recorder, ReplayBackend* replay) {
  Hooks hooks;
  recorder_ = &recorder;
  replay_ = replay;
  hooks.afterPass = [this](Session& s) { AfterPass(s); };
  if (replay) {
    // The opponent's turn ends at the change of player, never before.
    replay->onUsedUp = [this] {
      std::cerr << "ostrel: " << incomingName_
                << ": its recording ends before the turn does: it was changed, or written by "
                   "another build\n";
      throw ProgramExit{1};
    };
  }
  if (replaying_ && !incoming_.startNew) {
    hooks.startGame = [this](Session& s) { StartGame(s); };
    if (replay) replay->Hold(true);  // the turn begins after the position is in place
  }
  if (!replaying_) recorder.Begin(&turn_);  // a new game: from the program's start
  return hooks;
}

void Pbem::Stop(Session& s, const std::string& text, int status) {
  std::cerr << "ostrel: " << text << '\n';
  s.player.MessageBox(text, game_.LongMessageSeconds);
  throw ProgramExit{status};
}

void Pbem::StartGame(Session& s) {
  std::string fault;
  if (!ApplyPosition(game_, incoming_.position, &fault)) Stop(s, incomingName_ + ": " + fault, 1);
  game_.dice.Restore(incoming_.diceSeed, incoming_.diceDraws);
  if (replay_) replay_->Hold(false);
  recorder_->SetClock(incoming_.clock);
  BuildMenus(game_, s.player);
  if (game_.CheckDraw) RelabelMenuItem(game_, s.player, "CkDraw    ON", "CKDR");
  RefreshMaps(game_, s.player, game_.SelectedUnit);
  MapRedraw(game_, s.kit);
  if (checkStart_ && StateCheck(game_) != ownEnd_)
    Stop(s, incomingName_ + " does not start where your last turn ended", 1);
}

void Pbem::AfterPass(Session& s) {
  if (!game_.HandOverPending) return;
  game_.HandOverPending = false;
  if (replaying_)
    OpponentDone(s);
  else
    OwnTurnDone(s);
}

void Pbem::BeginTurn(bool whole) {
  outgoing_.startNew = false;
  outgoing_.position = EncodePosition(game_);
  outgoing_.diceSeed = game_.dice.LastSeed();
  outgoing_.diceDraws = game_.dice.Draws();
  outgoing_.clock = recorder_->Now();
  turn_.str("");
  recorder_->Begin(&turn_, whole);
}

void Pbem::OpponentDone(Session& s) {
  replaying_ = false;
  if (replay_) replay_->onUsedUp = nullptr;
  const bool usedUp = replay_ && replay_->EndReplay();
  if (!usedUp || StateCheck(game_) != incoming_.endState)
    Stop(s, incomingName_ + ": its turn played again does not end as the file says: it was "
                            "changed, or written by another build",
         1);
  // The turn file's recording starts after this message: the opponent's
  // program, taking the game over from the position, shows none.
  s.player.MessageBox("Your turn, " + std::string(SideName(localSide_)),
                      game_.ShortMessageSeconds);
  BeginTurn(true);
}

void Pbem::OwnTurnDone(Session& s) {
  recorder_->Finish();
  outgoing_.version = OSTREL_VERSION;
  outgoing_.follows = follows_;
  outgoing_.recording = turn_.str();
  outgoing_.endState = StateCheck(game_);
  const std::string name = TurnFileName(outgoing_.turn, outgoing_.side);
  const std::string path = InGameFolder(game_, name);
  std::string error;
  PrepareWritableGameDir(game_.Places, &error);
  // "x": never over a file that is there.
  std::FILE* f = std::fopen(path.c_str(), "wbx");
  if (!f)
    Stop(s, "The turn file " + name + " could not be written (it exists, or the folder is "
            "not writable): the turn is not handed over", 1);
  const std::string text = EncodeTurnFile(outgoing_);
  bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  written = std::fclose(f) == 0 && written;
  if (!written) {
    std::remove(path.c_str());  // ours, half written
    Stop(s, "The turn file " + name + " could not be written: the turn is not handed over", 1);
  }
  std::cout << "ostrel: wrote " << path << ": send it to your opponent\n";
  s.player.MessageBox("Turn file " + name + " written:|send it to your opponent", 
                      game_.LongMessageSeconds);
  throw ProgramExit{0};
}

}  // namespace ostrel
