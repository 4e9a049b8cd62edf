// Images, the colour key, screen stores and sprite cells.
#include <gtest/gtest.h>

#include "support/kit_fixture.h"

namespace ostrel {
namespace {

using test::TestKit;

// Neighbouring pixels get different values, so a copy shifted by one pixel no longer matches.
// Pixel (10, 10) holds 70 + 30 = 100 and (20, 30) holds 140 + 90 = 230.
void Pattern(Kit& kit) {
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) kit.PutPixel(x, y, (x * 7 + y * 3) & 255);
}

TEST(KitStore, ImageRoundTripAndColourKey) {
  TestKit t;
  Pattern(t.kit);
  Image img = t.kit.GetImage(20, 30, 10, 10);  // corners in any order
  ASSERT_EQ(img.w, 11);
  ASSERT_EQ(img.h, 21);
  EXPECT_EQ(img.At(0, 0), t.kit.GetPixel(10, 10));
  EXPECT_EQ(img.At(10, 20), t.kit.GetPixel(20, 30));
  t.kit.FillBox(0, 0, 799, 599, 1);
  // The first pixel, 100 until now, takes the key's value. The other two pixels checked hold 107
  // and 230, so the key cannot hide them.
  img.px[0] = 200;
  t.kit.SetColourKey(200);
  t.kit.PutImage(100, 100, img);
  EXPECT_EQ(t.kit.GetPixel(100, 100), 1);  // key colour skipped
  EXPECT_EQ(t.kit.GetPixel(101, 100), img.At(1, 0));
  EXPECT_EQ(t.kit.GetPixel(110, 120), img.At(10, 20));
  EXPECT_EQ(t.kit.GetPixel(111, 120), 1);
  // -1 turns the key off, so the same image now draws its 200.
  t.kit.SetColourKey(-1);
  t.kit.PutImage(100, 100, img);
  EXPECT_EQ(t.kit.GetPixel(100, 100), 200);
}

TEST(KitStore, ImageOffTheScreenReadsZeroAndPutIsClipped) {
  TestKit t;
  t.kit.FillBox(0, 0, 799, 599, 5);
  // Both corners belong to the image, so -2 to 1 is four columns, and image pixel (2, 2) is screen
  // pixel (0, 0).
  Image img = t.kit.GetImage(-2, -2, 1, 1);
  ASSERT_EQ(img.w, 4);
  EXPECT_EQ(img.At(0, 0), 0);
  EXPECT_EQ(img.At(2, 2), 5);
  Image big = t.kit.GetImage(0, 0, 199, 199);
  t.kit.FillBox(0, 0, 799, 599, 0);
  t.kit.PutImage(700, 550, big);  // runs past the screen edge
  EXPECT_EQ(t.kit.GetPixel(799, 599), 5);
  EXPECT_EQ(t.kit.GetPixel(699, 599), 0);
  t.kit.FillBox(0, 0, 799, 599, 0);
  t.kit.SetClip(0, 0, 750, 600);
  t.kit.PutImage(700, 550, big);
  EXPECT_EQ(t.kit.GetPixel(749, 599), 5);
  EXPECT_EQ(t.kit.GetPixel(750, 599), 0);
}

TEST(KitStore, WholeScreenStoreAndRestore) {
  TestKit t;
  Pattern(t.kit);
  const Page before = t.kit.PageAt(0);
  // One byte for each of the 800 x 600 pixels. The corner 800, 600 given below lies one past the
  // last pixel, and 801 x 601 would not fit.
  const int h = t.kit.XmsAlloc(480000);
  ASSERT_NE(h, 0);
  t.kit.StoreRect(0, 0, 800, 600, h);  // the whole screen, cut to it
  t.kit.FillBox(0, 0, 799, 599, 3);
  t.kit.RestoreRect(0, 0, h);
  EXPECT_EQ(t.kit.PageAt(0).px, before.px);
  t.kit.XmsFree(h);
  t.kit.FillBox(0, 0, 799, 599, 3);
  t.kit.RestoreRect(0, 0, h);  // freed: nothing happens
  EXPECT_EQ(t.kit.GetPixel(5, 5), 3);
}

TEST(KitStore, RestoreIsCutByTheClipAndSmallBlocksRefuse) {
  TestKit t;
  t.kit.FillBox(10, 10, 19, 19, 6);
  const int h = t.kit.XmsAlloc(100);
  t.kit.StoreRect(19, 19, 10, 10, h);
  // Of the stored columns 100 to 109 only 100 to 104 may now be drawn.
  t.kit.SetClip(0, 0, 105, 800);
  t.kit.RestoreRect(100, 100, h);
  EXPECT_EQ(t.kit.GetPixel(100, 100), 6);
  EXPECT_EQ(t.kit.GetPixel(104, 109), 6);
  EXPECT_EQ(t.kit.GetPixel(105, 100), 0);
  // A whole screen does not fit in a 1 KB block: the block keeps its rectangle.
  t.kit.SetClip(0, 0, 800, 600);
  t.kit.StoreRect(0, 0, 800, 600, h);
  t.kit.RestoreRect(200, 200, h);
  EXPECT_EQ(t.kit.GetPixel(209, 209), 6);
  EXPECT_EQ(t.kit.GetPixel(210, 210), 0);
  EXPECT_EQ(t.kit.XmsAlloc(-1), 0);
}

TEST(KitStore, SpriteCellsAreNumberedFromOne) {
  TestKit t;
  t.kit.FillBox(0, 0, 3, 3, 1);
  t.kit.FillBox(4, 0, 7, 3, 2);
  t.kit.PutPixel(5, 1, 9);
  // Two cells of 4 x 4 pixels, one byte each. SpriteCells must set that size first, because
  // StoreSprite is given only a corner and a number.
  const int h = t.kit.XmsAlloc(2 * 16);
  t.kit.SpriteCells(4, 4, h);
  t.kit.StoreSprite(0, 0, h, 1);
  t.kit.StoreSprite(4, 0, h, 2);
  t.kit.StoreSprite(0, 0, h, 500);  // beyond the block: ignored
  // The single 9 at (5, 1) is pixel (1, 1) of cell 2, so (101, 101) must keep the background.
  t.kit.SetColourKey(9);
  t.kit.PutSprite(100, 100, h, 2);
  t.kit.PutSprite(200, 100, h, 1);
  t.kit.PutSprite(300, 100, h, 0);  // no cell 0
  EXPECT_EQ(t.kit.GetPixel(100, 100), 2);
  EXPECT_EQ(t.kit.GetPixel(101, 101), 0);  // key colour skipped
  EXPECT_EQ(t.kit.GetPixel(103, 103), 2);
  EXPECT_EQ(t.kit.GetPixel(104, 103), 0);
  EXPECT_EQ(t.kit.GetPixel(203, 103), 1);
  EXPECT_EQ(t.kit.GetPixel(300, 100), 0);
}

TEST(KitInput, KeysButtonsAndBeep) {
  TestKit t;
  // The hook refills an empty key queue, so it is removed before the second TakeKey, which must
  // find nothing after the flush. The button is a state and stays down without the hook.
  t.backend.onPump = [](InputState& in) {
    if (in.keys.empty()) in.keys.push_back({'a', 30});
    in.buttons = 1;
  };
  EXPECT_TRUE(t.kit.TakeKey().has_value());
  t.kit.FlushKeys();
  t.backend.onPump = nullptr;
  EXPECT_FALSE(t.kit.TakeKey().has_value());
  EXPECT_EQ(t.kit.MouseButtons(), 1);
  t.kit.Beep();
  EXPECT_EQ(t.backend.beeps, 1);
}

}  // namespace
}  // namespace ostrel
