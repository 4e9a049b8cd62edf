// The Player an opponent's turn is played again with: what the rules show
// goes to the screen (the messages for as long as `messageSeconds` allows,
// none under a script), and a question the turn file leaves open is not put
// to the person: it is answered with its last choice and noted, so that the
// replay refuses the file.
#pragma once

#include <string>
#include <vector>

#include "state/player.h"

namespace ostrel {

class ReplayPlayer : public Player {
 public:
  ReplayPlayer(Player& screen, bool showMessages) : screen_(screen), show_(showMessages) {}

  // True once a question was asked that the file should have answered.
  bool asked = false;

  void MessageBox(const std::string& text, int seconds) override {
    screen_.MessageBox(text, show_ ? seconds : 0);
  }
  int ButtonDialog(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons) override {
    // A box with one button (the score at the turn's change) asks nothing.
    if (buttons.size() > 1) asked = true;
    return show_ && buttons.size() == 1 ? screen_.ButtonDialog(lines, buttons)
                                        : int(buttons.size());
  }
  void Redraw() override { screen_.Redraw(); }
  void WaitRelease() override {}
  int ShiftState() override { return 0; }
  void Beep() override { screen_.Beep(); }
  int ChooseFromStack(int, int) override { return asked = true, -1; }
  int PostureMenu(int) override { return asked = true, -1; }
  void HotseatScreen() override {}
  void Note(const std::string& text) override { screen_.Note(text); }
  void ReinforcementsToPlace() override { screen_.ReinforcementsToPlace(); }
  ActionObserver* Observer() override { return screen_.Observer(); }

 private:
  Player& screen_;
  bool show_;
};

}  // namespace ostrel
