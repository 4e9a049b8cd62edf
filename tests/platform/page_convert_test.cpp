// The page as the window's texture (ARGB) and the page's canvas (bytes R, G,
// B, A) take it: the 6-bit components widened to the full 8 bits.
#include "platform/page_convert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace ostrel {
namespace {

TEST(PageConvert, ComponentsWidenToTheFullRangeInEitherOrder) {
  Palette pal{};
  pal[1] = Rgb{63, 0, 32};
  pal[2] = Rgb{63, 63, 63};
  const ArgbTable argb = MakeArgbTable(pal), rgba = MakeRgbaTable(pal);
  EXPECT_EQ(argb[0], 0xFF000000u);
  EXPECT_EQ(argb[1], 0xFFFF0082u);
  EXPECT_EQ(argb[2], 0xFFFFFFFFu);
  Page page;
  page.px[0] = 1;
  page.px[kScreenW] = 2;  // the second row
  std::vector<uint8_t> canvas(size_t(kScreenW) * kScreenH * 4);
  ConvertPage(page, rgba, canvas.data(), kScreenW * 4);
  EXPECT_EQ(std::vector<uint8_t>(canvas.begin(), canvas.begin() + 4),
            (std::vector<uint8_t>{0xFF, 0x00, 0x82, 0xFF}));
  EXPECT_EQ(canvas[size_t(kScreenW) * 4], 0xFF);
  EXPECT_EQ(canvas[4 + 3], 0xFF);  // entry 0: opaque black
  EXPECT_EQ(canvas[4], 0x00);
}

TEST(PageConvert, AShownPictureIsTheSameOnlyInPageAndPalette) {
  ShownPicture shown;
  Page page;
  Palette pal{};
  EXPECT_FALSE(shown.Same(page, pal));  // nothing shown yet
  shown.Keep(page, pal);
  EXPECT_TRUE(shown.Same(page, pal));
  page.px[123] = 7;
  EXPECT_FALSE(shown.Same(page, pal));
  shown.Keep(page, pal);
  pal[7] = Rgb{1, 2, 3};
  EXPECT_FALSE(shown.Same(page, pal));
}

}  // namespace
}  // namespace ostrel
