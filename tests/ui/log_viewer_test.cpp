// The game log panel: where it opens, how it scrolls, and the screen it
// puts back.
#include "ui/log_viewer.h"

#include <gtest/gtest.h>

#include "base/key_codes.h"
#include "base/text_util.h"
#include "support/script_kit.h"

namespace ostrel {
namespace {

using test::RanOut;
using test::ScriptKit;
using test::ShowsText;

// Counts from 1, so the line at index 35 reads "entry 36"; the panel tests below depend on that
// shift.
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("entry " + std::to_string(i));
  return lines;
}

TEST(LogViewTop, KeysAndWheelWithinTheText) {
  // 60 lines: the last page starts at 35.
  const struct {
    // A page is 25 lines, so PgUp from 35 gives 10. A wheel notch is three lines, positive towards
    // the start: 35 with 1 gives 32, and 10 with -2 gives 16. Results are held between 0 and 35.
    int top, key, wheel, want;
  } cases[] = {
      {35, kKeyHome, 0, 0},   {0, kKeyEnd, 0, 35},    {10, kKeyPgDn, 0, 35},
      {35, kKeyPgUp, 0, 10},  {5, kKeyPgUp, 0, 0},    {10, kKeyDown, 0, 11},
      {35, kKeyDown, 0, 35},  {0, kKeyUp, 0, 0},      {10, kKeyUp, 0, 9},
      {35, 0, 1, 32},         {35, 0, -1, 35},        {10, 0, -2, 16},
      {2, 0, 5, 0},           {20, 'x', 0, 20},       {20, kNoKey, 0, 20},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LogViewTop(60, c.top, c.key, c.wheel), c.want) << c.top << " " << c.key << " " << c.wheel;
  // Here 10 - 25 would be -15, so the last top has to be held at 0.
  EXPECT_EQ(LogViewTop(10, 0, kKeyEnd), 0);  // a short log never scrolls
  EXPECT_EQ(LogViewTop(10, 0, 0, -3), 0);
  EXPECT_EQ(LogViewTop(0, 0, kKeyPgDn), 0);
}

TEST(LogViewerPanel, OpensAtTheNewestScrollsAndPutsTheScreenBack) {
  // The top line moves from 35 to 10 by PgUp, to 13 by the wheel and to 0 by Home, so the shots
  // begin with entries 36, 11, 14 and 1. Esc must come last, as it ends the LogViewer call.
  ScriptKit s("shot open\nkey PgUp\nshot up\nwheel -1\nshot wheel\nkey Home\nshot home\nkey Esc\n");
  s.PaintPattern();
  const Page before = s.Screen();
  ASSERT_FALSE(RanOut([&] { LogViewer(s.kit, "Game log", Numbered(60)); }));
  EXPECT_TRUE(s.Screen().px == before.px);
  const Page& open = s.shots.at("open").page;
  // The title is centred over 80 cells of 8 pixels: its 8 letters leave 72 cells, and half of
  // each, 4 pixels, goes to the left, giving x = 343.
  EXPECT_TRUE(ShowsText(open, 55 + 4 * (80 - 8), 55, "Game log", 3, 4));
  EXPECT_TRUE(ShowsText(open, 55, 71, FitWidth("entry 36", 80), 0, 4));
  // The 25th and last row of the page, 24 rows of 16 pixels below the first.
  EXPECT_TRUE(ShowsText(open, 55, 71 + 16 * 24, FitWidth("entry 60", 80), 0, 4));
  EXPECT_TRUE(ShowsText(s.shots.at("up").page, 55, 71, FitWidth("entry 11", 80), 0, 4));
  EXPECT_TRUE(ShowsText(s.shots.at("wheel").page, 55, 71, FitWidth("entry 14", 80), 0, 4));
  EXPECT_TRUE(ShowsText(s.shots.at("home").page, 55, 71, FitWidth("entry 1", 80), 0, 4));
}

TEST(LogViewerPanel, ARightClickClosesItAsEscDoes) {
  // Both clicks land on the same spot, so only the button can make the difference. The shot
  // between them catches the panel still open.
  ScriptKit s("wait 0.1\nclick 300 300 left\nshot still\nclick 300 300 right\n");
  s.PaintPattern();
  const Page before = s.Screen();
  ASSERT_FALSE(RanOut([&] { LogViewer(s.kit, "Game log", Numbered(3)); }));
  EXPECT_TRUE(s.Screen().px == before.px);
  EXPECT_FALSE(s.shots.at("still").page.px == before.px);  // a left click does not close it
}

TEST(LogViewerPanel, AnEmptyLogSaysSo) {
  ScriptKit s("shot open\nkey Esc\n");
  ASSERT_FALSE(RanOut([&] { LogViewer(s.kit, "Game log", {}); }));
  EXPECT_TRUE(ShowsText(s.shots.at("open").page, 55, 71, FitWidth("Nothing has happened yet.", 80), 0, 4));
}

}  // namespace
}  // namespace ostrel
