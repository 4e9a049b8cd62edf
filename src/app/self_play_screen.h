// The Player of a self-play game, where no one watches: messages only go to
// the log, the game's own questions get the answers that let the game run
// on (no hotseat, OK to the score report, CONTINUE at the end of the game,
// whose outcome it keeps), and nothing waits.
#pragma once

#include <optional>
#include <string>

#include "platform/kit.h"
#include "state/player.h"

namespace ostrel {

class SelfPlayScreen : public Player {
 public:
  explicit SelfPlayScreen(Kit& kit) : kit_(kit) {}

  // The first outcome line of the end-of-game dialog (trimmed), once shown.
  std::optional<std::string> outcome;
  // Questions no controller answered that this screen had to (the game's own
  // excepted): each is a fault of the controller that asked.
  int unansweredQuestions = 0;

  void MessageBox(const std::string& text, int seconds) override;
  int ButtonDialog(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons) override;
  void Redraw() override {}
  void WaitRelease() override {}
  int ShiftState() override { return 0; }
  void Beep() override { kit_.Log().Line("beep"); }
  void Note(const std::string& text) override { kit_.Log().Line("note: " + text); }
  int ChooseFromStack(int, int unit) override { return unit; }
  int PostureMenu(int) override { return -1; }
  void HotseatScreen() override {}

 private:
  int Answer(const std::vector<std::string>& lines, const std::vector<std::string>& buttons);
  Kit& kit_;
};

}  // namespace ostrel
