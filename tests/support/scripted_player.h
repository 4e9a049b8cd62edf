// A Player for rule tests: records every text shown and answers dialogs,
// stack choosers and posture menus from queues.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "state/player.h"

namespace ostrel::test {

class ScriptedPlayer : public Player {
 public:
  // Everything shown, in order: "message: TEXT", "dialog: L1|L2 => N",
  // "note: TEXT", "beep", "redraw", "hotseat", "reinforcements".
  std::vector<std::string> log;
  std::vector<std::string> messages;  // message texts only
  std::deque<int> dialogAnswers;      // button numbers; 1 when empty
  std::deque<int> stackAnswers;       // ChooseFromStack results; first unit when empty
  std::deque<int> postureAnswers;     // PostureMenu results; -1 when empty
  int shift = 0;
  int redraws = 0;
  int hotseatSwitches = 0;
  // TwoPeopleAtTheScreen's answer (false: the computer plays a side).
  bool twoPeople = true;

  void MessageBox(const std::string& text, int /*seconds*/) override {
    messages.push_back(text);
    log.push_back("message: " + text);
  }
  int ButtonDialog(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons) override {
    int answer = 1;
    if (!dialogAnswers.empty()) {
      answer = dialogAnswers.front();
      dialogAnswers.pop_front();
    }
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "|" : "") + lines[i];
    const std::string label =
        answer >= 1 && answer <= static_cast<int>(buttons.size()) ? buttons[answer - 1] : "?";
    log.push_back("dialog: " + joined + " => " + std::to_string(answer) + " " + label);
    return answer;
  }
  void Redraw() override {
    ++redraws;
    log.push_back("redraw");
  }
  void WaitRelease() override {}
  int ShiftState() override { return shift; }
  void Beep() override { log.push_back("beep"); }
  int ChooseFromStack(int /*count*/, int unit) override {
    if (stackAnswers.empty()) return unit;
    const int v = stackAnswers.front();
    stackAnswers.pop_front();
    return v;
  }
  int PostureMenu(int /*unit*/) override {
    if (postureAnswers.empty()) return -1;
    const int v = postureAnswers.front();
    postureAnswers.pop_front();
    return v;
  }
  void HotseatScreen() override { log.push_back("hotseat"); }
  void Note(const std::string& text) override { log.push_back("note: " + text); }
  // The odds shown, each with the number of log entries before it.
  void ShowOdds(const std::string& text) override { oddsShown.emplace_back(text, log.size()); }
  std::vector<std::pair<std::string, size_t>> oddsShown;
  void ReinforcementsToPlace() override { log.push_back("reinforcements"); }
  bool TwoPeopleAtTheScreen() override { return twoPeople; }
  void HotseatSwitched() override { ++hotseatSwitches; }

  // Messages only, without the redraws, for compact assertions.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& l : log)
      if (l != "redraw") out.push_back(l);
    return out;
  }
};

// The log entries that start with `prefix`.
inline std::vector<std::string> Entries(const ScriptedPlayer& p, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : p.log)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// True when this entry is in the log.
inline bool Logged(const ScriptedPlayer& p, const std::string& entry) {
  for (const auto& l : p.log)
    if (l == entry) return true;
  return false;
}

}  // namespace ostrel::test
