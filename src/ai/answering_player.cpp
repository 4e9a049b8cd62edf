/*
 * Answers the rules' questions for a computer side and leaves the rest to the wrapped screen. A
 * button question goes first to the dialog callback, then to the fixed phase-end answers, and to
 * the screen when neither gives a valid button. Stack and posture questions stay here, with a
 * default when no callback is set.
 */
#include "ai/answering_player.h"

namespace ostrel {
namespace {

std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

bool Asks(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

AnsweringPlayer::AnsweringPlayer(Player& screen) : screen_(screen) {}

void AnsweringPlayer::MessageBox(const std::string& text, int seconds) {
  ++messages;
  lastMessage = text;
  screen_.MessageBox(text, seconds);
}

int AnsweringPlayer::ButtonDialog(const std::vector<std::string>& lines,
                                  const std::vector<std::string>& buttons) {
  int answer = dialog ? dialog(lines, buttons) : 0;
  if (answer == 0) answer = PhaseEndAnswer(lines, buttons);
  // Buttons count from 1, so an answer of 3 to a question with two buttons goes on to the screen,
  // as 0 does.
  if (answer >= 1 && answer <= static_cast<int>(buttons.size())) return answer;
  return screen_.ButtonDialog(lines, buttons);
}

int AnsweringPlayer::ChooseFromStack(int count, int unit) {
  return stack ? stack(count, unit) : unit;
}

int AnsweringPlayer::PostureMenu(int unit) { return posture ? posture(unit) : -1; }

int ButtonNamed(const std::vector<std::string>& buttons, const std::string& label) {
  // Blanks are dropped from both labels before comparing, so "O K" matches "OK"; case still
  // counts.
  const std::string wanted = Squeezed(label);
  for (size_t i = 0; i < buttons.size(); ++i)
    if (Squeezed(buttons[i]) == wanted) return static_cast<int>(i) + 1;
  return 0;
}

int PhaseEndAnswer(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons) {
  if (Asks(lines, "No units have Moved")) return ButtonNamed(buttons, "PROCEED");
  if (Asks(lines, "Some Attacks are unresolved")) return ButtonNamed(buttons, "OK");
  return 0;
}

}  // namespace ostrel
