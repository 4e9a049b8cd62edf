// The Player the game really uses: the dialogs on the kit, the map redraw,
// the pop-ups and the hotseat screen.
#pragma once

#include "state/game.h"
#include "state/player.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// Holds references to the game, screen and kit, so all three must outlive it. Most calls pass
// straight on to the screen functions with these three.
class ScreenPlayer : public Player {
 public:
  ScreenPlayer(Game& game, ScreenState& screen, Kit& kit)
      : game_(game), screen_(screen), kit_(kit) {}

  void MessageBox(const std::string& text, int seconds) override;
  int ButtonDialog(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons) override;
  void Redraw() override;
  void WaitRelease() override;
  int ShiftState() override;
  void Beep() override;
  // `count` is handed on, but the chooser counts the hex's units itself.
  int ChooseFromStack(int count, int unit) override;
  int PostureMenu(int unit) override;
  void HotseatScreen() override;
  void Note(const std::string& text) override;
  void ShowOdds(const std::string& text) override;
  void ReinforcementsToPlace() override;
  // True only when neither side is played by the computer or over the network; HotseatScreen does
  // nothing otherwise.
  bool TwoPeopleAtTheScreen() override;
  void HotseatSwitched() override;
  // Null until SetObserver is called; the observer is not owned.
  ActionObserver* Observer() override { return observer_; }
  void SetObserver(ActionObserver* observer) { observer_ = observer; }

 private:
  ActionObserver* observer_ = nullptr;
  Game& game_;
  ScreenState& screen_;
  Kit& kit_;
};

}  // namespace ostrel
