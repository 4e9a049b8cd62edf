/*
 * Carries out menu commands that need more than one call: each changes a value in the session's
 * game or screen state and then brings the menu label, the message or the map in line with it. The
 * value is set first, because labels and redraws read it. Dialog answers count the buttons from 1.
 */
#include "commands/command_actions.h"

#include "base/geometry.h"
#include "base/text_util.h"
#include "state/computer_levels.h"
#include "view/map_redraw.h"
#include "view/menu_bar/menu_table.h"
#include "commands/commands.h"
#include "commands/new_game.h"
#include "platform/writable_files.h"

namespace ostrel {

namespace {
constexpr int kAHexMenu = 4, kAHexItem = 5;
constexpr const char* kSnapshotName = "Snapshot.bmp";
}  // namespace

void Toggle(Session& s, int16_t& flag, const SwitchLabels& labels) {
  // Bitwise NOT is a clean switch for 0 and -1: 0 becomes -1 (on) and -1 becomes 0 (off).
  flag = static_cast<int16_t>(~flag);
  RelabelMenuItem(s.game, s.screen, s.player, flag ? labels.on : labels.off, labels.code);
}

void StepAHex(Session& s, int step) {
  ScreenState& v = s.screen;
  // The upper bound follows the column width: at 45, 45 / 2.0 - 4 = 18.5, which rounds to the even
  // 18.
  if (step > 0)
    v.AHexValue = MinOf(v.AHexValue + 1, static_cast<int>(Nearest(s.game.HexColumnWidth / 2.0 - 4)));
  else
    v.AHexValue = MaxOf(v.AHexValue - 1, 0);
  v.MenuLabels[kAHexMenu][kAHexItem] = FitWidth("aHex = " + NumText(v.AHexValue), 12);
}

void ConfirmNewGame(Session& s) {
  // 2 is CANCEL; another answer starts the new game.
  if (s.player.ButtonDialog({"  Start New Game ?  ", ""}, {"  NEW ", "CANCEL"}) == 2) return;
  NewGame(s);
  MapRedraw(s.game, s.screen, s.kit);
}

void ConfirmQuit(Session& s) {
  if (s.player.ButtonDialog({"  Do you want to Quit? ", ""}, {" QUIT ", "CANCEL"}) == 2)
    s.screen.Command.clear();
}

void SaveSnapshot(Session& s) {
  s.kit.HideMouse();
  std::string error;
  const std::string path = WritableGamePath(s.game.Places, kSnapshotName);
  // The folder is prepared first; if that fails the picture is not tried and error keeps the
  // folder's reason. The pointer is hidden around this so that it stays out of the picture.
  const bool saved = PrepareWritableGameDir(s.game.Places, &error) && s.kit.SaveScreenBmp(path, &error);
  s.kit.ShowMouse();
  // A snapshot that could not be written is not reported as saved.
  s.player.MessageBox(saved ? "Screen saved as " + path : "Screen not saved: " + error,
                      s.game.ShortMessageSeconds);
}

void AskMessageSeconds(Session& s) {
  static constexpr int kSeconds[] = {0, 1, 3, 5};
  const int answer = s.player.ButtonDialog(
      {"  Select how many seconds to leave ", "  Short messages on screen. ",
       "  Long messages time = short * 2 + 3. "},
      {" 0 ", " 1 ", " 3 ", " 5 "});
  // Outside 1 to 4 both times stay as they were. Answer 3 gives 3 seconds short and 3 * 2 + 3 = 9
  // long.
  if (answer < 1 || answer > 4) return;
  s.game.ShortMessageSeconds = static_cast<int16_t>(kSeconds[answer - 1]);
  s.game.LongMessageSeconds = static_cast<int16_t>(s.game.ShortMessageSeconds * 2 + 3);
}

void NextComputerLevelChosen(Session& s) {
  ScreenState& v = s.screen;
  v.ComputerLevel = NextComputerLevel(v.ComputerLevel);
  RelabelMenuItem(s.game, v, s.player, ComputerLevelLabel(v), kComputerLevelCode);
  s.player.MessageBox("The computer plays at " + v.ComputerLevel + "|from its next action", s.game.ShortMessageSeconds);
}

void ToggleComputer(Session& s, int side) {
  ScreenState& v = s.screen;
  // A side other than kAllied is taken as the Axis.
  bool& computer = v.ComputerPlays[side == kAllied ? kAllied : kAxis];
  computer = !computer;
  UpdateViewingSide(v);
  RelabelMenuItem(s.game, v, s.player, ComputerSwitchLabel(v, side), ComputerSwitchCode(side));
  MapRedraw(s.game, v, s.kit);
}

}  // namespace ostrel
