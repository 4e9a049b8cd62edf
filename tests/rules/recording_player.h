// The scripted player, also counting the waits for the release and keeping
// the display time of every message.
#pragma once

#include <vector>

#include "support/scripted_player.h"

namespace ostrel::test {

class RecordingPlayer : public ScriptedPlayer {
 public:
  std::vector<int> seconds;  // one per message, in order
  int releases = 0;
  int choosers = 0;  // stack choosers actually shown

  void MessageBox(const std::string& text, int s) override {
    seconds.push_back(s);
    ScriptedPlayer::MessageBox(text, s);
  }
  void WaitRelease() override { ++releases; }
  int ChooseFromStack(int count, int unit) override {
    ++choosers;
    log.push_back("chooser " + std::to_string(count) + " " + std::to_string(unit));
    return ScriptedPlayer::ChooseFromStack(count, unit);
  }
  int PostureMenu(int unit) override {
    log.push_back("posture menu " + std::to_string(unit));
    return ScriptedPlayer::PostureMenu(unit);
  }
};

}  // namespace ostrel::test
