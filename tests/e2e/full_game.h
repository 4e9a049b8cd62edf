// What the whole-game tests share: the fixed seed, the units of the
// opening position, the answers that end a phase or a player turn, the
// landing of a reinforcement, the reading of screenshots, and the fixture
// that runs the robot and keeps a failed run's folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/play.h"
#include "rules/victory.h"
#include "view/reinforcement_panel.h"

namespace ostrel::test::play {

namespace fs = std::filesystem;

constexpr uint32_t kSeed = 1943;

// Copies the run folder aside when the test failed (or always, with
// OSTREL_E2E_KEEP set), so that it outlives the robot, and says where it is.
inline void KeepOnFailure(const Robot& robot, const std::string& name) {
  if (!::testing::Test::HasFailure() && !std::getenv("OSTREL_E2E_KEEP")) return;
  const fs::path kept = fs::temp_directory_path() / ("ostrel-e2e-kept-" + name);
  fs::remove_all(kept);
  fs::copy(robot.Dir(), kept, fs::copy_options::recursive);
  std::cerr << "Screenshots, state dumps and the log of the run (seed " << kSeed << "): " << kept
            << '\n';
}

inline nlohmann::json Dump(const Robot& robot, const std::string& file) {
  return nlohmann::json::parse(test::GameRun::Text(robot.Dir() / file));
}
// Unit n (from 1) of a state dump.
inline const nlohmann::json& DumpUnit(const nlohmann::json& dump, int n) {
  return dump["Units"][size_t(n - 1)];
}
// The units of a state dump, as the score and the end of the game read them.
inline Game UnitsOfDump(const nlohmann::json& dump) {
  Game g;
  g.UnitCount = dump["UnitCount"];
  for (int n = 1; n <= g.UnitCount; ++n) {
    const nlohmann::json& u = DumpUnit(dump, n);
    g.Units[n].Nationality = u["Nationality"];
    g.Units[n].Column = u["Column"];
    g.Units[n].Row = u["Row"];
    g.Units[n].Strength = u["Strength"];
    g.Units[n].InitialStrength = u["InitialStrength"];
    g.Units[n].ArrivalTurn = u["ArrivalTurn"];
  }
  return g;
}

// Units of the opening position, by their index in the unit list.
enum : int {
  k31 = 12,
  k33 = 14,
  k95 = 18,
  k96 = 19,
  k97 = 20,
  kMGA = 21,
  kMGB = 22,
  kT1 = 23,
  kT2 = 24,
  kM1 = 25,
  kM2 = 26,
  k5C = 5,
  k104 = 27,
  kFJ1 = 31,
  kFJ2 = 32,
  k71 = 34,
  k16 = 38,
  kR1 = 39,
  k18 = 40,
  k157 = 42,
  kR3 = 45,
  k504 = 46,
  k505 = 47,
  k179 = 43,
  k180 = 44,
  k66 = 64,
  k67 = 65,
  k41 = 66,
  k68 = 67,
};

// A left click on the attacked hex in the Combat phase and the answer to
// the Probe / Attack / Assault question; the summary stays for the long
// message time (3 seconds when short messages have 0), so wait it out.
inline void Resolve(Robot& robot, std::function<Hex(Game&)> where,
                    std::initializer_list<const char*> answer) {
  std::vector<const char*> keys(answer);
  AtHex(robot, std::move(where), [keys](Game& g, const ScreenState& v, Hex h) {
    std::string s = Click(g, v, h.first, h.second);
    for (const char* k : keys) s += std::string("key ") + k + "\n" + kBeat;
    return s + "wait 4\n";
  });
}
inline void Resolve(Robot& robot, Hex hex, std::initializer_list<const char*> answer) {
  Resolve(robot, [hex](Game&) { return hex; }, answer);
}

// "NEXT", and "PROCEED" when no unit has moved.
inline std::string NextPhase(const Game& g) {
  return g.Phase == 2 && g.NothingMovedYet ? Keys({"F2", "Space", "Enter"}) : Keys({"F2"});
}

// Ends the player turn from wherever it stands, answering what comes: the
// "No units have Moved" question (PROCEED), the ALLIED supply report (a
// long message: waited out), the hotseat question at turn 2 (`hotseat`),
// the hand-over screen, the victory report.
inline void EndPlayerTurn(Robot& robot, bool hotseat = true, const std::string& shot = "",
                          std::shared_ptr<bool> over = std::make_shared<bool>(false)) {
  robot.Then([over](Game& g) {
    if (g.Phase == 1 && !*over) return Keys({"F2"});
    return std::string();
  });
  robot.Then([over](Game& g) {
    if (g.Phase != 2 || *over) return std::string();
    return NextPhase(g);
  });
  robot.Then([over](Game& g) { return g.Phase == 3 && !*over ? Keys({"F2"}) : std::string(); });
  robot.Then([hotseat, shot, over](Game& g) {
    if (*over) return std::string();
    EXPECT_EQ(g.Phase, 4);
    std::string s = Keys({"F2"});
    if (!shot.empty()) s += "shot " + shot + "\n";
    const bool alliedNext = g.SideToMove == kAxis;
    if (alliedNext) s += "wait 4\n";
    if (alliedNext && g.Turn == 1) s += Keys({hotseat ? "Enter" : "Esc"});
    if (g.Hotseat || (alliedNext && g.Turn == 1 && hotseat)) s += Keys({"Space"});
    // With no AXIS unit left on the map the report offers the outcome:
    // recorded, then "NEW GAME".
    if (!AxisOnMap(g)) *over = true;
    if (*over) return s + "dump outcome.json\nshot outcome.bmp\n" + Keys({"Space", "Enter"});
    return s + Keys({"Enter"});
  });
}

// Picks the reinforcement from the panel and clicks the hex.
inline void Land(Robot& robot, int unit, HexWhere where) {
  AtHex(robot, where, [unit](Game& g, const ScreenState& v, Hex h) {
    const auto& list = g.ReinforcementList;
    int k = 1;
    while (k <= list[0] && list[size_t(k)] != unit) ++k;
    EXPECT_LE(k, list[0]) << "unit " << unit << " is not in the panel";
    const PanelPlace panel = ReinforcementPanelPlace(g, v);
    const int x = panel.x + 54 * k - 50 + 22, y = panel.y + 25;
    EXPECT_TRUE(x >= 10 && x <= 760 && y >= 110 && y <= 570) << "panel out of view";
    return "click " + std::to_string(x) + ' ' + std::to_string(y) + '\n' + kBeat +
           Click(g, v, h.first, h.second);
  });
}

// The empty hex of this terrain and control nearest to the middle of the
// window at the current view.
inline Hex EmptyInView(const Game& g, const ScreenState& v, int terrain, int control) {
  Hex best{-1, -1};
  int bestD = 1 << 30;
  for (int c = 0; c < g.MapColumns; ++c)
    for (int r = 0; r < g.MapRows; ++r) {
      if (g.TerrainMap(c, r) != terrain || g.ControlMap(c, r) != control ||
          g.TopUnitMap(c, r) != 0 || !Visible(g, v, c, r))
        continue;
      const ScreenPoint p = Centre(g, v, c, r);
      const int d = (p.x - 385) * (p.x - 385) + (p.y - 340) * (p.y - 340);
      if (d < bestD) bestD = d, best = {c, r};
    }
  EXPECT_NE(best.first, -1) << "no empty hex of terrain " << terrain << " in view";
  return best;
}

// Reads an 8-bit BMP that the game wrote: its palette indices, row by row.
inline std::vector<uint8_t> BmpPixels(const fs::path& file) {
  const std::string bytes = test::GameRun::Text(file);
  if (bytes.size() < 54) return {};
  const auto word = [&](size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
  };
  const size_t offset = word(10);
  if (offset > bytes.size()) return {};
  return std::vector<uint8_t>(bytes.begin() + std::ptrdiff_t(offset), bytes.end());
}
inline long CountColour(const std::vector<uint8_t>& pixels, uint8_t colour) {
  return std::count(pixels.begin(), pixels.end(), colour);
}

// Runs the robot with the fixed seed and reads its log; the run folder is
// kept when a check of the test failed.
class FullGame : public ::testing::Test {
 protected:
  FullGame() : robot(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
  ~FullGame() override {
    KeepOnFailure(robot, ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void Run() {
    ASSERT_EQ(robot.Run(kSeed), 0);
    log = robot.Log();
  }
  Robot robot;
  std::vector<std::string> log;
};

}  // namespace ostrel::test::play
