// The two combat tables on screen, cell by cell, and the screen put back.
#include "view/editors/crt_table_view.h"

#include <gtest/gtest.h>

#include "support/glyph_store.h"
#include "support/script_kit.h"
#include "support/test_game.h"
#include "base/text_util.h"

namespace ostrel {
namespace {

using test::RanOut;
using test::ScriptKit;
using test::Shot;
using test::ShowsText;

// Cells of one or two codes with their blanks, and a few all blank.
std::string Cell(int k, int r) {
  // The code moves on by one with each step in k or r, so a table drawn one row or column off is
  // caught. Cell(11, 8) is entry 19 % 8 = 3, "  DR".
  static const char* const kCodes[] = {"DE  ", " AR ", "EX  ", "  DR", "AE/1", "    ", "D2 x", " -  "};
  return kCodes[(k + r) % 8];
}

Game TablesGame() {
  Game game;
  test::FillCrt(game, Cell);
  // Row 0 is not expected on screen. Rows 1 to 4 are the loss columns, and character r - 1 of a
  // row is the result for die roll r.
  game.AttackerLossTable = {"99999999", "01234567", "76543210", "11223344", "90807060"};
  return game;
}

TEST(ShowCrtTable, BothPanelsCellByCellThenTheScreenBack) {
  // The key ends the first panel and the click the second.
  ScriptKit s("shot crt\nkey a\nwait 0.5\nshot loss\nclick 5 5\n");
  // A second kit, on which nothing is drawn here, supplies the expected glyph pixels.
  ScriptKit reference("");
  Game game = TablesGame();
  ScreenState screen;
  screen.GlyphStoreHandle = test::MakeGlyphStore(s.kit);
  s.PaintPattern();
  s.kit.ShowMouse();
  const Page before = s.Screen();
  ASSERT_FALSE(RanOut([&] { ShowCrtTable(game, screen, s.kit); }));
  EXPECT_TRUE(s.Screen().px == before.px);
  EXPECT_TRUE(s.kit.MouseVisible());

  const Shot& crtShot = s.shots.at("crt");
  EXPECT_FALSE(crtShot.pointerVisible);
  const Page& crt = crtShot.page;
  EXPECT_EQ(crt.At(200, 200), 4);
  EXPECT_EQ(crt.At(632, 372), 4);
  EXPECT_EQ(crt.At(201, 201), 3);
  EXPECT_EQ(crt.At(631, 371), 3);
  // Just outside the frame the painted pattern must be untouched.
  EXPECT_EQ(crt.At(633, 300), before.At(633, 300));
  EXPECT_EQ(crt.At(400, 373), before.At(400, 373));
  EXPECT_TRUE(ShowsText(crt, 388, 204, "CRT TABLE", 4, 3));
  const char* const labels[] = {"", "1-3", "1-2", "1-1", "2-1", "3-1", "4-1",
                                "5-1", "6-1", "7-1", "8-1", "9-1"};
  for (int k = 1; k <= 11; ++k) {
    // Columns are 36 pixels apart, from 232 for k = 1 to 592 for k = 11.
    const int x = 196 + 36 * k;
    EXPECT_TRUE(ShowsText(crt, x, 222, labels[k], 4, 3));
    for (int r = 1; r <= 8; ++r) EXPECT_TRUE(ShowsText(crt, x, 224 + 16 * r, Cell(k, r), 4, 3));
  }
  for (int r = 1; r <= 8; ++r) EXPECT_TRUE(ShowsText(crt, 201, 224 + 16 * r, NumText(r), 4, 3));

  const Page& loss = s.shots.at("loss").page;
  EXPECT_EQ(loss.At(200, 200), 4);
  EXPECT_EQ(loss.At(388, 388), 4);
  EXPECT_EQ(loss.At(387, 387), 3);
  EXPECT_EQ(loss.At(389, 300), before.At(389, 300));
  EXPECT_EQ(loss.At(500, 300), before.At(500, 300));  // the first panel is gone
  EXPECT_TRUE(ShowsText(loss, 222, 204, "ATTACKER LOSS TABLE", 4, 3));
  EXPECT_TRUE(ShowsText(loss, 204, 220, " CP's 1-3 4-8 9-15 16+", 4, 3));
  for (int m = 1; m <= 4; ++m) {
    for (int r = 1; r <= 8; ++r) {
      // For m = 2 and r = 3 this is character 2 of "76543210", a 5, expected at (294, 280).
      EXPECT_TRUE(ShowsText(loss, 230 + 32 * m, 232 + 16 * r,
                            game.AttackerLossTable[m].substr(r - 1, 1), 4, 3));
    }
  }
  // The die rolls' digits (their leading blanks lie under "DIE ROLL").
  for (int r = 1; r <= 8; ++r) EXPECT_TRUE(ShowsText(loss, 220, 232 + 16 * r, std::to_string(r), 4, 3));
  // "DIE ROLL" reads upwards from (206, 332) in the glyph colour.
  const std::string dieRoll = "DIE ROLL";
  for (int i = 0; i < 8; ++i) {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Negative answers are skipped, so the ground between the strokes is not compared. Letter
        // i stands 8 x i pixels above the first, from y = 332 up to 276.
        const int want = test::TurnedPixel(reference.kit, dieRoll[i], x, y);
        if (want >= 0) {
          EXPECT_EQ(loss.At(206 + x, 332 - 8 * i + y), want);
        }
      }
    }
  }
}

TEST(ShowCrtTable, ShortLossRowsShowWhatTheyHave) {
  ScriptKit s("key a\nwait 0.5\nkey b\n");
  Game game = TablesGame();
  ScreenState screen;
  // This row has results for rolls 1 and 2 alone, so the view must not read past its end for 3 to
  // 8. The test asks that both panels finish and compares no pixels.
  game.AttackerLossTable[2] = "12";
  screen.GlyphStoreHandle = test::MakeGlyphStore(s.kit);
  ASSERT_FALSE(RanOut([&] { ShowCrtTable(game, screen, s.kit); }));
}

}  // namespace
}  // namespace ostrel
