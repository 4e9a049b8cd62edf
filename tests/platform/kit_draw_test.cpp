// The drawing primitives, checked by reading the pixels back.
#include <gtest/gtest.h>

#include "support/kit_fixture.h"

namespace ostrel {
namespace {

using test::TestKit;

// Draws on a kit with a test backend and reads the result back, either by single pixels or by
// counting a colour over the whole screen. A count shows what single pixels cannot, namely that
// nothing was drawn outside the expected shape. Tests therefore use a fresh kit or a colour not
// used before. The last tests call Poll and look at what reached the backend, since drawing on a
// page and showing it are separate steps.
int CountColour(const Kit& kit, int colour) {
  int n = 0;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) n += kit.GetPixel(x, y) == colour;
  return n;
}

TEST(KitDraw, ClipKeepsLowerBoundsAndDropsUpperBounds) {
  TestKit t;
  // The clip covers x from 10 to 29 and y from 20 to 39, which gives the 20 by 20 pixels counted
  // below.
  t.kit.SetClip(10, 20, 30, 40);
  t.kit.ClearView(7);
  EXPECT_EQ(t.kit.GetPixel(10, 20), 7);
  EXPECT_EQ(t.kit.GetPixel(29, 39), 7);
  EXPECT_EQ(t.kit.GetPixel(30, 39), 0);
  EXPECT_EQ(t.kit.GetPixel(29, 40), 0);
  EXPECT_EQ(t.kit.GetPixel(9, 20), 0);
  EXPECT_EQ(CountColour(t.kit, 7), 20 * 20);
  // One point lies on the upper bound, which is already outside, and the other just before the
  // lower bound.
  t.kit.PutPixel(30, 30, 5);
  t.kit.PutPixel(9, 30, 5);
  t.kit.FillBox(0, 0, 799, 599, 6);
  EXPECT_EQ(CountColour(t.kit, 5), 0);
  EXPECT_EQ(CountColour(t.kit, 6), 20 * 20);
}

TEST(KitDraw, ClipIsCutToTheScreen) {
  TestKit t;
  t.kit.SetClip(-50, -50, 5000, 5000);
  t.kit.ClearView(9);
  EXPECT_EQ(CountColour(t.kit, 9), kScreenW * kScreenH);
  t.kit.PutPixel(-1, 0, 1);
  t.kit.PutPixel(800, 0, 1);
  t.kit.PutPixel(0, 600, 1);
  EXPECT_EQ(CountColour(t.kit, 1), 0);
  // Reading off the screen gives -1, which no colour index can be mistaken for.
  EXPECT_EQ(t.kit.GetPixel(800, 0), -1);
  EXPECT_EQ(t.kit.GetPixel(0, -1), -1);
  t.kit.SetClip(30, 30, 10, 10);  // reversed: nothing drawable
  t.kit.ClearView(2);
  EXPECT_EQ(CountColour(t.kit, 2), 0);
}

TEST(KitDraw, BoxesIncludeBothCornersInAnyOrder) {
  const int corners[4][4] = {
      {10, 20, 13, 25}, {13, 25, 10, 20}, {13, 20, 10, 25}, {10, 25, 13, 20}};
  for (const auto& c : corners) {
    TestKit t;
    t.kit.FillBox(c[0], c[1], c[2], c[3], 4);
    // From 10 to 13 is 4 pixels and from 20 to 25 is 6, as both corners count.
    EXPECT_EQ(CountColour(t.kit, 4), 4 * 6);
    EXPECT_EQ(t.kit.GetPixel(10, 20), 4);
    EXPECT_EQ(t.kit.GetPixel(13, 25), 4);
    t.kit.FillBox(0, 0, 799, 599, 0);
    t.kit.DrawBox(c[0], c[1], c[2], c[3], 3);
    // The outline has two rows of 4 and, without the corners already counted, two columns of 4: 16
    // pixels.
    EXPECT_EQ(CountColour(t.kit, 3), 2 * 4 + 2 * 4);
    EXPECT_EQ(t.kit.GetPixel(13, 25), 3);
    EXPECT_EQ(t.kit.GetPixel(11, 22), 0);
  }
}

TEST(KitDraw, LineIncludesBothEndsAndFollowsThePattern) {
  TestKit t;
  t.kit.DrawLine(5, 5, 5, 5, 1);
  EXPECT_EQ(t.kit.GetPixel(5, 5), 1);
  t.kit.DrawLine(100, 10, 0, 10, 2);
  EXPECT_EQ(CountColour(t.kit, 2), 101);
  // 0xF0F0 rotating: four on, four off, starting at the first point.
  t.kit.DrawLine(0, 50, 31, 50, 3, 0xF0F0);
  for (int x = 0; x < 32; ++x) {
    EXPECT_EQ(t.kit.GetPixel(x, 50), (x / 4) % 2 == 0 ? 3 : 0) << x;
  }
  // A single top bit: one pixel in sixteen.
  t.kit.DrawLine(0, 60, 0, 59 + 40, 4, 0x8000);
  for (int y = 60; y < 100; ++y) {
    // Only the first of 16 steps draws, so the pixels at y 60, 76 and 92 are set.
    EXPECT_EQ(t.kit.GetPixel(0, y), (y - 60) % 16 == 0 ? 4 : 0) << y;
  }
  // A negative pattern other than -1 is a bit pattern too (0xFF00).
  t.kit.DrawLine(0, 70, 31, 70, 5, int16_t(0xFF00));
  for (int x = 0; x < 32; ++x) {
    EXPECT_EQ(t.kit.GetPixel(x, 70), (x / 8) % 2 == 0 ? 5 : 0) << x;
  }
}

TEST(KitDraw, DiagonalLineAndCircle) {
  TestKit t;
  t.kit.DrawLine(0, 0, 9, 9, 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(t.kit.GetPixel(i, i), 1);
  // Ten pixels in all means that the diagonal has no doubled steps beside it.
  EXPECT_EQ(CountColour(t.kit, 1), 10);
  t.kit.DrawCircle(400, 300, 10, 2);
  EXPECT_EQ(t.kit.GetPixel(410, 300), 2);
  EXPECT_EQ(t.kit.GetPixel(390, 300), 2);
  EXPECT_EQ(t.kit.GetPixel(400, 310), 2);
  EXPECT_EQ(t.kit.GetPixel(400, 290), 2);
  EXPECT_EQ(t.kit.GetPixel(400, 300), 0);
  EXPECT_EQ(t.kit.GetPixel(411, 300), 0);
  t.kit.DrawCircle(0, 0, 5, 3);  // partly off screen: cut, no crash
  EXPECT_EQ(t.kit.GetPixel(5, 0), 3);
}

TEST(KitDraw, ExtremeCoordinatesAreCutQuickly) {
  TestKit t;
  // The smallest int is written as a difference because 2147483648 itself does not fit an int.
  const int big = 2147483647, small = -2147483647 - 1;
  // The line spans about four thousand million steps, so it has to be cut to the screen before it
  // is walked, not pixel by pixel.
  t.kit.DrawLine(small, 300, big, 300, 1);
  EXPECT_EQ(t.kit.GetPixel(0, 300), 1);
  EXPECT_EQ(t.kit.GetPixel(799, 300), 1);
  t.kit.DrawCircle(big, big, big, 2);
  t.kit.DrawText(big - 3, 10, "abc", 3, 4);
  t.kit.DrawText(10, big - 3, "abc", 3, 4);
  t.kit.DrawText(small, small, "abc", 3, 4);
  t.kit.FillBox(small, small, big, big, 5);
  EXPECT_EQ(t.kit.GetPixel(799, 599), 5);
  Image img = t.kit.GetImage(small, small, big, big);  // absurd: refused
  EXPECT_EQ(img.w, 0);
  img = t.kit.GetImage(0, 0, 9, 9);
  t.kit.PutImage(big - 5, big - 5, img);
  t.kit.PutImage(small, small, img);
  const int h = t.kit.XmsAlloc(1000);
  // 65536 times 65536 is 2 to the power of 32, which becomes 0 in 32 bits; a size worked out that
  // way would look small enough.
  t.kit.SpriteCells(65536, 65536, h);
  t.kit.StoreSprite(big - 1, 0, h, big);
  t.kit.PutSprite(0, 0, h, big);
  t.kit.StoreRect(small, small, big, big, h);
  // The box filled the screen with 5 earlier, so this shows that the calls since then left the
  // corner pixel as it was.
  EXPECT_EQ(t.kit.GetPixel(0, 0), 5);
  EXPECT_EQ(t.kit.PageAt(7).px.size(), t.kit.PageAt(1).px.size());
}

TEST(KitDraw, TextCellsPerFont) {
  const struct {
    int font, height;
  } cases[] = {{0, 8}, {1, 16}, {2, 14}};
  for (const auto& c : cases) {
    TestKit t;
    t.kit.SelectFont(c.font);
    t.kit.FillBox(0, 0, 100, 100, 9);
    t.kit.DrawText(10, 10, "  ", 1, 2);  // blanks: background only
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        // Two blanks of 8 pixels each cover x from 10 to 25, and the height is that of the chosen
        // font.
        const bool in = x >= 10 && x < 26 && y >= 10 && y < 10 + c.height;
        EXPECT_EQ(t.kit.GetPixel(x, y), in ? 2 : 9) << c.font << " " << x << "," << y;
      }
    // A full block glyph (219 in the PC code pages) fills its cell.
    t.kit.DrawText(40, 40, "\xdb", 5, -1);
    EXPECT_EQ(t.kit.GetPixel(40, 40), 5);
    EXPECT_EQ(t.kit.GetPixel(47, 40 + c.height - 1), 5);
    EXPECT_EQ(t.kit.GetPixel(48, 40), 9);
    EXPECT_EQ(t.kit.GetPixel(40, 40 + c.height), 9);
  }
}

TEST(KitDraw, TransparentTextKeepsTheBackground) {
  TestKit t;
  t.kit.FillBox(0, 0, 50, 50, 9);
  t.kit.DrawText(0, 0, "A", 1, -1);
  int ink = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) {
      const int p = t.kit.GetPixel(x, y);
      EXPECT_TRUE(p == 1 || p == 9);
      ink += p == 1;
    }
  // Without this a glyph that draws nothing would pass, since the loop above accepts bare
  // background.
  EXPECT_GT(ink, 10);
  EXPECT_EQ(t.kit.GetPixel(8, 0), 9);
}

// Text matches the font's bits pixel for pixel wherever the clip or the
// screen's edge cuts a glyph, over its background or in it. The font's
// glyph rows take every pattern of bits.
TEST(KitDraw, TextFollowsTheFontBitsWhereverItIsCut) {
  Font font;
  font.height = 14;
  font.bits.resize(256 * 14);
  // The bytes wrap at 256: entry 15, the second row of glyph 1, is 15 * 37 + 11 = 566, stored as
  // 54.
  for (size_t i = 0; i < font.bits.size(); ++i) font.bits[i] = uint8_t(i * 37 + i / 14 * 11);
  std::string text;
  for (int c = 0; c < 256; ++c) text += static_cast<char>(c);
  // In the second case the text starts at x 57 and y 93 under a clip from 60 and 100, so glyph 0
  // loses 3 columns and 7 rows. On the right 203 - 57 = 146 pixels remain, which is 18 glyphs and
  // 2 columns of the next.
  const struct Case {
    int clipX1, clipY1, clipX2, clipY2;
    int x, y, bg;
  } cases[] = {
      {0, 0, kScreenW, kScreenH, 3, 5, 4},          // whole glyphs
      {60, 100, 203, 140, 57, 93, 4},               // cut on the left, top and right
      {60, 100, 203, 140, 61, 133, -1},             // cut at the bottom, transparent
      {0, 0, kScreenW, kScreenH, -13, -6, 6},       // off the screen's top left
      {0, 0, kScreenW, kScreenH, 797 - 8 * 255, 590, -1},  // off its bottom right
  };
  for (const Case& c : cases) {
    TestKit t;
    t.kit.SetFont(2, font);
    t.kit.SelectFont(2);
    // Every third column gets a colour, so that text drawn over it, or a background wrongly wiped,
    // shows up. This runs before the clip is set and covers the whole screen.
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; x += 3) t.kit.PutPixel(x, y, (x + 7 * y) % 251);
    const Page before = t.kit.PageAt(t.kit.DrawPage());
    Page want = before;
    for (int i = 0; i < 256; ++i)
      for (int row = 0; row < font.height; ++row)
        for (int col = 0; col < 8; ++col) {
          const int px = c.x + 8 * i + col, py = c.y + row;
          // Works out the clip pixel by pixel, with the upper bounds outside. As each clip lies
          // within the screen, this also keeps the index into the page in range.
          if (px < c.clipX1 || px >= c.clipX2 || py < c.clipY1 || py >= c.clipY2) continue;
          // The character code goes through unsigned char, since codes from 128 up could otherwise
          // turn negative.
          const bool set = font.Pixel(static_cast<unsigned char>(i), col, row);
          if (set || c.bg >= 0) want.px[size_t(py * kScreenW + px)] = uint8_t(set ? 1 : c.bg);
        }
    t.kit.SetClip(c.clipX1, c.clipY1, c.clipX2, c.clipY2);
    t.kit.DrawText(c.x, c.y, text, 1, c.bg);
    const Page& got = t.kit.PageAt(t.kit.DrawPage());
    for (size_t i = 0; i < got.px.size(); ++i) {
      // Stops at the first wrong pixel; a page has 480000 of them, and each could print its own
      // message.
      ASSERT_EQ(int(got.px[i]), int(want.px[i]))
          << "text at (" << c.x << ", " << c.y << "): pixel (" << i % kScreenW << ", "
          << i / kScreenW << ")";
    }
  }
}

TEST(KitDraw, PagesAreSeparateAndPresentShowsTheShownPage) {
  TestKit t;
  t.kit.Poll();
  // Counted after a first Poll, so that whatever the new kit had to show is already out of the
  // way.
  const int presents = t.backend.presents;
  t.kit.SetDrawPage(1);
  t.kit.FillBox(0, 0, 9, 9, 8);  // hidden page: nothing to show
  t.kit.Poll();
  EXPECT_EQ(t.backend.presents, presents);
  t.kit.SetDrawPage(0);
  EXPECT_EQ(t.kit.GetPixel(0, 0), 0);
  t.kit.ShowPage(1);
  t.kit.Poll();
  EXPECT_EQ(t.backend.presents, presents + 1);
  EXPECT_EQ(t.backend.lastPage.At(0, 0), 8);
  t.kit.Poll();
  EXPECT_EQ(t.backend.presents, presents + 1);  // nothing changed
  t.kit.SetPaletteEntry(8, 63, 70, -3);
  // Palette parts are held within 0 to 63, so 70 becomes 63 and -3 becomes 0.
  EXPECT_EQ(t.kit.PaletteEntry(8), (Rgb{63, 63, 0}));
  t.kit.Poll();
  // A changed palette entry alone is enough for a new present, though no pixel was drawn.
  EXPECT_EQ(t.backend.presents, presents + 2);
  EXPECT_EQ(t.backend.lastPalette[8], (Rgb{63, 63, 0}));
}

TEST(KitDraw, CursorIsNeverDrawnIntoThePage) {
  TestKit t;
  t.kit.ShowMouse();
  t.kit.SetMousePos(100, 120);
  t.kit.Poll();
  EXPECT_TRUE(t.backend.lastCursor.visible);
  EXPECT_EQ(t.backend.lastCursor.x, 100);
  EXPECT_EQ(t.backend.lastCursor.y, 120);
  // The backend receives the cursor beside the page, so the pixel under it keeps its colour 0.
  EXPECT_EQ(t.backend.lastPage.At(100, 120), 0);
  t.kit.HideMouse();
  t.kit.Poll();
  EXPECT_FALSE(t.backend.lastCursor.visible);
}

}  // namespace
}  // namespace ostrel
