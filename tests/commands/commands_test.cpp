/*
 * Sends menu command codes through DispatchCommand on a small 12 by 8 map and checks the flags,
 * labels, dialogs, files and pixels that result. The fixture's Run stores a code in the screen
 * state, dispatches it and compares the draw page before and after, so a redraw shows up as a
 * changed page. Questions go to a scripted player: a test queues its answers before the command
 * runs and reads the log or the messages afterwards. The session works on the same game, screen,
 * kit and player the tests inspect.
 */
#include "commands/commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "commands/load_game.h"
#include "scenario/saved_game_format.h"
#include "view/menu_bar/menu_table.h"
#include "support/kit_fixture.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using Scripted = ostrel::test::ScriptedPlayer;

using test::LabelOf;

// A session on a small map, the menus built, the scenario in a folder of
// its own (a one-unit list for new games).
class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("ostrel_cmd_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Hex 503 is read as column 4, row 3, since printed columns start at 1. The 999 row adds no
    // unit, so a new game from this list has one.
    std::ofstream(dir_ / "isle.csv") << "a,b,c,d,e,f,g,h,i\n1,10,1A,G,INF,503,6,5\n"
                                        "999,x,x,x,x,0,0,0\n";
    g_ = test::MakeGame(12, 8);
    test::SmallHexGrid(g_);
    g_.ScenarioBase = (dir_ / "isle").string();
    // The labels must exist before a test runs, because the cases compare and overwrite entries of
    // MenuLabels.
    BuildMenus(g_, v_, p_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs `code`; true when the map was redrawn (an odd number of times).
  bool Run(const std::string& code) {
    v_.Command = code;
    const int page = tk_.kit.DrawPage();
    DispatchCommand(s_);
    return tk_.kit.DrawPage() != page;
  }

  fs::path dir_;
  Game g_;
  ScreenState v_;
  Scripted p_;
  test::TestKit tk_;
  // Built from the four members above, so it has to stay below them: members are initialised in
  // the order they are declared.
  Session s_{g_, v_, tk_.kit, p_};
};

// Answers are used up in order. CANCEL empties Command, while QUIT leaves the code standing there,
// and that is how the two outcomes are told apart.
TEST_F(Commands, QuitConfirmation) {
  p_.dialogAnswers = {2, 1};
  EXPECT_FALSE(Run("QUIT"));
  EXPECT_EQ(v_.Command, "");
  EXPECT_EQ(p_.log.back(), "dialog:   Do you want to Quit? | => 2 CANCEL");
  Run("QUIT");
  EXPECT_EQ(v_.Command, "QUIT");
  EXPECT_EQ(p_.log.back(), "dialog:   Do you want to Quit? | => 1  QUIT ");
}

TEST_F(Commands, SwitchesAndTheirLabels) {
  struct Case {
    std::string code;
    int16_t* flag;
    std::string on, off;
    bool redraw;
  } cases[] = {
      {"CKDR", &v_.CheckDraw, "CkDraw    ON", "CkDraw   OFF", false},
      {"ACOR", &v_.ShowArrayCoords, "ArrayCord ON", "Hex Cord =ON", false},
      {"DOTS", &v_.ShowCenterDots, "Dots are ON ", "Dots are OFF", true},
      {"HOTS", &g_.Hotseat, "Hotseat  ON ", "Hotseat OFF ", false},
      {"HEXS", &v_.ShowHexsides, "HEXs are ON ", "HEXs are OFF", true},
      {"MMAP", &v_.ShowMinimap, "Minimap =ON ", "Minimap =OFF", true},
      {"HEXN", &v_.ShowHexNumbers, "Nums are ON ", "Nums are OFF", true},
  };
  for (const Case& c : cases) {
    const int16_t first = *c.flag;
    // Two rounds bring each flag back to its first value, so one case cannot disturb the next.
    // This matters for CKDR, as a redraw with that switch on would wait for a key.
    for (int round = 1; round <= 2; ++round) {
      EXPECT_EQ(Run(c.code), c.redraw) << c.code;
      const int16_t now = *c.flag;
      // Switches flip by bitwise not: 0 becomes -1, and -1 becomes 0 again.
      EXPECT_EQ(now, round == 1 ? static_cast<int16_t>(~first) : first) << c.code;
      EXPECT_EQ(LabelOf(v_, c.code), now ? c.on : c.off) << c.code;
    }
  }
  // Only the flag and the label: no hand-over screen, no dialog.
  EXPECT_TRUE(p_.log.empty());
}

TEST_F(Commands, HexInsetBounds) {
  v_.AHexValue = 14;
  // The third step stays at 16, the limit for this column width, yet the map is still redrawn.
  for (int expected : {15, 16, 16}) {
    EXPECT_TRUE(Run("HEX+"));
    EXPECT_EQ(v_.AHexValue, expected);
  }
  // The number is padded on the right, so the label keeps its 12 characters with one digit or two.
  EXPECT_EQ(v_.MenuLabels[4][5], "aHex =  16  ");
  v_.AHexValue = 1;
  for (int expected : {0, 0}) {
    EXPECT_TRUE(Run("HEX-"));
    EXPECT_EQ(v_.AHexValue, expected);
  }
  EXPECT_EQ(v_.MenuLabels[4][5], "aHex =  0   ");
  g_.HexColumnWidth = 45;  // nearest(18.5) = 18
  // The upper limit follows the column width: with 45 it is 18 instead of 16, so a step from 18
  // goes nowhere.
  v_.AHexValue = 18;
  Run("HEX+");
  EXPECT_EQ(v_.AHexValue, 18);
}

TEST_F(Commands, MessageSeconds) {
  // Pairs of short and long seconds, where long = short * 2 + 3: a short time of 3 gives 9, and 5
  // gives 13.
  const std::pair<int, int> expected[] = {{0, 3}, {1, 5}, {3, 9}, {5, 13}};
  for (int answer = 1; answer <= 4; ++answer) {
    p_.dialogAnswers = {answer};
    EXPECT_FALSE(Run("MSGL"));
    EXPECT_EQ(g_.ShortMessageSeconds, expected[answer - 1].first);
    EXPECT_EQ(g_.LongMessageSeconds, expected[answer - 1].second);
  }
  EXPECT_EQ(p_.log.front(),
            "dialog:   Select how many seconds to leave |  Short messages on screen. |"
            "  Long messages time = short * 2 + 3.  => 1  0 ");
}

TEST_F(Commands, NewGameConfirmation) {
  // Values a fresh game does not have, so a cancelled start can be told from one that went ahead.
  g_.Turn = 7;
  g_.Phase = 3;
  p_.dialogAnswers = {2};
  EXPECT_FALSE(Run("NEWG"));
  EXPECT_EQ(g_.Turn, 7);
  EXPECT_EQ(p_.log, std::vector<std::string>{"dialog:   Start New Game ?  | => 2 CANCEL"});
  v_.ShowHexNumbers = -1;
  v_.AHexValue = 5;
  const Layer terrain = g_.TerrainMap;
  p_.dialogAnswers = {1};
  Run("NEWG");
  EXPECT_EQ(v_.ShowHexNumbers, -1);  // map and options stay
  EXPECT_EQ(v_.AHexValue, 5);
  EXPECT_EQ(g_.TerrainMap, terrain);
  EXPECT_EQ(g_.Turn, 1);
  EXPECT_EQ(g_.Phase, 2);
  EXPECT_EQ(g_.SideToMove, kAxis);
  EXPECT_EQ(g_.UnitCount, 1);
  EXPECT_EQ(g_.Units[1].Column, 4);
}

// LOAD fills the state from the file, then rebuilds the menus with the loaded
// switches (build-time labels) and the derived layers, and redraws.
TEST_F(Commands, LoadRebuildsTheMenusAndTheLayers) {
  // The file is written from copies. The live game keeps its own turn and switches, so turn 3 can
  // come from nowhere but the load.
  Game saved = g_;
  ScreenState savedScreen = v_;
  saved.Turn = 3;
  saved.Phase = 2;
  savedScreen.ShowCenterDots = -1;
  saved.Hotseat = -1;
  saved.UnitCount = 1;
  UnitRecord& u = saved.Units[1];
  u.Nationality = kGerman;
  u.UnitType = kInf;
  u.Column = 4;
  u.Row = 3;
  u.Strength = 5;
  // Both encoded buffers and the stream are temporaries that live to the end of this statement.
  // The data pointer is therefore valid during the write, and the file is closed before LOAD reads
  // it.
  std::ofstream(dir_ / "isle.sav", std::ios::binary)
      .write(reinterpret_cast<const char*>(EncodeSavedGame(saved, savedScreen).data()),
             static_cast<std::streamsize>(EncodeSavedGame(saved, savedScreen).size()));
  v_.MenuLabels[3][2] = "stale";
  EXPECT_TRUE(Run("LOAD"));
  EXPECT_EQ(g_.Turn, 3);
  // The spacing differs from the "Dots are ON " that the DOTS switch writes, which shows that the
  // label came from a menu rebuild.
  EXPECT_EQ(LabelOf(v_, "DOTS"), "Dots are  ON");
  EXPECT_EQ(LabelOf(v_, "HEXS"), "HEXs are OFF");
  EXPECT_EQ(LabelOf(v_, "HOTS"), "Hotseat  ON ");
  EXPECT_EQ(LabelOf(v_, "CKDR"), "CkDraw   off");
  EXPECT_EQ(g_.StackMap(4, 3) & 0xFF, 1);  // the stacks of the loaded units
  EXPECT_EQ(g_.TopUnitMap(4, 3), 1);
  // CkDraw is not saved: it stays on, and so does its label (no redraw
  // here: the watched redraw would wait for a key).
  v_.CheckDraw = -1;
  EXPECT_TRUE(LoadGameAndRefresh(g_, v_, p_));
  EXPECT_EQ(LabelOf(v_, "CKDR"), "CkDraw    ON");
  v_.CheckDraw = 0;
  // CANCEL: nothing loaded, nothing rebuilt, still redrawn.
  v_.MenuLabels[3][2] = "stale";
  p_.dialogAnswers = {2};
  EXPECT_TRUE(Run("LOAD"));
  EXPECT_EQ(v_.MenuLabels[3][2], "stale");
}

TEST_F(Commands, NextPhaseRedraws) {
  g_.Phase = 1;
  EXPECT_TRUE(Run("NEXT"));
  EXPECT_EQ(g_.Phase, 2);
}

TEST_F(Commands, SnapshotInTheCurrentFolder) {
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process, so it is changed just for the command and put
  // back before the checks.
  fs::current_path(dir_);
  EXPECT_FALSE(Run("SCRN"));
  fs::current_path(before);
  EXPECT_TRUE(fs::exists(dir_ / "Snapshot.bmp"));
  EXPECT_EQ(p_.messages, std::vector<std::string>{"Screen saved as Snapshot.bmp"});
  EXPECT_TRUE(tk_.kit.MouseVisible());
}

TEST_F(Commands, SnapshotInThePlayersFolderWhenTheGameWritesThere) {
  // SetUp makes just the outer folder, so the command has to create both levels of this one. The
  // message then gives the full path instead of the bare file name.
  const fs::path user = dir_ / "player" / "ostrel";
  g_.Places.WriteDir = user.string();
  EXPECT_FALSE(Run("SCRN"));
  EXPECT_TRUE(fs::exists(user / "Snapshot.bmp"));
  EXPECT_EQ(p_.messages,
            std::vector<std::string>{"Screen saved as " + (user / "Snapshot.bmp").string()});
}

TEST_F(Commands, AnyOtherTextBlanksTheStatusCorner) {
  Kit& kit = tk_.kit;
  // Colour 9 marks the area first, so pixels the command leaves alone can be told from those it
  // blanks to 0.
  kit.FillBox(480, 570, 620, 599, 9);
  Run("");
  EXPECT_EQ(kit.GetPixel(500, 584), 9);
  Run(" 3");
  EXPECT_EQ(kit.GetPixel(500, 584), 0);
  EXPECT_EQ(kit.GetPixel(595, 590), 0);
  // Columns 499 and 596 keep their colour, which fixes the blanked strip at 500 to 595.
  EXPECT_EQ(kit.GetPixel(596, 584), 9);
  EXPECT_EQ(kit.GetPixel(499, 584), 9);
  EXPECT_TRUE(p_.log.empty());
}

TEST_F(Commands, VictoryPointsOnDemand) {
  EXPECT_FALSE(Run("CKVP"));
  // Fatal on purpose of the next line, which would read past the end of an empty log.
  ASSERT_EQ(p_.log.size(), 1u);
  EXPECT_EQ(p_.log[0].rfind("dialog:  Victory Point Total ", 0), 0u);
}

}  // namespace
}  // namespace ostrel
