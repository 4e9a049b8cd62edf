// The Player a computer-controlled side hands to the rules: what the person
// at the screen should see (messages, the redraw, the beep, the hand-over
// screen, the end of the game) goes on to the screen; the side's own
// questions (the phase-end warnings, the combat choice, the naval fire, the
// stack chooser, the posture menu) are answered here, by the callbacks the
// controller sets before each rule call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/player.h"

namespace ostrel {

class AnsweringPlayer : public Player {
 public:
  // A button number, or 0 to pass the question on to the screen (the
  // game's own questions: the score report, the end of the game, hotseat).
  using DialogAnswer = std::function<int(const std::vector<std::string>& lines,
                                         const std::vector<std::string>& buttons)>;
  using StackAnswer = std::function<int(int count, int unit)>;
  using PostureAnswer = std::function<int(int unit)>;

  explicit AnsweringPlayer(Player& screen);

  DialogAnswer dialog;    // unset: the phase-end answers alone
  StackAnswer stack;      // unset: the unit the rules offered
  PostureAnswer posture;  // unset: no change (-1)
  // The keys the side "holds" while it clicks (the person's keyboard never
  // changes what the computer's click does).
  int shift = 0;

  // Messages shown since the last Clear(), and the last one.
  int messages = 0;
  std::string lastMessage;
  void Clear() {
    messages = 0;
    lastMessage.clear();
  }

  void MessageBox(const std::string& text, int seconds) override;
  int ButtonDialog(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons) override;
  void Redraw() override { screen_.Redraw(); }
  // The computer's clicks hold no button: nothing to wait for.
  void WaitRelease() override {}
  int ShiftState() override { return shift; }
  void Beep() override { screen_.Beep(); }
  int ChooseFromStack(int count, int unit) override;
  int PostureMenu(int unit) override;
  void HotseatScreen() override { screen_.HotseatScreen(); }
  // The person's answer to the hotseat question switched it: the screen
  // relabels its menu item.
  bool TwoPeopleAtTheScreen() override { return screen_.TwoPeopleAtTheScreen(); }
  void HotseatSwitched() override { screen_.HotseatSwitched(); }
  void Note(const std::string& text) override { screen_.Note(text); }
  void ReinforcementsToPlace() override { screen_.ReinforcementsToPlace(); }
  ActionObserver* Observer() override { return screen_.Observer(); }

 private:
  Player& screen_;
};

// The answers every side gives when it ends a phase: "PROCEED" to the
// warning that nothing has moved, "OK" to the unresolved attacks (the rules
// then keep the Combat phase); 0 for any other question.
int PhaseEndAnswer(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons);

// The button numbered by its label (blanks ignored), or 0.
int ButtonNamed(const std::vector<std::string>& buttons, const std::string& label);

}  // namespace ostrel
