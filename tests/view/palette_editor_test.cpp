// The palette editor driven by clicks: cells, buttons, the three ways out.
#include "view/editors/palette_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/script_kit.h"
#include "base/text_util.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::RanOut;
using test::ScriptKit;
using test::ShowsText;

// Where to click: a value cell, a button of the row, the two texts.
std::string Cell(int row, int column) {
  return "click " + std::to_string(315 + 30 * column) + " " + std::to_string(215 + 20 * row) + "\n";
}
std::string Button(int k) { return "click " + std::to_string(275 + 30 * k) + " 360\n"; }
const std::string kSave = "click 400 390\nkey a\n";  // the key closes the message
const std::string kCancel = "click 240 390\n";
const std::string kRight = "click 100 100 right\n";

const int kIndices[7] = {202, 201, 200, 203, 204, 205, 206};
const char* const kLabels[7] = {"CenterDot  ", "Hex Numbers", "Hexsides   ", "Road1      ",
                                "Road2      ", "River1     ", "River2     "};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class PaletteEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    dir_ = test::FreshFolder("palette");
    fs::current_path(dir_);
  }
  void TearDown() override { fs::current_path(home_); }

  // A kit with a palette of distinct entries, and the scenario's palette
  // file written as ".PAL".
  void Start(const std::string& script) {
    s_ = std::make_unique<ScriptKit>(script);
    Kit& kit = s_->kit;
    for (int i = 0; i < 256; ++i) kit.SetPaletteEntry(i, i % 64, (i * 3) % 64, (i * 7) % 64);
    kit.SetPaletteEntry(202, 7, 58, 30);
    std::string error;
    ASSERT_TRUE(kit.SavePalette("ostrel.PAL", &error)) << error;
    opening_ = kit.GetPalette();
    game_.ScenarioBase = "ostrel";
    screen_.ScreenStoreHandle = kit.XmsAlloc(480000);
    s_->PaintPattern();
    kit.ShowMouse();
    before_ = s_->Screen();
  }
  void Run() {
    ASSERT_FALSE(RanOut([&] { PaletteEditor(game_, screen_, s_->kit); }));
    EXPECT_TRUE(s_->Screen().px == before_.px);
    EXPECT_TRUE(s_->kit.MouseVisible());
    EXPECT_FALSE(fs::exists("tempPAL.txt"));
  }
  Rgb Entry(int i) const { return s_->kit.PaletteEntry(i); }

  fs::path home_, dir_;
  std::unique_ptr<ScriptKit> s_;
  Game game_;
  ScreenState screen_;
  Palette opening_{};
  Page before_;
};

TEST_F(PaletteEditorTest, WindowRowsValuesSwatchesAndButtons) {
  Start("shot open\n" + kRight);
  Run();
  const Page& p = s_->shots.at("open").page;
  EXPECT_EQ(p.At(200, 200), 0);
  EXPECT_EQ(p.At(500, 400), 0);
  EXPECT_EQ(p.At(501, 300), before_.At(501, 300));
  const int back[3] = {3, 5, 7};
  for (int r = 0; r < 7; ++r) {
    const int y = 210 + 20 * r;
    EXPECT_TRUE(ShowsText(p, 210, y, kLabels[r], 4, 0));
    const Rgb c = opening_[kIndices[r]];
    const int values[3] = {c.r, c.g, c.b};
    // No cell is shown inverted before the first click.
    for (int col = 0; col < 3; ++col) {
      EXPECT_TRUE(ShowsText(p, 310 + 30 * col, y, RightAlign(values[col], 3), 4, back[col]));
    }
    EXPECT_EQ(p.At(430, 211 + 20 * r), kIndices[r]);
    EXPECT_EQ(p.At(450, 229 + 20 * r), kIndices[r]);
    EXPECT_EQ(p.At(440, 210 + 20 * r), 0);
  }
  const char* const buttons[6] = {" 0 ", "-10", " -1", " +1", "+10", " 63"};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(ShowsText(p, 270 + 30 * i, 355, buttons[i], 3, 4));
  EXPECT_TRUE(ShowsText(p, 390, 380, "SAVE & EXIT", 4, 3));
  EXPECT_TRUE(ShowsText(p, 220, 380, "CANCEL", 4, 3));
  EXPECT_TRUE(s_->shots.at("open").pointerVisible);
}

TEST_F(PaletteEditorTest, ButtonsClampAndChangeThePaletteAtOnce) {
  // Row 0 red (7) until a cell is clicked: -10 gives 0. Green 58: +10 gives
  // 63. Blue: 63 and 0 set the extremes; -1 on 0 stays 0.
  Start(Button(1) + "shot red\n" + Cell(0, 1) + Button(4) + Cell(0, 2) + Button(5) +
        "shot blue\n" + Button(0) + Button(2) + kRight);
  Run();
  EXPECT_EQ(Entry(202), (Rgb{0, 63, 0}));
  // The edited value is drawn inverted: the column's colour on 4.
  EXPECT_TRUE(ShowsText(s_->shots.at("red").page, 310, 210, "  0", 3, 4));
  const Page& blue = s_->shots.at("blue").page;
  EXPECT_TRUE(ShowsText(blue, 370, 210, " 63", 7, 4));
  EXPECT_TRUE(ShowsText(blue, 340, 210, " 63", 4, 5));  // green back to normal
  // Nothing else changed, and nothing was saved.
  for (int i = 0; i < 256; ++i) {
    if (i != 202) {
      EXPECT_EQ(Entry(i), opening_[i]) << i;
    }
  }
  EXPECT_FALSE(fs::exists("ostrel.pal"));
}

TEST_F(PaletteEditorTest, GreenPlusTenStopsAtSixtyThree) {
  Start(Cell(0, 1) + Button(4) + "shot after\n" + kRight);
  Run();
  EXPECT_EQ(Entry(202), (Rgb{7, 63, 30}));
  EXPECT_TRUE(ShowsText(s_->shots.at("after").page, 340, 210, " 63", 5, 4));
}

TEST_F(PaletteEditorTest, GridEdgesChooseRowSixAndBlue) {
  // y = 350: 140 div 20 = 7, limited to row 6; x = 400: 90 div 30 = 3,
  // limited to blue. The right edge of the button row (x = 450) leaves the
  // value as it is.
  Start("click 400 350\nshot chosen\n" + Button(3) + "click 450 371\n" + kRight);
  Run();
  const Rgb before = opening_[206];
  EXPECT_EQ(Entry(206), (Rgb{before.r, before.g, static_cast<uint8_t>(before.b + 1)}));
  EXPECT_TRUE(ShowsText(s_->shots.at("chosen").page, 370, 330, RightAlign(before.b, 3), 7, 4));
}

TEST_F(PaletteEditorTest, SaveWritesTheScenarioPaletteWhateverItsCase) {
  Start(Cell(3, 0) + Button(5) + kSave);
  Run();
  // The file the scenario reads as ".PAL" is the one written.
  EXPECT_FALSE(fs::exists("ostrel.pal"));
  const std::string text = ReadAll("ostrel.PAL");
  size_t lines = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 256u);
  ScriptKit other("");
  std::string error;
  ASSERT_TRUE(other.kit.LoadPalette("ostrel.PAL", &error)) << error;
  EXPECT_EQ(other.kit.GetPalette(), s_->kit.GetPalette());
  EXPECT_EQ(other.kit.PaletteEntry(203).r, 63);
  EXPECT_EQ(s_->LogLines(), std::vector<std::string>{"message: Palette saved to |ostrel.PAL"});
}

TEST_F(PaletteEditorTest, SaveMessageStaysUpAfterAHeldClick) {
  // A player's click holds the button for a moment: the message still waits
  // for its key instead of closing at once on the held button.
  Start("move 400 390\ndown\nwait 0.2\nup\nwait 1\nshot message\nkey a\n");
  Run();
  ASSERT_EQ(s_->shots.count("message"), 1u) << "the editor closed before the shot";
  const Page& p = s_->shots.at("message").page;
  EXPECT_EQ(p.At(305, 205), 3);
  EXPECT_TRUE(ShowsText(p, 310, 210, "Palette saved to ", 4, 3));
  EXPECT_EQ(s_->LogLines(), std::vector<std::string>{"message: Palette saved to |ostrel.PAL"});
}

TEST_F(PaletteEditorTest, SaveWithoutAScenarioPaletteWritesDotPal) {
  Start(kSave);
  fs::remove("ostrel.PAL");
  Run();
  EXPECT_TRUE(fs::exists("ostrel.pal"));
}

// An installed game: the temporary file and the saved palette go to the
// player's folder, made when first needed; the scenario's file stays.
TEST_F(PaletteEditorTest, InThePlayersFolderWhenTheGameWritesThere) {
  const fs::path user = dir_ / "player" / "ostrel";
  Start("shot open\n" + Cell(3, 0) + Button(5) + kSave);
  game_.Places.WriteDir = user.string();
  const std::string scenarioPal = ReadAll("ostrel.PAL");
  s_->backend.onShot = [&](const std::string&) {
    EXPECT_TRUE(fs::exists(user / "tempPAL.txt"));
  };
  Run();
  EXPECT_FALSE(fs::exists(user / "tempPAL.txt"));
  EXPECT_EQ(ReadAll("ostrel.PAL"), scenarioPal);
  ScriptKit other("");
  std::string error;
  ASSERT_TRUE(other.kit.LoadPalette((user / "ostrel.pal").string(), &error)) << error;
  EXPECT_EQ(other.kit.PaletteEntry(203).r, 63);
  EXPECT_EQ(s_->LogLines(),
            std::vector<std::string>{"message: Palette saved to |" + (user / "ostrel.pal").string()});
}

TEST_F(PaletteEditorTest, CancelGivesBackTheOpeningColours) {
  Start(Button(0) + Cell(2, 1) + Button(5) + Cell(6, 2) + Button(4) + kCancel);
  const std::string saved = ReadAll("ostrel.PAL");
  Run();
  EXPECT_EQ(s_->kit.GetPalette(), opening_);
  EXPECT_EQ(ReadAll("ostrel.PAL"), saved);
}

TEST_F(PaletteEditorTest, NoTemporaryFileNoEditor) {
  Start("key a\n");
  fs::create_directory("tempPAL.txt");
  ASSERT_FALSE(RanOut([&] { PaletteEditor(game_, screen_, s_->kit); }));
  EXPECT_TRUE(fs::is_directory("tempPAL.txt"));
  EXPECT_EQ(s_->kit.GetPalette(), opening_);
  EXPECT_TRUE(s_->Screen().px == before_.px);
  const auto log = s_->LogLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("message: Cannot write tempPAL.txt|", 0), 0u) << log[0];
}

}  // namespace
}  // namespace ostrel
