#include "net/net_screen.h"

#include "ai/quiet_player.h"
#include "base/key_codes.h"
#include "base/text_util.h"
#include "commands/new_game.h"
#include "platform/program_exit.h"
#include "rules/action_text.h"
#include "rules/victory.h"
#include "scenario/saved_games.h"
#include "ui/text_entry.h"
#include "view/map_redraw.h"
#include "view/menu_bar/menu_table.h"
#include "net/watching_player.h"

namespace ostrel {
namespace {

// The connection's line: below the hex information, where the odds line
// goes during a turn (there is none while the line shows).
constexpr int kStatusX = 0, kStatusY = 88, kStatusWidth = 40;
constexpr int kChatKey = 'T';

}  // namespace

void NetScreen::Status(const std::string& line) {
  status_ = line;
  DrawStatus();
  if (!line.empty()) s_.kit.Log().Line("net: " + line);
}

void NetScreen::DrawStatus() {
  s_.kit.SetClip(0, 0, kScreenW, kScreenH);
  s_.kit.SelectFont(1);
  s_.kit.DrawText(kStatusX, kStatusY, FitWidth(status_, kStatusWidth), 3, 0);
}

void NetScreen::Tell(const std::string& text) {
  s_.kit.Log().Line("net: " + text);
  s_.player.MessageBox(text, s_.game.LongMessageSeconds);
}

void NetScreen::Chat(const std::string& text) {
  const std::string from = SideWord(1 - net_->LocalSide());
  s_.kit.Log().Line("chat: " + from + ": " + text);
  s_.player.MessageBox(from + ": " + text, s_.game.LongMessageSeconds);
}

void NetScreen::NewGame(uint32_t seed) {
  s_.game.FixedSeed = seed;
  s_.game.DrawnSeed.reset();
  ostrel::NewGame(s_);
  SetSides();
  MapRedraw(s_.game, s_.screen, s_.kit);
}

void NetScreen::SetSides() {
  const int local = net_->LocalSide();
  s_.game.Hotseat = 0;
  s_.screen.ComputerPlays[size_t(local)] = computerPlays_;
  s_.screen.NetworkPlays[size_t(local)] = false;
  // The opponent's side is played at the other program: the map shows it
  // hidden, its turn takes no clicks here, and nobody is asked about
  // sharing the screen.
  s_.screen.ComputerPlays[size_t(1 - local)] = false;
  s_.screen.NetworkPlays[size_t(1 - local)] = true;
  s_.screen.ViewingSide = int16_t(local);
  for (int side : {kAxis, kAllied})
    RelabelMenuItem(s_.game, s_.screen, s_.player, ComputerSwitchLabel(s_.screen, side), ComputerSwitchCode(side));
}

bool NetScreen::Apply(const std::string& text, bool watched, std::string* reason) {
  std::string error;
  const std::optional<Action> action = ParseAction(text, error);
  if (!action) {
    *reason = error;
    return false;
  }
  QuietPlayer quiet;
  Action applied = *action;
  int choice = 1;
  if (auto* end = std::get_if<EndPhase>(&applied); end && end->victoryChoice && watched) {
    choice = *end->victoryChoice;
    end->victoryChoice.reset();  // asked here again, so that the end shows on both screens
  }
  WatchingPlayer watching(s_.player, choice);
  applyingPeer_ = true;
  const ActionOutcome outcome = ApplyAction(s_.game, watched ? static_cast<Player&>(watching) : quiet, applied);
  applyingPeer_ = false;
  if (!outcome.done) {
    *reason = outcome.reason.empty() ? "refused" : outcome.reason;
    return false;
  }
  // The game log has it in a player's words (the program's watch of the
  // other side's actions).
  if (watched) MapRedraw(s_.game, s_.screen, s_.kit);
  return true;
}

void NetScreen::Save() {
  QuietPlayer quiet;  // no question: the opponent has answered it
  if (SaveGame(s_.game, s_.screen, quiet)) s_.kit.Log().Line("net: the game is saved here as on the opponent's computer");
}

// In this program's turn the game is saved here and the opponent follows;
// in the opponent's, the opponent's program saves first. Not connected, it
// is saved here alone.
void NetScreen::SaveForBoth() {
  if (net_->GetStage() != NetGame::Stage::kPlaying || net_->LocalTurn()) {
    if (SaveGame(s_.game, s_.screen, s_.player)) net_->Saved();
    return;
  }
  net_->AskSave();
  s_.player.MessageBox("The game is saved on both computers once the opponent's program has it",
                       s_.game.ShortMessageSeconds);
}

void NetScreen::CaughtUp() { MapRedraw(s_.game, s_.screen, s_.kit); }

void NetScreen::Before(const Game&) { ++depth_; }

void NetScreen::After(const Game&, const ActionOutcome& outcome) {
  if (--depth_ > 0 || applyingPeer_ || !net_ || !outcome.done) return;
  net_->LocalApplied(ActionText(outcome.applied));
}

bool NetScreen::GameOver() { return !AxisOnMap(s_.game); }

// Not while a chat line is typed: it has the keys, and the computer playing
// this side waits.
bool NetScreen::MayAct() const { return net_ && net_->LocalTurn() && !chatOpen_; }

void NetScreen::BeforeCommand() {
  std::string& command = s_.screen.Command;
  if (command == "NEXT" || command == "UNDO") {
    if (!MayAct()) command.clear();
  } else if (command == "LOAD" || command == "NEWG" || command == "AIAX" || command == "AIAL" ||
             command == "HOTS") {
    command.clear();
    s_.player.MessageBox("Not in a network game: it goes on from its own record", s_.game.ShortMessageSeconds);
  } else if (command == "SAVE") {
    command.clear();
    SaveForBoth();
  } else if (command == "CHAT") {
    command.clear();
    chatOpen_ = true;
    chatText_.clear();
    DrawChat();
  }
}

void NetScreen::DrawChat() {
  const std::string shown = "Say: " + chatText_ + "_";
  const size_t from = shown.size() > kStatusWidth ? shown.size() - kStatusWidth : 0;
  s_.kit.SetClip(0, 0, kScreenW, kScreenH);
  s_.kit.SelectFont(1);
  s_.kit.DrawText(kStatusX, kStatusY, FitWidth(shown.substr(from), kStatusWidth), 3, 0);
}

// The chat line takes every key while it is open; Enter sends it, Esc drops it.
void NetScreen::TypeChat() {
  for (int key = RawKeyCode(s_.kit); key != kNoKey; key = RawKeyCode(s_.kit)) {
    if (key == kKeyEnter || key == kKeyEsc) {
      chatOpen_ = false;
      const std::string text = Trim(chatText_);
      if (key == kKeyEnter && !text.empty()) {
        const std::string said = std::string(SideWord(net_->LocalSide())) + ": " + text;
        if (net_->SendChat(text))
          s_.kit.Log().Keep("chat: " + said, {said});
        else
          s_.player.MessageBox("Not connected: the line was not sent", s_.game.ShortMessageSeconds);
      }
      DrawStatus();
      return;
    }
    if (key == kKeyBackspace && !chatText_.empty()) chatText_.pop_back();
    if (key >= 0x20 && key < 0x7F && chatText_.size() < kMaxChatText) chatText_ += char(key);
  }
  DrawChat();
}

void NetScreen::AfterPass() {
  const std::string& command = s_.screen.Command;
  if (command == "QUIT") {
    net_->Quit();
    return;
  }
  net_->Pass(s_.kit.Seconds(), chatOpen_);
  if (chatOpen_)
    TypeChat();
  else if (!status_.empty())
    DrawStatus();
  if (net_->GetStage() == NetGame::Stage::kStopped) throw ProgramExit{0};
}

void NetScreen::AddChatItem() {
  for (int m : {2, 4, 3, 5, 1})  // GAME first
    if (s_.screen.MenuItemCount[size_t(m)] < 6) {
      AddMenuItem(s_.game, s_.screen, s_.player, m, "Chat       T", "CHAT", kChatKey);
      return;
    }
}

}  // namespace ostrel
