// The help text's display list, the viewer's keys, and the panel on screen.
#include "ui/help_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/script_kit.h"
#include "base/key_codes.h"
#include "base/text_util.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::RanOut;
using test::ScriptKit;
using test::Shot;
using test::ShowsText;

using Lines = std::vector<std::string>;

// n lines "line 1" .. "line n".
Lines Numbered(int n) {
  Lines lines;
  for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

TEST(HelpText, WithoutTopicsTheTextStartsAtThree) {
  const HelpText t = BuildHelpText({"first", "second"});
  EXPECT_EQ(t.topics, 0);
  EXPECT_EQ(t.entries, (Lines{"", "", "", "first", "second"}));
  EXPECT_EQ(t.Last(), 4);
  EXPECT_FALSE(t.tooLong);
}

TEST(HelpText, TopicsTwiceContentsAndInPlace) {
  const HelpText t = BuildHelpText({"*Intro", "text", "", "*Rules", "more"});
  EXPECT_EQ(t.topics, 2);
  EXPECT_EQ(t.entries,
            (Lines{"", "*Intro", "*Rules", "", "", "*Intro", "text", "", "*Rules", "more"}));
}

TEST(HelpText, LaterTopicsOverwriteTheThirtyFifth) {
  Lines lines;
  for (int i = 1; i <= 40; ++i) lines.push_back("*Topic " + std::to_string(i));
  const HelpText t = BuildHelpText(lines);
  EXPECT_EQ(t.topics, 35);
  EXPECT_EQ(t.entries[34], "*Topic 34");
  EXPECT_EQ(t.entries[35], "*Topic 40");
  EXPECT_EQ(t.entries[36], "");
  EXPECT_EQ(t.entries[37], "");
  EXPECT_EQ(t.entries[38], "*Topic 1");
  EXPECT_EQ(t.Last(), 37 + 40);
}

TEST(HelpText, WrappingAtTheFirstBlankFromSixty) {
  const std::string l59(59, 'a');
  const std::string l60(60, 'b');
  const std::string blankAt60 = std::string(59, 'c') + " ";
  // Blanks at 10, 65 and 130 (1-based): cut at 65, then at the first blank
  // at or after 65 + 60 = 125; pieces lose their leading blanks.
  std::string longLine(140, 'x');
  longLine[9] = ' ';
  longLine[64] = ' ';
  longLine[65] = ' ';
  longLine[129] = ' ';
  std::string header(81, 'h');  // a topic header is never wrapped
  header[0] = '*';
  header += " end";
  const HelpText t = BuildHelpText({l59, l60, blankAt60, longLine, header});
  ASSERT_EQ(t.topics, 1);
  const Lines text(t.entries.begin() + 4, t.entries.end());
  EXPECT_EQ(text, (Lines{l59, l60, std::string(59, 'c'), longLine.substr(0, 64),
                         longLine.substr(66, 63), longLine.substr(130), header}));
}

TEST(HelpText, TheLastPieceKeepsItsBlanks) {
  std::string line = std::string(60, 'a') + " " + "  tail";
  const HelpText t = BuildHelpText({line});
  EXPECT_EQ(Lines(t.entries.begin() + 3, t.entries.end()),
            (Lines{std::string(60, 'a'), "  tail"}));
}

TEST(HelpText, FourHundredEntriesAtMost) {
  EXPECT_FALSE(BuildHelpText(Numbered(398)).tooLong);
  EXPECT_EQ(BuildHelpText(Numbered(398)).Last(), 400);
  const HelpText over = BuildHelpText(Numbered(500));
  EXPECT_TRUE(over.tooLong);
  EXPECT_EQ(over.Last(), 400);
  EXPECT_EQ(over.entries[400], "line 398");
  // Wrapped pieces count too.
  Lines lines = Numbered(397);
  lines.push_back(std::string(60, 'a') + " " + std::string(10, 'b'));
  const HelpText cut = BuildHelpText(lines);
  EXPECT_TRUE(cut.tooLong);
  EXPECT_EQ(cut.entries[400], std::string(60, 'a'));
}

HelpView Press(const HelpText& t, std::initializer_list<int> keys, HelpView v = {}) {
  for (int k : keys) HelpKey(t, v, k);
  return v;
}

TEST(HelpKeys, HomeEndAndPagesOnALongText) {
  const HelpText t = BuildHelpText(Numbered(97));  // last entry 99
  EXPECT_EQ(Press(t, {kKeyPgDn}).top, 25);
  EXPECT_EQ(Press(t, {kKeyPgDn}).cursor, 25);
  // The last page shows the last 25 entries, 75..99.
  const HelpView end = Press(t, {kKeyEnd});
  EXPECT_EQ(end.top, 75);
  EXPECT_EQ(end.cursor, 75);
  const HelpView pastEnd = Press(t, {kKeyPgDn, kKeyPgDn, kKeyPgDn, kKeyPgDn});
  EXPECT_EQ(pastEnd.top, 75);
  EXPECT_EQ(pastEnd.cursor, 100);  // below the text: Down brings it back
  EXPECT_EQ(Press(t, {kKeyDown}, pastEnd).cursor, 99);
  const HelpView home = Press(t, {kKeyHome}, end);
  EXPECT_EQ(home.top, 0);
  EXPECT_EQ(home.cursor, 0);
  const HelpView up = Press(t, {kKeyPgUp}, HelpView{30, 40});
  EXPECT_EQ(up.top, 5);
  EXPECT_EQ(up.cursor, 5);
  const HelpView top = Press(t, {kKeyPgUp}, HelpView{10, 12});
  EXPECT_EQ(top.top, 0);
  EXPECT_EQ(top.cursor, -15);
}

TEST(HelpKeys, UpAndDownScrollByOneAtTheEdges) {
  const HelpText t = BuildHelpText(Numbered(97));
  HelpView v = Press(t, {kKeyDown, kKeyDown});
  EXPECT_EQ(v.cursor, 2);
  EXPECT_EQ(v.top, 0);
  v = HelpView{0, 24};
  HelpKey(t, v, kKeyDown);
  EXPECT_EQ(v.cursor, 25);
  EXPECT_EQ(v.top, 1);
  HelpKey(t, v, kKeyUp);
  EXPECT_EQ(v.top, 1);
  v = HelpView{5, 5};
  HelpKey(t, v, kKeyUp);
  EXPECT_EQ(v.top, 4);
  EXPECT_EQ(v.cursor, 4);
  v = HelpView{0, 0};
  HelpKey(t, v, kKeyUp);
  EXPECT_EQ(v.cursor, 0);
  v = HelpView{75, 99};
  HelpKey(t, v, kKeyDown);
  EXPECT_EQ(v.cursor, 99);
  EXPECT_EQ(v.top, 75);
}

TEST(HelpKeys, EndOnAShortTextLeavesTheCursorOffTheRows) {
  const HelpText t = BuildHelpText(Numbered(10));  // last entry 12
  HelpView v = Press(t, {kKeyDown, kKeyEnd});
  EXPECT_EQ(v.top, 0);
  EXPECT_LT(v.cursor, 0);
  HelpKey(t, v, kKeyUp);
  EXPECT_EQ(v.cursor, 0);
  EXPECT_EQ(Press(t, {kKeyPgDn}).top, 0);
}

TEST(HelpKeys, EnterJumpsToTheTopicByNineCharacters) {
  Lines lines = Numbered(60);
  lines.insert(lines.begin() + 5, "*Movement rules");
  lines.insert(lines.begin() + 40, "*Combat rules");
  lines.push_back("*Combat rules, more");  // the same 9 characters: the first one wins
  lines.push_back("last");
  const HelpText t = BuildHelpText(lines);
  ASSERT_EQ(t.topics, 3);  // contents 1..3, the text from 6
  HelpView v = Press(t, {kKeyDown, kKeyEnter});
  EXPECT_EQ(v.top, 6 + 5);
  EXPECT_EQ(v.cursor, 6 + 5);
  v = Press(t, {kKeyDown, kKeyDown, kKeyEnter});
  EXPECT_EQ(v.cursor, 6 + 40);
  // The last topic: the first text line with its first 9 characters.
  v = Press(t, {kKeyDown, kKeyDown, kKeyDown, kKeyEnter});
  EXPECT_EQ(v.cursor, 6 + 40);
  // An empty row, a text line, and an unknown key change nothing.
  EXPECT_EQ(Press(t, {kKeyEnter}).cursor, 0);
  EXPECT_EQ(Press(t, {kKeyEnter}, HelpView{0, 4}).cursor, 4);
  EXPECT_EQ(Press(t, {kKeyEnter}, HelpView{0, 8}).cursor, 8);
  EXPECT_EQ(Press(t, {'X', kKeyLeft, kKeyF1}, HelpView{3, 7}).cursor, 7);
  EXPECT_EQ(Press(t, {'X'}, HelpView{3, 7}).top, 3);
}

TEST(HelpKeys, EnterNearTheEndKeepsTheLastPage) {
  Lines lines = Numbered(60);
  lines.push_back("*Late topic");
  lines.push_back("end");
  const HelpText t = BuildHelpText(lines);  // contents 1, text 4..65
  const HelpView v = Press(t, {kKeyDown, kKeyEnter});
  EXPECT_EQ(v.cursor, 4 + 60);
  EXPECT_EQ(v.top, t.Last() - 24);
}

// The viewer itself, on a file in a folder of its own.
class HelpPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    fs::current_path(test::FreshFolder("help"));
  }
  void TearDown() override { fs::current_path(home_); }
  static void Write(const Lines& lines) {
    std::ofstream out("ostrelhp.txt", std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  fs::path home_;
};

TEST_F(HelpPanel, MissingFileSaysSoAndShowsNothing) {
  ScriptKit s("key Esc\n");
  s.PaintPattern();
  const Page before = s.Screen();
  ASSERT_FALSE(RanOut([&] { HelpViewer(s.kit, "ostrelhp.txt"); }));
  EXPECT_EQ(s.LogLines(), Lines{"message: ostrelhp.txt not found"});
  EXPECT_TRUE(s.Screen().px == before.px);
  EXPECT_LT(s.backend.StepsDone(), 2u);
}

TEST_F(HelpPanel, PanelRowsCursorAndClose) {
  // Entries: "", "*Start", "", "", "*Start", "Move the units.", "line 1".. "line 30";
  // W = 15 ("Move the units.").
  Lines lines{"*Start", "Move the units."};
  for (const auto& l : Numbered(30)) lines.push_back(l);
  Write(lines);
  ScriptKit s("shot open\nkey Down\nshot down\nkey Enter\nshot jump\nkey PgDn\nshot page\nkey Esc\n");
  s.PaintPattern();
  const Page before = s.Screen();
  ASSERT_FALSE(RanOut([&] { HelpViewer(s.kit, "ostrelhp.txt"); }));
  EXPECT_TRUE(s.Screen().px == before.px);
  EXPECT_TRUE(s.kit.MouseVisible());

  const int right = 60 + 8 * 15;
  const Shot& open = s.shots.at("open");
  EXPECT_TRUE(open.pointerVisible);  // for the clicks on the contents
  const Page& p = open.page;
  EXPECT_EQ(p.At(49, 49), 3);
  EXPECT_EQ(p.At(50, 50), 3);
  EXPECT_EQ(p.At(51, 51), 4);
  EXPECT_EQ(p.At(right, 492), 3);
  EXPECT_EQ(p.At(right + 1, 493), 3);
  EXPECT_EQ(p.At(right - 1, 491), 4);
  EXPECT_EQ(p.At(right + 2, 300), before.At(right + 2, 300));
  // The file name centred: 55 + 4 (15 - 12) = 67.
  EXPECT_TRUE(ShowsText(p, 67, 55, "ostrelhp.txt", 3, 4));
  // The footer is wider than the panel: 55 + 4 (15 - 49) = -81, cut at the edge.
  EXPECT_TRUE(ShowsText(p, -81, 476, "Use the PgUp, PgDn, Home, End, Esc, or Arrow keys", 3, 4));
  EXPECT_TRUE(ShowsText(p, 55, 71, FitWidth("", 15), 4, 3));  // the cursor row
  EXPECT_TRUE(ShowsText(p, 55, 87, FitWidth("*Start", 15), 0, 4));
  EXPECT_TRUE(ShowsText(p, 55, 71 + 16 * 5, FitWidth("Move the units.", 15), 0, 4));
  EXPECT_TRUE(ShowsText(p, 55, 71 + 16 * 24, FitWidth("line 19", 15), 0, 4));

  const Page& down = s.shots.at("down").page;
  EXPECT_TRUE(ShowsText(down, 55, 71, FitWidth("", 15), 0, 4));
  EXPECT_TRUE(ShowsText(down, 55, 87, FitWidth("*Start", 15), 4, 3));

  // Enter on the topic: t = c = 4, the header in place on the top row.
  const Page& jump = s.shots.at("jump").page;
  EXPECT_TRUE(ShowsText(jump, 55, 71, FitWidth("*Start", 15), 4, 3));
  EXPECT_TRUE(ShowsText(jump, 55, 87, FitWidth("Move the units.", 15), 0, 4));

  // PgDn: t = 29, clamped to the last page 11..35; the cursor on entry 29.
  const Page& page = s.shots.at("page").page;
  EXPECT_TRUE(ShowsText(page, 55, 71, FitWidth("line 6", 15), 0, 4));
  EXPECT_TRUE(ShowsText(page, 55, 71 + 16 * 18, FitWidth("line 24", 15), 4, 3));
  EXPECT_TRUE(ShowsText(page, 55, 71 + 16 * 24, FitWidth("line 30", 15), 0, 4));
}

TEST(HelpWheel, ScrollsTheTextWithTheCursorWithinTheEnds) {
  // 3 + 40 entries: the last page starts at 18.
  const HelpText t = BuildHelpText(Numbered(40));
  const struct {
    HelpView from;
    int lines;
    HelpView want;
  } cases[] = {
      {{0, 0}, 3, {3, 3}},       // one notch down
      {{3, 5}, -3, {0, 2}},      // and back up
      {{1, 1}, -3, {0, 0}},      // the top stops it
      {{16, 20}, 6, {18, 26}},   // the last page stops the text, not the cursor
      {{18, 40}, 9, {18, 42}},   // the cursor stops at the last entry
      {{0, 0}, 100, {18, 42}},
  };
  for (const auto& c : cases) {
    HelpView v = c.from;
    HelpScroll(t, v, c.lines);
    EXPECT_EQ(v.top, c.want.top) << c.from.top << " " << c.lines;
    EXPECT_EQ(v.cursor, c.want.cursor) << c.from.top << " " << c.lines;
  }
  const HelpText shortText = BuildHelpText(Numbered(5));
  HelpView v;
  HelpScroll(shortText, v, 3);
  EXPECT_EQ(v.top, 0);  // nothing to scroll
  EXPECT_EQ(v.cursor, 3);
}

TEST_F(HelpPanel, TheWheelScrollsTextAndCursor) {
  Lines lines{"*Start", "Move the units."};
  for (const auto& l : Numbered(30)) lines.push_back(l);
  Write(lines);
  // Entries: "", *Start, "", "", *Start, Move the units., line 1..30.
  ScriptKit s("wheel -2\nshot wheel\nwheel 1\nshot back\nkey Esc\n");
  ASSERT_FALSE(RanOut([&] { HelpViewer(s.kit, "ostrelhp.txt"); }));
  const int w = 15;
  // Two notches down: the text and the cursor six lines on.
  const Page& wheel = s.shots.at("wheel").page;
  EXPECT_TRUE(ShowsText(wheel, 55, 71, FitWidth("line 1", w), 4, 3));
  EXPECT_TRUE(ShowsText(wheel, 55, 87, FitWidth("line 2", w), 0, 4));
  // One notch up: entry 3 on top, with the cursor.
  const Page& back = s.shots.at("back").page;
  EXPECT_TRUE(ShowsText(back, 55, 71, FitWidth("", w), 4, 3));
  EXPECT_TRUE(ShowsText(back, 55, 71 + 16, FitWidth("*Start", w), 0, 4));
}

TEST(HelpClicks, AContentsEntryOpensOtherRowsTakeTheCursor) {
  const HelpText t = BuildHelpText({"*Intro", "text", "*Rules", "more"});
  // Entries: "", *Intro, *Rules, "", "", *Intro, text, *Rules, more.
  HelpView v;
  HelpClick(t, v, 2);
  EXPECT_EQ(v.top, 0);  // the last page starts at 0: only the cursor jumps
  EXPECT_EQ(v.cursor, 7);
  HelpClick(t, v, 6);  // a line of text
  EXPECT_EQ(v.cursor, 6);
  HelpClick(t, v, 20);  // past the text: nothing
  EXPECT_EQ(v.cursor, 6);
  HelpClick(t, v, -1);
  EXPECT_EQ(v.cursor, 6);
  EXPECT_EQ(HelpRowAt(15, 55, 71), 0);
  EXPECT_EQ(HelpRowAt(15, 55 + 8 * 15 - 1, 71 + 16 * 25 - 1), 24);
  EXPECT_EQ(HelpRowAt(15, 54, 100), -1);
  EXPECT_EQ(HelpRowAt(15, 55 + 8 * 15, 100), -1);
  EXPECT_EQ(HelpRowAt(15, 60, 70), -1);
  EXPECT_EQ(HelpRowAt(15, 60, 71 + 16 * 25), -1);
}

TEST_F(HelpPanel, TheWheelAndAClickMoveTheCursor) {
  Lines lines{"*Start", "Move the units."};
  for (const auto& l : Numbered(30)) lines.push_back(l);
  lines.push_back("*End");
  lines.push_back("The last words.");
  Write(lines);
  // Entries: "", *Start, *End, "", "", *Start, Move.., line 1..30, *End, The last words.
  ScriptKit s("wheel -2\nshot wheel\nwheel 1\nshot back\nclick 60 103\nshot click\n"
              "wheel -1\nwheel 1\nclick 20 103\nshot outside\nkey Esc\n");
  ASSERT_FALSE(RanOut([&] { HelpViewer(s.kit, "ostrelhp.txt"); }));
  const int w = 15;
  // Two notches down: the text and the cursor six lines on.
  const Page& wheel = s.shots.at("wheel").page;
  EXPECT_TRUE(ShowsText(wheel, 55, 71, FitWidth("Move the units.", w), 4, 3));
  EXPECT_TRUE(ShowsText(wheel, 55, 87, FitWidth("line 1", w), 0, 4));
  // One notch up: entry 3 on top, with the cursor.
  const Page& back = s.shots.at("back").page;
  EXPECT_TRUE(ShowsText(back, 55, 71, FitWidth("", w), 4, 3));
  EXPECT_TRUE(ShowsText(back, 55, 71 + 16 * 2, FitWidth("*Start", w), 0, 4));
  // Row 2 shows entry 5, the header in place (not a contents line): the
  // cursor goes there and nothing opens.
  const Page& click = s.shots.at("click").page;
  EXPECT_TRUE(ShowsText(click, 55, 71, FitWidth("", w), 0, 4));
  EXPECT_TRUE(ShowsText(click, 55, 71 + 16 * 2, FitWidth("*Start", w), 4, 3));
  // A click left of the rows does nothing.
  const Page& outside = s.shots.at("outside").page;
  EXPECT_TRUE(ShowsText(outside, 55, 71 + 16 * 2, FitWidth("*Start", w), 4, 3));
}

TEST_F(HelpPanel, AClickOnAContentsEntryJumpsToTheTopic) {
  Lines lines{"*Start", "Move the units."};
  for (const auto& l : Numbered(30)) lines.push_back(l);
  lines.push_back("*End");
  lines.push_back("The last words.");
  Write(lines);
  ScriptKit s("click 60 103\nshot end\nkey Esc\n");
  ASSERT_FALSE(RanOut([&] { HelpViewer(s.kit, "ostrelhp.txt"); }));
  // Row 2 is the contents entry "*End" (entry 2): the topic in place is
  // entry 37, on the last page (14..38), at row 23 with the cursor.
  const Page& end = s.shots.at("end").page;
  EXPECT_TRUE(ShowsText(end, 55, 71 + 16 * 23, FitWidth("*End", 15), 4, 3));
  EXPECT_TRUE(ShowsText(end, 55, 71, FitWidth("line 8", 15), 0, 4));
}

TEST_F(HelpPanel, RedrawsOnlyWhenTopOrCursorChange) {
  Write(Numbered(40));
  auto presents = [](const std::string& keys) {
    ScriptKit s(keys + "key Esc\n");
    EXPECT_FALSE(RanOut([&] { HelpViewer(s.kit, "ostrelhp.txt"); }));
    return s.backend.Presents();
  };
  const int none = presents("");
  // Unknown keys, Home and Up at the top, Enter on an empty row: no change.
  EXPECT_EQ(presents("key x\nkey Home\nkey Up\nkey Enter\nkey F5\n"), none);
  EXPECT_GT(presents("key Down\n"), none);
}

TEST_F(HelpPanel, RowsPastTheTextAreBlank) {
  Write({"only line"});
  ScriptKit s("shot open\nkey Esc\n");
  ASSERT_FALSE(RanOut([&] { HelpViewer(s.kit, "ostrelhp.txt"); }));
  const Page& p = s.shots.at("open").page;
  EXPECT_TRUE(ShowsText(p, 55, 71 + 16 * 3, "only line", 0, 4));
  for (int row = 4; row < 25; ++row) EXPECT_TRUE(ShowsText(p, 55, 71 + 16 * row, "         ", 0, 4));
}

TEST_F(HelpPanel, TooLongSaysSoAndShowsWhatWasRead) {
  Write(Numbered(450));
  ScriptKit s("key a\nkey End\nshot end\nkey Esc\n");
  ASSERT_FALSE(RanOut([&] { HelpViewer(s.kit, "ostrelhp.txt"); }));
  EXPECT_EQ(s.LogLines(), Lines{"message: Help File too long"});
  EXPECT_TRUE(ShowsText(s.shots.at("end").page, 55, 71 + 16 * 24, "line 398", 0, 4));
}

}  // namespace
}  // namespace ostrel
