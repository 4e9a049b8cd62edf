// The coordinate editor driven by keys: fields, wraps, entries, C and D.
#include "view/editors/coordinate_editor.h"

#include <gtest/gtest.h>

#include "support/script_kit.h"
#include "base/text_util.h"
#include "state/hex_label.h"
#include "view/hex_geometry.h"

namespace ostrel {
namespace {

using test::RanOut;
using test::ScriptKit;
using test::ShowsText;

// Entry 0 is a filler, so that a label shares the index of its GridParams entry, 1 to 5.
const char* const kLabels[6] = {"", "Prime Offset:", "Row Multi +/-1:", "Even Row/Col Offset",
                                "Odd Row/Col Offset", "Column Multi +/-1:"};

// Columns standing upright, numbered column x 100 + row + 101.
Game NumberedGame() {
  Game game;
  game.GridOrientation = 1;
  game.MapColumns = 30;
  game.MapRows = 20;
  game.GridParams = {0, 101, 1, 0, 0, 100};
  return game;
}

// The label by its own arithmetic, for the expectations.
std::string Label(const Game& g, int column, int row) {
  // Entry 1 is the start, 5 the step per column, 2 the step per row, and 3 or 4 is added for even
  // or odd columns. Column 29, row 19 of NumberedGame gives 101 + 2900 + 19 + 0 = 3020.
  const auto& p = g.GridParams;
  const int n = p[1] + p[5] * column + p[2] * row + (column % 2 ? p[4] : p[3]);
  const std::string s = "0000" + std::to_string(static_cast<int16_t>(n));
  return s.substr(s.size() - 4);
}

class CoordinateEditorTest : public ::testing::Test {
 protected:
  // Runs the editor on one script and checks that it leaves the pixels and the pointer as they
  // were. Scripts end with D or C to close the editor. A failed ASSERT leaves Run but not the
  // calling test.
  void Run(const std::string& script) {
    s_ = std::make_unique<ScriptKit>(script);
    screen_.ScreenStoreHandle = s_->kit.XmsAlloc(480000);
    s_->PaintPattern();
    s_->kit.ShowMouse();
    const Page before = s_->Screen();
    ASSERT_FALSE(RanOut([&] { CoordinateEditor(game_, screen_, s_->kit); }));
    EXPECT_TRUE(s_->Screen().px == before.px);
    EXPECT_TRUE(s_->kit.MouseVisible());
  }
  const Page& ShotPage(const std::string& name) { return s_->shots.at(name).page; }
  // Field k shows `value`, highlighted or not.
  ::testing::AssertionResult Field(const std::string& shot, int k, int value, bool highlighted) {
    // The number is right-aligned in four cells, so 101 in field 1 reads " 101" at y = 256. The
    // background is 0 when highlighted and 3 otherwise.
    return ShowsText(ShotPage(shot), 480, 240 + 16 * k, RightAlign(value, 4), 4, highlighted ? 0 : 3);
  }

  Game game_ = NumberedGame();
  ScreenState screen_;
  std::unique_ptr<ScriptKit> s_;
};

TEST_F(CoordinateEditorTest, WindowTextsFieldsAndCornerNumbers) {
  Run("shot open\nkey d\n");
  const Page& p = ShotPage("open");
  EXPECT_EQ(p.At(300, 200), 0);
  EXPECT_EQ(p.At(301, 300), 0);
  EXPECT_EQ(p.At(302, 202), 3);
  EXPECT_EQ(p.At(598, 368), 3);
  EXPECT_EQ(p.At(600, 370), 0);
  EXPECT_TRUE(ShowsText(p, 320, 208, "Edit Parameters For", 4, 3));
  EXPECT_TRUE(ShowsText(p, 320, 224, "Calculating Map Coordinates", 4, 3));
  for (int k = 1; k <= 5; ++k) {
    // The fields at x = 480 cover the last letter of the 19-letter label.
    EXPECT_TRUE(ShowsText(p, 330, 240 + 16 * k, std::string(kLabels[k]).substr(0, 18), 4, 3));
    EXPECT_TRUE(Field("open", k, game_.GridParams[k], k == 1));
  }
  EXPECT_TRUE(ShowsText(p, 330, 350, "Press ", 4, 0));
  // D and C stand out in colour 3. At 8 pixels a character, "Press " from 330 puts D at 378, and
  // "ONE or " from 386 puts C at 442.
  EXPECT_TRUE(ShowsText(p, 378, 350, "D", 3, 0));
  EXPECT_TRUE(ShowsText(p, 386, 350, "ONE or ", 4, 0));
  EXPECT_TRUE(ShowsText(p, 442, 350, "C", 3, 0));
  EXPECT_TRUE(ShowsText(p, 450, 350, "ancel", 4, 0));
  EXPECT_TRUE(ShowsText(p, 510, 350, "0101", 4, 0));
  EXPECT_TRUE(ShowsText(p, 550, 350, "3020", 4, 0));
  EXPECT_FALSE(s_->shots.at("open").pointerVisible);
}

TEST_F(CoordinateEditorTest, UpAndDownWrapHomeAndEndJump) {
  Run("key Up\nshot up\nkey Down\nshot down\nkey End\nshot end\nkey Home\nshot home\nkey D\n");
  EXPECT_TRUE(Field("up", 5, 100, true));
  EXPECT_TRUE(Field("up", 1, 101, false));
  EXPECT_TRUE(Field("down", 1, 101, true));
  EXPECT_TRUE(Field("down", 5, 100, false));
  EXPECT_TRUE(Field("end", 5, 100, true));
  EXPECT_TRUE(Field("home", 1, 101, true));
  EXPECT_TRUE(Field("home", 5, 100, false));
  EXPECT_EQ(game_.GridParams, NumberedGame().GridParams);
}

TEST_F(CoordinateEditorTest, DigitWithoutAnOpeningKeyOnlyBeeps) {
  // The field is full when the editor opens, so the 5 is refused until Backspace or Esc makes
  // room; Left gives the second beep.
  Run("key 5\nkey Left\nshot after\nkey d\n");
  EXPECT_EQ(s_->LogLines(), (std::vector<std::string>{"beep", "beep"}));
  EXPECT_EQ(game_.GridParams, NumberedGame().GridParams);
  EXPECT_TRUE(Field("after", 1, 101, true));
}

TEST_F(CoordinateEditorTest, EnterOnTheLastFieldWrapsAndRenumbers) {
  // " 100", Backspace " 10", 2 " 102", Enter: field 5 = 102, on to field 1.
  Run("key End\nkey Backspace\nkey 2\nkey Enter\nshot after\nkey d\n");
  EXPECT_EQ(game_.GridParams[5], 102);
  EXPECT_TRUE(Field("after", 5, 102, false));
  EXPECT_TRUE(Field("after", 1, 101, true));
  EXPECT_TRUE(ShowsText(ShotPage("after"), 550, 350, Label(game_, 29, 19), 4, 0));
  // 101 + 102 x 29 + 19 = 3078. The shot was taken before D, so the corner number changes with the
  // entry and not on closing.
  EXPECT_EQ(Label(game_, 29, 19), "3078");
  // D keeps the values and every later label uses them.
  EXPECT_EQ(HexLabel(game_, 29, 19), "3078");
  EXPECT_TRUE(s_->LogLines().empty());
}

TEST_F(CoordinateEditorTest, EscAndMinusStartAnEntryUpMovesBack) {
  // Field 2: Esc empties, "-" starts a negative number, Up ends on field 1.
  // Field 3: "-" on the full field keeps it, Backspace and 7: "   7" -> 7.
  Run("key Down\nkey Esc\nkey -\nkey 3\nkey Up\nshot up\n"
      "key Down\nkey Down\nkey -\nkey Backspace\nkey 7\nkey Down\nkey d\n");
  EXPECT_EQ(game_.GridParams[2], -3);
  EXPECT_EQ(game_.GridParams[3], 7);
  EXPECT_TRUE(Field("up", 2, -3, false));
  EXPECT_TRUE(Field("up", 1, 101, true));
  // Label uses the final parameters, with field 3 already 7, yet matches the earlier shot because
  // column 29 is odd and takes field 4: 101 + 2900 - 57 = 2944.
  EXPECT_TRUE(ShowsText(ShotPage("up"), 550, 350, Label(game_, 29, 19), 4, 0));
}

TEST_F(CoordinateEditorTest, EmptyEntryGivesZero) {
  // Esc empties the field, and Down ends the entry and stores it.
  Run("key Esc\nkey Down\nkey d\n");
  EXPECT_EQ(game_.GridParams[1], 0);
}

TEST_F(CoordinateEditorTest, CRestoresEveryParameterAfterEdits) {
  // Fields 1, 2 and 5 are entered as 9, 8 and empty before C, so the restore must also cover
  // fields already left.
  Run("key Esc\nkey 9\nkey Down\nkey Esc\nkey 8\nkey Down\nkey End\nkey Esc\nkey Enter\nkey c\n");
  EXPECT_EQ(game_.GridParams, NumberedGame().GridParams);
  EXPECT_EQ(HexLabel(game_, 0, 0), "0101");
}

}  // namespace
}  // namespace ostrel
