// A Player that shows nothing and answers every question with its first
// choice: for the planners' look-ahead on scratch copies of the game and
// for the rules' own calculations (odds, result codes) that talk while
// they work.
#pragma once

#include <string>
#include <vector>

#include "state/player.h"

namespace ostrel {

class QuietPlayer : public Player {
 public:
  void MessageBox(const std::string&, int) override {}
  int ButtonDialog(const std::vector<std::string>&, const std::vector<std::string>&) override { return 1; }
  void Redraw() override {}
  void WaitRelease() override {}
  int ShiftState() override { return 0; }
  void Beep() override {}
  int ChooseFromStack(int, int unit) override { return unit; }
  int PostureMenu(int) override { return -1; }
  void HotseatScreen() override {}
  // No person looks at a scratch copy.
  bool TwoPeopleAtTheScreen() override { return false; }
};

}  // namespace ostrel
