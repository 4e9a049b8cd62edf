// Everything a rule needs from the person at the screen. The game implements
// it with the real dialogs and the map redraw; rule tests use a scripted
// double that records every text shown and answers from a queue.
#pragma once

#include <string>
#include <vector>

namespace ostrel {

class ActionObserver;  // rules/action_observer.h

class Player {
 public:
  virtual ~Player() = default;

  // A message box: "|" starts a new line; shown until a key or click or for
  // `seconds` (0: only while a mouse button is held).
  virtual void MessageBox(const std::string& text, int seconds) = 0;
  // A modal question: lines[0] is line 1, buttons[0] is button 1. Returns
  // the chosen button number 1..buttons.size().
  virtual int ButtonDialog(const std::vector<std::string>& lines,
                           const std::vector<std::string>& buttons) = 0;
  // The full map redraw with the game's view offset.
  virtual void Redraw() = 0;
  // Waits until no mouse button is held.
  virtual void WaitRelease() = 0;
  // Keyboard shift state: bit 0 right Shift, 1 left Shift, 2 Ctrl, 3 Alt.
  virtual int ShiftState() = 0;
  virtual void Beep() = 0;
  // The stack chooser: the unit picked from `unit`'s hex, or -1.
  virtual int ChooseFromStack(int count, int unit) = 0;
  // The posture menu for `unit`: the chosen posture 0..3, or -1 (no change).
  virtual int PostureMenu(int unit) = 0;
  // The hotseat hand-over screen ("New Player Turn"), waits for the player.
  virtual void HotseatScreen() = 0;
  // True when two people share this screen (the computer plays neither
  // side): only they are asked about the hotseat hand-over.
  virtual bool TwoPeopleAtTheScreen() { return true; }
  // The game has just set the Hotseat switch; the screen shows it in the
  // menu. Nothing to do for a player without menus.
  virtual void HotseatSwitched() {}
  // A line for the game log (and the --log file) that no box shows: what
  // the rules did without a word, such as a retreat. Nowhere to keep it by
  // default.
  virtual void Note(const std::string& text) { (void)text; }
  // The odds of the combat about to be fought, shown while the player
  // chooses Probe, Attack or Assault. Nowhere to show them by default.
  virtual void ShowOdds(const std::string& text) { (void)text; }
  // A Reinforcements phase begins with units to place: the screen brings
  // the panel that lists them into view.
  virtual void ReinforcementsToPlace() {}
  // Who is told of every action applied through this player (a game record,
  // a turn file, a network peer); none by default. A player that wraps the
  // screen's passes the screen's on.
  virtual ActionObserver* Observer() { return nullptr; }
};

}  // namespace ostrel
