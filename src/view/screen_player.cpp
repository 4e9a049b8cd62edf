#include "view/screen_player.h"

#include "base/text_util.h"
#include "ui/dialogs.h"
#include "view/map_redraw.h"
#include "view/menu_bar/menu_table.h"
#include "view/menu_bar/switch_labels.h"
#include "view/posture_menu.h"
#include "view/reinforcement_panel.h"
#include "view/stack_chooser.h"
#include "platform/program_exit.h"

namespace ostrel {

void ScreenPlayer::MessageBox(const std::string& text, int seconds) {
  ostrel::MessageBox(kit_, text, seconds);
}

int ScreenPlayer::ButtonDialog(const std::vector<std::string>& lines,
                               const std::vector<std::string>& buttons) {
  return ostrel::ButtonDialog(kit_, lines, buttons);
}

void ScreenPlayer::Redraw() { MapRedraw(game_, screen_, kit_); }

void ScreenPlayer::WaitRelease() { WaitForRelease(kit_); }

int ScreenPlayer::ShiftState() { return kit_.ShiftState(); }

void ScreenPlayer::Beep() { kit_.Beep(); }

int ScreenPlayer::ChooseFromStack(int count, int unit) {
  return ChooseFromStackScreen(game_, screen_, kit_, count, unit);
}

int ScreenPlayer::PostureMenu(int unit) { return PostureMenuScreen(game_, screen_, kit_, unit); }

// The screen is blanked between the players' turns so that neither sees the
// other's position. It stays blank after the key: putting the previous
// player's screen back would show it to the next player under the
// announcements that follow, until the new player's map is drawn.
void ScreenPlayer::HotseatScreen() {
  // With the computer playing, or the opponent at another screen, there is
  // no second person to hide from.
  if (!TwoPeopleAtTheScreen()) return;
  kit_.SetClip(0, 0, kScreenW, kScreenH);
  kit_.HideMouse();
  kit_.ClearView(0);
  kit_.DrawText(300, 200, "New Player Turn", 3, -1);
  kit_.DrawText(300, 220, "Press a key when Ready", 3, -1);
  kit_.DrawText(300, 252, game_.SideToMove == kAllied ? "Next to play: ALLIED" : "Next to play: AXIS",
                3, -1);
  WaitForInput(kit_);
  kit_.FlushKeys();
  kit_.HideMouse();
  kit_.ClearView(0);
  kit_.ShowMouse();
}

void ScreenPlayer::Note(const std::string& text) { kit_.Log().Keep("note: " + text, {text}); }

// Where the odds estimate stands in the Movement phase, under the hex
// information, clear of the dialog that asks the choice.
void ScreenPlayer::ShowOdds(const std::string& text) {
  const int font = kit_.SelectedFont();
  kit_.SetClip(0, 0, kScreenW, kScreenH);
  kit_.SelectFont(1);
  kit_.DrawText(0, 88, FitWidth(text, 40), 3, 0);
  kit_.SelectFont(font);
}

// Whoever plays the side, the computer too: a turn played again elsewhere
// must end with the same view offset.
void ScreenPlayer::ReinforcementsToPlace() { ScrollToReinforcementPanel(game_, screen_); }

bool ScreenPlayer::TwoPeopleAtTheScreen() {
  for (int side : {kAxis, kAllied})
    if (screen_.ComputerPlays[size_t(side)] || screen_.NetworkPlays[size_t(side)]) return false;
  return true;
}

void ScreenPlayer::HotseatSwitched() {
  RelabelMenuItem(game_, screen_, *this, game_.Hotseat ? kHotseatLabels.on : kHotseatLabels.off,
                  kHotseatLabels.code);
}


}  // namespace ostrel
