// The player an opponent's action is applied through on this screen: the
// screen's own, except that the end-of-game question, which the opponent
// has answered, is shown here all the same (the end of the game is shown to
// both) and answered with the opponent's choice.
#pragma once

#include <string>
#include <vector>

#include "state/player.h"

namespace ostrel {

class WatchingPlayer : public Player {
 public:
  WatchingPlayer(Player& screen, int choice) : screen_(screen), choice_(choice) {}
  void MessageBox(const std::string& text, int seconds) override { screen_.MessageBox(text, seconds); }
  int ButtonDialog(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons) override {
    const int shown = screen_.ButtonDialog(lines, buttons);
    return buttons.size() == 3 && buttons[0] == "CONTINUE" ? choice_ : shown;
  }
  void Redraw() override { screen_.Redraw(); }
  void WaitRelease() override { screen_.WaitRelease(); }
  int ShiftState() override { return screen_.ShiftState(); }
  void Beep() override { screen_.Beep(); }
  int ChooseFromStack(int count, int unit) override { return screen_.ChooseFromStack(count, unit); }
  int PostureMenu(int unit) override { return screen_.PostureMenu(unit); }
  void HotseatScreen() override { screen_.HotseatScreen(); }
  bool TwoPeopleAtTheScreen() override { return false; }
  void HotseatSwitched() override { screen_.HotseatSwitched(); }
  void Note(const std::string& text) override { screen_.Note(text); }
  void ReinforcementsToPlace() override { screen_.ReinforcementsToPlace(); }
  ActionObserver* Observer() override { return screen_.Observer(); }

 private:
  Player& screen_;
  int choice_;
};

}  // namespace ostrel
