/*
 * Answers the game's dialogs by looking at their buttons and text, and writes each dialog with its
 * answer to the log. The outcome kept here is what ends the game loop of self-play.
 */
#include "app/self_play_screen.h"

#include "base/text_util.h"
#include "rules/phases.h"

namespace ostrel {
namespace {

// The button numbered by its label (blanks ignored), or 0.
int ButtonNamed(const std::vector<std::string>& buttons, const std::string& label) {
  // Numbers start at 1, as dialog answers do, which leaves 0 free to mean "not found" and to test
  // as false.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (WithoutBlanks(buttons[i]) == WithoutBlanks(label)) return static_cast<int>(i) + 1;
  return 0;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "|" : "") + lines[i];
  return out;
}

}  // namespace

void SelfPlayScreen::MessageBox(const std::string& text, int) {
  kit_.Log().Line("message: " + text);
}

int SelfPlayScreen::Answer(const std::vector<std::string>& lines,
                           const std::vector<std::string>& buttons) {
  if (const int b = ButtonNamed(buttons, "CONTINUE"); b > 0 && ButtonNamed(buttons, "NEW GAME")) {
    // The outcome follows the "Victory Total" line.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].find("Victory Total") != std::string::npos) outcome = Trim(lines[i + 1]);
    // Without a line after "Victory Total" the outcome is set but empty: the game still counts as
    // ended.
    if (!outcome) outcome = "";
    return b;
  }
  if (const int b = ButtonNamed(buttons, "CANCEL"); b > 0 && ButtonNamed(buttons, kHotseatOnButton))
    return b;
  if (!lines.empty() && lines[0].find("Victory Point Total") != std::string::npos) return 1;
  // Any other question is counted and gets the first button.
  ++unansweredQuestions;
  return 1;
}

int SelfPlayScreen::ButtonDialog(const std::vector<std::string>& lines,
                                 const std::vector<std::string>& buttons) {
  const int answer = Answer(lines, buttons);
  // The label stays empty when the answer has no button, as with answer 1 to an empty button list.
  const std::string label =
      answer >= 1 && answer <= static_cast<int>(buttons.size()) ? buttons[size_t(answer - 1)] : "";
  kit_.Log().Line("dialog: " + Joined(lines) + " => " + std::to_string(answer) + " " + label);
  return answer;
}

}  // namespace ostrel
