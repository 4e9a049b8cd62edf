// The entry field, right alignment, decimal values and text reading upwards.
#include "ui/text_entry.h"

#include <gtest/gtest.h>

#include "support/glyph_store.h"
#include "support/script_kit.h"
#include "base/text_util.h"

namespace ostrel {
namespace {

using test::RanOut;
using test::ScriptKit;
using test::ShowsText;

// The starting length of text is also the width of the field. firstKey is handled before any key
// of the script, with -1 for none, and wantKey is the code that EditField hands back when it ends.
struct EntryCase {
  const char* name;
  std::string text;
  std::string allowed;
  int firstKey;
  std::string script;
  std::string wantText;
  int wantKey;
};

const std::string kDigits = "-0123456789";

class EditFieldCases : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EditFieldCases, TypedKeys) {
  const EntryCase& c = GetParam();
  ScriptKit s(c.script);
  std::string text = c.text;
  // Passed by reference and used both ways: it brings in the first key and holds the ending key
  // afterwards.
  int key = c.firstKey;
  ASSERT_FALSE(RanOut([&] { EditField(s.kit, text, c.allowed, key, 480, 256); }));
  EXPECT_EQ(text, c.wantText);
  EXPECT_EQ(key, c.wantKey);
  // Compared over the starting width, so that a shorter result must have wiped the old digits:
  // "-3" in a field of four cells is followed by two blanks.
  EXPECT_TRUE(ShowsText(s.Screen(), 480, 256, FitWidth(c.wantText, static_cast<int>(c.text.size())), 3, 4));
  EXPECT_TRUE(ShowsText(s.Screen(), 0, 560, "EDIT KEY =" + NumText(c.wantKey) + "   ", 3, 4));
}

// Leading blanks count towards the width: "  12" is full, so 5 is refused until Backspace makes it
// "  1", and then gives "  15". A minus needs room too; it clears the field, and is itself entered
// only if allowed. Enter ends with 1080, the code of Down, while Up ends with its own 1072.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditFieldCases,
    ::testing::Values(
        EntryCase{"FullFieldTakesNoDigit", "  12", kDigits, -1,
                  "key 5\nkey Backspace\nkey 5\nkey Enter\n", "  15", 1080},
        EntryCase{"MinusClearsThenStarts", "  12", kDigits, 8, "key -\nkey 3\nkey Up\n", "-3", 1072},
        EntryCase{"MinusOnAFullFieldDoesNothing", "  12", kDigits, 45, "key Down\n", "  12", 1080},
        EntryCase{"MinusNotAllowedOnlyClears", "  1", "0123456789", 8,
                  "key -\nkey 4\nkey Down\n", "4", 1080},
        EntryCase{"EscEmpties", "  12", kDigits, 27, "key 7\nkey Enter\n", "7", 1080},
        EntryCase{"BackspaceOnOneAndNone", "9", kDigits, 8, "key Backspace\nkey Enter\n", "", 1080},
        EntryCase{"OtherKeysIgnored", "  1", kDigits, -1,
                  "key Left\nkey F1\nkey Home\nkey Del\nkey a\nkey Enter\n", "  1", 1080},
        EntryCase{"EnterAsFirstKeyEndsAtOnce", "  12", kDigits, 13, "", "  12", 1080},
        EntryCase{"UpAsFirstKeyEndsAtOnce", "  12", kDigits, 1072, "", "  12", 1072}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditField, StatusShowsMinusOneWhileNoKeyComes) {
  // The first key, Backspace, leaves "  1" and the typed digit 8 makes it "  18". The wait then
  // gives the field polls without a key before the shot.
  ScriptKit s("key 8\nwait 1\nshot idle\nkey Enter\n");
  std::string text = "  12";
  int key = 8;  // Backspace
  ASSERT_FALSE(RanOut([&] { EditField(s.kit, text, kDigits, key, 100, 100); }));
  const Page& idle = s.shots.at("idle").page;
  EXPECT_TRUE(ShowsText(idle, 0, 560, "EDIT KEY =-1   ", 3, 4));
  EXPECT_TRUE(ShowsText(idle, 100, 100, "  18", 3, 4));
}

TEST(RightAlign, Widths) {
  EXPECT_EQ(RightAlign(7, 4), "   7");
  EXPECT_EQ(RightAlign(-12, 4), " -12");
  // A number too wide for the field loses its leading digits, not its last ones.
  EXPECT_EQ(RightAlign(12345, 4), "2345");
  EXPECT_EQ(RightAlign(63, 3), " 63");
  EXPECT_EQ(RightAlign(0, 3), "  0");
}

TEST(DecimalValue, NumbersOfEnteredTexts) {
  EXPECT_EQ(DecimalValue(""), 0);
  EXPECT_EQ(DecimalValue("-"), 0);
  EXPECT_EQ(DecimalValue("  15"), 15);
  EXPECT_EQ(DecimalValue("-3"), -3);
  // Blanks are skipped even between digits, whereas another character, as in "12x4", ends the
  // number.
  EXPECT_EQ(DecimalValue(" 1 2"), 12);
  EXPECT_EQ(DecimalValue("07 "), 7);
  EXPECT_EQ(DecimalValue("12x4"), 12);
  // Too large a number stops at 32767, the largest signed 16-bit value.
  EXPECT_EQ(DecimalValue("99999999"), 32767);
}

TEST(VerticalText, DieRollReadsUpwardsInGlyphColour) {
  ScriptKit s("");
  ScriptKit reference("");
  const int store = test::MakeGlyphStore(s.kit);
  s.kit.FillBox(0, 0, 799, 599, 3);
  VerticalText(s.kit, store, 206, 332, "DIE ROLL");
  EXPECT_EQ(s.kit.ColourKey(), -1);
  const std::string text = "DIE ROLL";
  int inked = 0;
  for (int i = 0; i < 8; ++i) {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // A negative value marks a pixel the glyph leaves open, where the background 3 must show
        // through.
        const int want = test::TurnedPixel(reference.kit, text[i], x, y);
        // Each character sits 8 pixels above the one before, so the eighth starts at 332 - 56 =
        // 276.
        const int got = s.kit.GetPixel(206 + x, 332 - 8 * i + y);
        EXPECT_EQ(got, want < 0 ? 3 : want) << text[i] << " " << x << "," << y;
        inked += want == 0;
      }
    }
  }
  // Guards the comparison itself: if the reference gave no ink, an untouched background would pass
  // every check above.
  EXPECT_GT(inked, 50);
  // D at the bottom, L at the top: nothing above y = 276 or right of the cells.
  for (int x = 200; x < 220; ++x) EXPECT_EQ(s.kit.GetPixel(x, 275), 3);
  for (int y = 270; y < 345; ++y) EXPECT_EQ(s.kit.GetPixel(214, y), 3);
}

TEST(VerticalText, EmptyTextAndCharactersOutsideTheStore) {
  ScriptKit s("");
  const int store = test::MakeGlyphStore(s.kit);
  s.kit.FillBox(0, 0, 799, 599, 3);
  // A key other than -1, the value the previous test finds after drawing, so that a reset would be
  // noticed.
  s.kit.SetColourKey(9);
  VerticalText(s.kit, store, 100, 100, "");
  EXPECT_EQ(s.kit.ColourKey(), 9);  // nothing at all for an empty text
  VerticalText(s.kit, store, 100, 100, "{~\x7f");
  // Three cells going up from 100 would cover y = 84 to 107, so this column crosses all of them.
  for (int y = 80; y < 110; ++y) EXPECT_EQ(s.kit.GetPixel(103, y), 3);
}

}  // namespace
}  // namespace ostrel
