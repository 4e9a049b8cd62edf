// Script text for what a player does on the bundled scenario, planned from
// the live game: look at a hex (scroll it into view), pick a unit out of
// its stack, move it, set a posture, open a menu item, answer a dialog.
// Each helper that needs the view scrolled first comes as two stages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "view/hex_geometry.h"
#include "view/posture_menu.h"
#include "view/stack_chooser.h"
#include "support/kit_fixture.h"
#include "support/robot.h"

namespace ostrel::test::play {

using Hex = std::pair<int, int>;

// A pause that keeps two inputs out of the same pass of a dialog.
inline constexpr const char* kBeat = "wait 0.3\n";

// Opens menu m (1..5) by its title and clicks item i.
inline std::string Menu(int m, int i) {
  const int x = 80 * (m - 1) + 20;
  std::ostringstream s;
  s << "click " << x << " 5\n" << kBeat << "click " << x << ' ' << 16 * i + 5 << '\n' << kBeat;
  return s.str();
}
// Keys for a dialog, each followed by a pause.
inline std::string Keys(std::initializer_list<const char*> keys) {
  std::string s;
  for (const char* k : keys) s += std::string("key ") + k + "\n" + kBeat;
  return s;
}
// Ends the start-up pause and the credits; every message box from then on
// vanishes at once ("Message Secs" -> " 0 "), so only questions need answers.
inline std::string Start() { return Keys({"Enter"}) + Menu(5, 4) + Keys({"Enter"}); }

// A screenshot of the run, read back as a page.
inline Page LoadShot(const Robot& robot, const std::string& file) {
  test::TestBackend backend;
  Kit kit(backend);
  std::string error;
  EXPECT_TRUE(kit.LoadBmp((robot.Dir() / file).string(), 0, 0, &error)) << error;
  return kit.PageAt(kit.DrawPage());
}

inline std::vector<int> UnitsAt(const Game& g, int c, int r) {
  std::vector<int> out;
  for (int n = 1; n <= g.UnitCount; ++n)
    if (g.Units[n].Column == c && g.Units[n].Row == r && g.Units[n].OnMap()) out.push_back(n);
  return out;
}
inline Hex At(const Game& g, int unit) { return {g.Units[unit].Column, g.Units[unit].Row}; }

inline ScreenPoint Centre(const Game& g, const ScreenState& v, int c, int r) {
  const ScreenPoint p = HexOrigin(g, c, r, v.ScrollX, v.ScrollY);
  return {int16_t(p.x + g.HexColumnWidth / 2), int16_t(p.y + g.HexRowHeight / 2)};
}
// Well inside the map window, with room for the pop-ups beside the hex.
inline bool Visible(const Game& g, const ScreenState& v, int c, int r) {
  const ScreenPoint p = Centre(g, v, c, r);
  return p.x >= 70 && p.x <= 700 && p.y >= 170 && p.y <= 510;
}
inline std::string Look(const Game& g, const ScreenState& v, int c, int r) {
  return Visible(g, v, c, r) ? "" : Robot::ScrollKeys(g, v, c, r);
}
inline std::string Click(const Game& g, const ScreenState& v, int c, int r,
                         const char* button = "left") {
  return Robot::ClickHex(g, v, c, r, button) + kBeat;
}

// Adds two stages: scroll `where` into view, then run `act` on it.
// `where` may look at the view too.
using HexWhere = std::function<Hex(Game&, const ScreenState&)>;
using HexAct = std::function<std::string(Game&, const ScreenState&, Hex)>;
inline void AtHex(Robot& robot, HexWhere where, HexAct act) {
  auto hex = std::make_shared<Hex>();
  robot.Then([where, hex](Game& g, const ScreenState& v) {
    *hex = where(g, v);
    return Look(g, v, hex->first, hex->second);
  });
  robot.Then([act, hex](Game& g, const ScreenState& v) { return act(g, v, *hex); });
}
inline void AtHex(Robot& robot, std::function<Hex(Game&)> where, HexAct act) {
  AtHex(robot, HexWhere([where](Game& g, const ScreenState&) { return where(g); }), act);
}

// A left click on the unit's hex that selects it: with Shift held a stack
// always shows the chooser, and the unit is clicked there.
inline std::string PickText(const Game& g, const ScreenState& v, int unit) {
  const auto [c, r] = At(g, unit);
  const std::vector<int> stack = UnitsAt(g, c, r);
  if (stack.size() < 2) return Click(g, v, c, r);
  const ScreenPoint o = HexOrigin(g, c, r, v.ScrollX, v.ScrollY);
  const PopupBox box = StackChooserBox(o.x, o.y, int(stack.size()));
  const int k = int(std::find(stack.begin(), stack.end(), unit) - stack.begin());
  std::ostringstream s;
  s << "hold shift\n"
    << Robot::ClickHex(g, v, c, r) << "release shift\n"
    << kBeat << "click " << box.left + 54 * k + 27 << ' ' << box.top + 25 << '\n'
    << kBeat;
  return s.str();
}

// Right click on an empty hex in view: drops a selection, does nothing else.
inline std::string DeselectText(const Game& g, const ScreenState& v) {
  if (g.ActionIndex != 2) return "";
  for (int c = 0; c < g.MapColumns; ++c)
    for (int r = 0; r < g.MapRows; ++r)
      if (Visible(g, v, c, r) && g.TopUnitMap(c, r) == 0 && At(g, g.SelectedUnit) != Hex{c, r})
        return Click(g, v, c, r, "right");
  ADD_FAILURE() << "no empty hex in view";
  return "";
}

inline void Pick(Robot& robot, int unit) {
  robot.Then([](Game& g, const ScreenState& v) { return DeselectText(g, v); });
  AtHex(
      robot, [unit](Game& g) { return At(g, unit); },
      [unit](Game& g, const ScreenState& v, Hex) { return PickText(g, v, unit); });
}

// Picks the unit and clicks the hex that `to` chooses from the live reach.
inline void Move(Robot& robot, int unit, std::function<Hex(Game&)> to) {
  Pick(robot, unit);
  robot.Then([unit](Game& g) {
    EXPECT_EQ(g.SelectedUnit, unit) << "unit " << unit << " not selected";
    return "";
  });
  AtHex(robot, to, [](Game& g, const ScreenState& v, Hex h) { return Click(g, v, h.first, h.second); });
}

// The reachable hex (other than its own) that `score` likes most.
inline Hex BestReach(const Game& g, int unit, std::function<int(int, int)> score,
                     bool required = true) {
  Hex best{-1, -1};
  int top = -1 << 30;
  const Hex here = At(g, unit);
  for (int c = 0; c < g.MapColumns; ++c)
    for (int r = 0; r < g.MapRows; ++r)
      if (g.ReachMap(c, r) >= 0 && Hex{c, r} != here && score(c, r) > top) {
        top = score(c, r);
        best = {c, r};
      }
  if (required) {
    EXPECT_NE(best.first, -1) << "unit " << unit << " has nowhere to go";
  }
  return best;
}
// Any reachable hex away from the enemy: the one with most points left.
inline Hex AnyReach(const Game& g, int unit) {
  return BestReach(g, unit, [&](int c, int r) { return g.ReachMap(c, r); });
}

// Right click on the unit's hex (nothing selected) and a click on posture k.
inline void SetPosture(Robot& robot, int unit, int k) {
  robot.Then([](Game& g, const ScreenState& v) { return DeselectText(g, v); });
  AtHex(
      robot, [unit](Game& g) { return At(g, unit); },
      [k](Game& g, const ScreenState& v, Hex h) {
        const ScreenPoint o = HexOrigin(g, h.first, h.second, v.ScrollX, v.ScrollY);
        const PopupBox box = PostureMenuBox(o.x, o.y);
        std::ostringstream s;
        s << Robot::ClickHex(g, v, h.first, h.second, "right") << kBeat << "move " << box.left + 20
          << ' ' << box.top + 4 + 16 * k + 8 << "\ndown left\nwait 0.2\nup\n"
          << kBeat;
        return s.str();
      });
}

// Declares an attack of `unit` on the enemy hex: pick, then click the hex.
inline void Attack(Robot& robot, int unit, Hex target) {
  Pick(robot, unit);
  AtHex(
      robot, [target](Game&) { return target; },
      [](Game& g, const ScreenState& v, Hex h) { return Click(g, v, h.first, h.second); });
}

// Stages that check the live game (they add no steps).
inline void Check(Robot& robot, std::function<void(Game&)> check) {
  robot.Then([check](Game& g) {
    check(g);
    return std::string();
  });
}

// True when the lines starting with these texts appear in the log in this
// order (other lines may stand between them).
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& log,
                                          const std::vector<std::string>& prefixes,
                                          size_t from = 0) {
  size_t at = from;
  for (const std::string& p : prefixes) {
    while (at < log.size() && log[at].rfind(p, 0) != 0) ++at;
    if (at == log.size())
      return ::testing::AssertionFailure() << "missing, or out of order: \"" << p << '"';
    ++at;
  }
  return ::testing::AssertionSuccess();
}
inline std::vector<std::string> Lines(const std::vector<std::string>& log,
                                      const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : log)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}
inline long Count(const std::vector<std::string>& log, const std::string& prefix) {
  return std::count_if(log.begin(), log.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

}  // namespace ostrel::test::play
