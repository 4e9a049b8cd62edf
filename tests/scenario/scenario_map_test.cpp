/*
 * Writes a map file, four quarter pictures and palettes into a temporary folder, runs LoadMap on
 * them and looks at the game, the screen state and the drawing kit afterwards. Pictures carry
 * marked pixels, so a test can tell which file ended up in which store and where the arrows were
 * cut. Missing pictures are replaced by drawn terrain, but a missing or bad map file and a damaged
 * picture make the load fail, and the tests then check that the earlier state still stands.
 */
#include <gtest/gtest.h>

#include "scenario/scenario_map.h"
#include "scenario/scenario_units.h"
#include "support/scenario_fixture.h"
#include "support/kit_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

class MapTest : public ::testing::Test {
 protected:
  MapTest() {
    game.ScenarioBase = folder.Base();
    // Any wait for a key or click is answered at once.
    tk.backend.onPump = [](InputState& in) {
      if (in.keys.empty()) in.keys.push_back(KeyPress{13, 28});
    };
  }
  void WriteMap(const test::MapFile& map) { folder.WriteBytes("ostrel.bin", map.Bytes()); }
  // Quarter q is filled with colour 20 + q and has one pixel of 60 + q at (5, 7), so a single
  // pixel read back tells which picture it came from.
  void WritePictures() {
    for (int q = 1; q <= 4; ++q) {
      test::Picture pic(20 + q);
      pic.Set(5, 7, 60 + q);
      // The six arrows lie side by side in quarter 4, each 20 x 20. Arrow 1 covers x 130..149 and
      // y 259..278, and each further arrow starts 20 pixels to the right.
      if (q == 4)
        for (int k = 1; k <= 6; ++k) {
          pic.Set(110 + 20 * k, 259, 100 + k);   // each arrow's top-left pixel
          pic.Set(129 + 20 * k, 278, 110 + k);   // and its bottom-right one
        }
      folder.WriteBytes("ostrel0" + std::to_string(q) + ".bmp", pic.Bmp());
    }
  }
  bool Load() {
    error.clear();
    return LoadMap(game, screen, tk.kit, player, &error);
  }
  // Pixel (x, y) of the picture stored for quarter q.
  int Stored(int q, int x, int y) {
    // Copies the store to the draw page and reads it there, so it paints over that page. The clip
    // is opened to the full screen first, or a pixel outside an earlier clip would keep its old
    // colour.
    tk.kit.SetClip(0, 0, kScreenW, kScreenH);
    tk.kit.RestoreRect(0, 0, screen.MapQuarters[q].handle);
    return tk.kit.GetPixel(x, y);
  }

  test::ScenarioFolder folder;
  test::TestKit tk;
  test::ScriptedPlayer player;
  Game game;
  ScreenState screen;
  std::string error;
};

TEST_F(MapTest, WordsAndDerivedValues) {
  test::MapFile map;
  // Column and row differ, so a reader that swapped them would put these values in the wrong hex.
  map.Terrain(3, 2) = 10;
  map.Road(3, 2) = 5;
  map.River(3, 2) = 0x0102;
  WriteMap(map);
  WritePictures();
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(game.MapColumns, 20);
  EXPECT_EQ(game.MapRows, 12);
  EXPECT_EQ(game.HexColumnWidth, 48);
  EXPECT_EQ(game.HexRowHeight, 56);
  EXPECT_EQ(game.GridParams, (std::array<int16_t, 6>{0, 100, 1, 0, 1, 100}));
  EXPECT_EQ(screen.ShowHexNumbers, -1);
  EXPECT_EQ(screen.ShowCenterDots, 0);
  EXPECT_EQ(screen.ShowHexsides, -1);
  EXPECT_EQ(screen.AHexValue, 8);
  EXPECT_EQ(game.GridOrientation, 1);
  EXPECT_EQ(screen.ShowMinimap, -1);
  // Map size less view size: 960 - 750 = 210 across. Down, half a row of 28 is taken off as well:
  // 672 - 460 - 28 = 184.
  EXPECT_EQ(screen.MaxScrollX, 20 * 48 - 750);
  EXPECT_EQ(screen.MaxScrollY, 12 * 56 - 460 - 28);
  // Rounded to the nearest whole number, not cut: 16.6 gives 17 while 9.2 gives 9.
  EXPECT_EQ(screen.VisibleColumns, 17);  // 750 / 48 + 1 = 16.6
  EXPECT_EQ(screen.VisibleRows, 9);      // 460 / 56 + 1 = 9.2
  EXPECT_EQ(game.TerrainMap(3, 2), 10);
  EXPECT_EQ(game.RoadMap(3, 2), 5);
  EXPECT_EQ(game.RiverMap(3, 2), 0x0102);
  // The last hex of the file, which goes wrong if the reader loses its place anywhere before it.
  EXPECT_EQ(game.TerrainMap(19, 11), map.Terrain(19, 11));
  for (const Layer* l : {&game.ZocMap, &game.ReachMap, &game.ControlMap, &game.PathCostMap}) {
    EXPECT_EQ(l->Columns(), 20);
    EXPECT_EQ(l->Rows(), 12);
  }
  EXPECT_EQ(game.TerrainTable[10], "Mt.Etna NA");
  EXPECT_EQ(game.SideName(1), "ALLIED");
  EXPECT_EQ(screen.MenuItemCount, ScreenState{}.MenuItemCount);  // the menus are the caller's
}

TEST_F(MapTest, UnusedWordsChangeNothing) {
  test::MapFile map;
  WriteMap(map);
  WritePictures();
  ASSERT_TRUE(Load()) << error;
  const Game plain = game;
  const ScreenState plainScreen = screen;
  // Gives -16000 to -20000, which still fit a 16-bit word but would upset any value derived from
  // them.
  for (int w = 16; w <= 20; ++w) map.words[size_t(w)] = int16_t(-1000 * w);
  map.words[14] = 77;
  WriteMap(map);
  // Loads into fresh objects, so nothing left over from the first load can hide a difference.
  Game other;
  ScreenState otherScreen;
  other.ScenarioBase = folder.Base();
  ASSERT_TRUE(LoadMap(other, otherScreen, tk.kit, player, &error)) << error;
  EXPECT_EQ(other.TerrainMap, plain.TerrainMap);
  EXPECT_EQ(otherScreen.MaxScrollY, plainScreen.MaxScrollY);
  EXPECT_EQ(other.GridParams, plain.GridParams);
  EXPECT_EQ(otherScreen.AHexValue, plainScreen.AHexValue);
}

TEST_F(MapTest, QuartersStoredWithOriginsAndArrowsTaken) {
  WriteMap(test::MapFile());
  WritePictures();
  ASSERT_TRUE(Load()) << error;
  // Entry 0 only fills the place, as quarters count from 1. They run down the left side first:
  // quarter 2 is below quarter 1, and quarter 3 is at the top right.
  const std::array<std::pair<int, int>, 5> origins = {
      std::pair{0, 0}, {0, 0}, {0, 600}, {800, 0}, {800, 600}};
  for (int q = 1; q <= 4; ++q) {
    EXPECT_NE(screen.MapQuarters[q].handle, 0);
    EXPECT_EQ(screen.MapQuarters[q].x, origins[q].first);
    EXPECT_EQ(screen.MapQuarters[q].y, origins[q].second);
    EXPECT_EQ(Stored(q, 5, 7), 60 + q);
    EXPECT_EQ(Stored(q, 400, 300), 20 + q);
  }
  for (int k = 1; k <= 6; ++k) {
    ASSERT_EQ(screen.ArrowImages[k].w, 20);
    ASSERT_EQ(screen.ArrowImages[k].h, 20);
    EXPECT_EQ(screen.ArrowImages[k].At(0, 0), 100 + k);
    EXPECT_EQ(screen.ArrowImages[k].At(19, 19), 110 + k);
    // 24 is 20 + 4, the plain colour of quarter 4, from which the arrows are cut.
    EXPECT_EQ(screen.ArrowImages[k].At(10, 10), 24);
  }
  // The stores are reused when the map is read again.
  const int handle = screen.MapQuarters[2].handle;
  // A new handle on the second load would mean that every reading of a map takes up another store.
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(screen.MapQuarters[2].handle, handle);
}

TEST_F(MapTest, GifPreferredToBmpAndNamesMatchedWithoutCase) {
  WriteMap(test::MapFile());
  WritePictures();
  test::Picture gif(77);
  gif.WriteGif(folder.Path("OSTREL01.GIF"));
  ASSERT_TRUE(Load()) << error;
  // The BMP of quarter 1 is still there and would give 61. Quarter 2 has only its BMP and so gives
  // 62.
  EXPECT_EQ(Stored(1, 5, 7), 77);
  EXPECT_EQ(Stored(2, 5, 7), 62);
  // The picture's own palette stands when there is no palette file.
  EXPECT_EQ(tk.kit.PaletteEntry(5), gif.palette[5]);
}

TEST_F(MapTest, PaletteFileAndOwnEntries) {
  WriteMap(test::MapFile());
  WritePictures();
  std::string pal;
  // Entry 9 has uneven blanks, so the numbers must be read as separated by any run of them and not
  // from fixed columns.
  for (int i = 0; i < 256; ++i) pal += i == 9 ? " 10 20  30\r\n" : "01 02 03\r\n";
  folder.WriteText("Ostrel.pal", pal);
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(tk.kit.PaletteEntry(9), (Rgb{10, 20, 30}));
  EXPECT_EQ(tk.kit.PaletteEntry(100), (Rgb{1, 2, 3}));
  // The file says 1 2 3 for this entry too, so the game's own colour must be set after the file is
  // read.
  EXPECT_EQ(tk.kit.PaletteEntry(207), (Rgb{0, 0, 55}));
}

TEST_F(MapTest, APaletteSavedInThePlayersFolderIsReadFirst) {
  WriteMap(test::MapFile());
  WritePictures();
  std::string scenarioPal, ownPal;
  for (int i = 0; i < 256; ++i) {
    scenarioPal += "01 02 03\r\n";
    ownPal += i == 9 ? " 40 41  42\r\n" : "04 05 06\r\n";
  }
  folder.WriteText("ostrel.PAL", scenarioPal);
  // The folder does not exist yet, so the first load must also cope with a missing directory.
  game.Places.WriteDir = folder.Path("player");
  // None saved there yet: the scenario's own.
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(tk.kit.PaletteEntry(9), (Rgb{1, 2, 3}));
  std::filesystem::create_directories(game.Places.WriteDir);
  folder.WriteText("player/OSTREL.pal", ownPal);
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(tk.kit.PaletteEntry(9), (Rgb{40, 41, 42}));
  // Entries other than 9 change as well: the player's file replaces the whole palette.
  EXPECT_EQ(tk.kit.PaletteEntry(100), (Rgb{4, 5, 6}));
}

TEST_F(MapTest, MissingPictureDrawnAsTerrainBoxes) {
  test::MapFile map;
  map.Terrain(1, 1) = 6;   // box x 48..95, y 56..111 (odd column)
  map.Terrain(2, 1) = 9;   // even column, half a row higher: y 28..83
  map.Terrain(17, 11) = 7;  // in quarter 4: x 816..863, y 616..671
  WriteMap(map);
  WritePictures();
  std::filesystem::remove(folder.Path("ostrel01.bmp"));
  std::filesystem::remove(folder.Path("ostrel04.bmp"));
  ASSERT_TRUE(Load()) << error;
  // Each point lies inside its box above. For quarter 4, whose origin is (800, 600), the point
  // (20, 20) is map pixel (820, 620).
  EXPECT_EQ(Stored(1, 60, 60), 6);
  EXPECT_EQ(Stored(1, 100, 30), 9);
  EXPECT_EQ(Stored(4, 20, 20), 7);
  EXPECT_EQ(Stored(2, 5, 7), 62);
  // At least one beep for each of the two missing pictures.
  EXPECT_GE(tk.backend.beeps, 2);
}

TEST_F(MapTest, MissingMapDataShowsDialogAndFails) {
  // A value no file here would give, so a failed load that touched the game would show.
  game.MapColumns = 7;
  EXPECT_FALSE(Load());
  ASSERT_EQ(player.log.size(), 1u);
  // rfind with position 0 looks only at the start of the string, so this asks whether the entry
  // begins with the dialog's title.
  EXPECT_EQ(player.log[0].rfind("dialog: Map Data File Not Found|", 0), 0u) << player.log[0];
  EXPECT_NE(player.log[0].find("ostrel.bin|"), std::string::npos);
  EXPECT_NE(error.find("ostrel.bin"), std::string::npos);
  EXPECT_EQ(game.MapColumns, 7);
}

TEST_F(MapTest, BadMapDataIsRefusedAndChangesNothing) {
  WritePictures();
  struct Case {
    std::string what;
    std::function<std::vector<uint8_t>()> bytes;
  };
  // Turns a change to a good map file into a function that gives the changed bytes, so a case
  // states only what is wrong with it.
  auto with = [](auto change) {
    return [change]() {
      test::MapFile m;
      change(m);
      return m.Bytes();
    };
  };
  const Case cases[] = {
      {"shorter than its 7-byte header", [] { return std::vector<uint8_t>{253, 0, 0}; }},
      {"marker 253", [] {
         auto b = test::MapFile().Bytes();
         b[0] = 254;
         return b;
       }},
      {"fewer than the 20 words", [] {
         auto b = test::MapFile().Bytes();
         // A 7-byte header and 19 words of two bytes, one word too few.
         b.resize(7 + 2 * 19);
         return b;
       }},
      {"needs 740", [] {
         auto b = test::MapFile().Bytes();
         // The default map needs 20 words and three for each of its 20 x 12 hexes: 20 + 720 = 740.
         // Two bytes less is one word short.
         b.resize(b.size() - 2);
         return b;
       }},
      {"does not fit the 1600 x 1200", with([](test::MapFile& m) {
         // 34 columns of 48 pixels are 1632, over 1600. The hex data is resized to match, so that
         // the size is the only fault; the next three cases do the same.
         m.columns = 34;
         m.hexes.assign(size_t(3 * 34 * 12), 1);
       })},
      {"does not fit the 1600 x 1200", with([](test::MapFile& m) {
         // 22 rows of 56 pixels are 1232, over 1200.
         m.rows = 22;
         m.hexes.assign(size_t(3 * 20 * 22), 1);
       })},
      {"not larger than the 750 x 460 view", with([](test::MapFile& m) {
         // 15 columns of 48 pixels are 720, less than the view's 750.
         m.columns = 15;
         m.hexes.assign(size_t(3 * 15 * 12), 1);
       })},
      {"not larger than the 750 x 460 view", with([](test::MapFile& m) {
         // 8 rows of 56 pixels are 448, less than the view's 460.
         m.rows = 8;
         m.hexes.assign(size_t(3 * 20 * 8), 1);
       })},
      {"word 3 (column width) is 0", with([](test::MapFile& m) { m.width = 0; })},
      {"word 1 (columns) is -3", with([](test::MapFile& m) { m.columns = -3; })},
      {"hex (column 4, row 2), word 153: terrain index 11", with([](test::MapFile& m) {
         // Index 10 is the last valid one. Hexes are stored row by row, three words each with
         // terrain first, so this hex is number 2 * 20 + 4 = 44 and its terrain is word 20 + 3 *
         // 44 + 1 = 153.
         m.Terrain(4, 2) = 11;
       })},
      {"terrain index -1", with([](test::MapFile& m) { m.Terrain(19, 11) = -1; })},
  };
  // A good load comes first, so that there is real state for the refused files to leave alone,
  // including the draw page and the palette.
  WriteMap(test::MapFile());
  ASSERT_TRUE(Load()) << error;
  const Game before = game;
  const ScreenState beforeScreen = screen;
  const int page = tk.kit.DrawPage();
  const Palette palette = tk.kit.GetPalette();
  for (const Case& c : cases) {
    folder.WriteBytes("ostrel.bin", c.bytes());
    EXPECT_FALSE(Load()) << c.what;
    EXPECT_NE(error.find("ostrel.bin"), std::string::npos) << error;
    EXPECT_NE(error.find(c.what), std::string::npos) << error;
    EXPECT_EQ(game.TerrainMap, before.TerrainMap);
    EXPECT_EQ(game.MapColumns, before.MapColumns);
    EXPECT_EQ(screen.MaxScrollX, beforeScreen.MaxScrollX);
    EXPECT_EQ(tk.kit.DrawPage(), page);
    EXPECT_EQ(tk.kit.GetPalette(), palette);
  }
}

TEST_F(MapTest, DamagedPictureFailsWithoutChangingTheGame) {
  WriteMap(test::MapFile());
  WritePictures();
  // The right first two letters with nonsense behind them, in the third picture, so two good ones
  // come before the failure.
  folder.WriteText("ostrel03.bmp", "BM not really a picture");
  EXPECT_FALSE(Load());
  EXPECT_NE(error.find("ostrel03.bmp"), std::string::npos) << error;
  // The map file itself was good, but its values may not reach the game when a picture fails.
  EXPECT_EQ(game.MapColumns, 0);
  EXPECT_EQ(screen.MapQuarters[1].handle, 0);
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST_F(MapTest, LoadingMessageStaysOnTheShownPage) {
  WriteMap(test::MapFile());
  WritePictures();
  tk.kit.SetDrawPage(0);
  tk.kit.ShowPage(0);
  // Fills the shown page with colour 9, so that whatever the load draws on it stands out.
  tk.kit.ClearView(9);
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(tk.kit.DrawPage(), 1);
  const Page& shown = tk.kit.PageAt(0);
  // Counts two colours in a block of 96 x 16 = 1536 pixels: 4 for the message's panel and 0 for
  // its letters. Lower limits are used, so the exact shape of the letters does not matter.
  int panel = 0, ink = 0;
  for (int y = 220; y < 236; ++y)
    for (int x = 300; x < 396; ++x) {
      panel += shown.At(x, y) == 4;
      ink += shown.At(x, y) == 0;
    }
  EXPECT_GT(panel, 500);
  EXPECT_GT(ink, 100);
  // One pixel to the left of the block still has the fill colour, so the message did not clear the
  // page around it.
  EXPECT_EQ(shown.At(299, 228), 9);
  // The hidden page is cleared for the first redraw.
  EXPECT_EQ(tk.kit.PageAt(1).At(400, 300), 0);
}

TEST_F(MapTest, ScenarioInASubFolder) {
  std::filesystem::create_directories(folder.Path("ostrel"));
  // File names differ in case from the base name, which must be matched inside the sub-folder too.
  folder.WriteBytes("ostrel/OSTREL.BIN", test::MapFile().Bytes());
  for (int q = 1; q <= 4; ++q)
    folder.WriteBytes("ostrel/Ostrel0" + std::to_string(q) + ".Bmp", test::Picture(30 + q).Bmp());
  folder.WriteText("ostrel/ostrel.csv", test::UnitListHeader() + test::UnitLine("1", "A", "1611"));
  game.ScenarioBase = folder.Path("ostrel/ostrel");
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(Stored(3, 5, 7), 33);
  ASSERT_TRUE(LoadUnitList(game, tk.kit, &error)) << error;
  // The unit list counts columns and rows from 1 and the game from 0, so hex 1611 becomes column
  // 15, row 10.
  EXPECT_EQ(game.Units[1].Column, 15);
  EXPECT_EQ(game.Units[1].Row, 10);
}

}  // namespace
}  // namespace ostrel
