// The full map redraw with every overlay, the minimap, a selected unit and
// its reach shown, beside its floor: copying the four map quarters into the
// map window. On the bundled scenario when the build has placed it in
// OSTREL_GAME_DIR/ostrel, else on a synthetic island of the same size (40 x 27
// hexes of 40 x 44 on a 1600 x 1200 picture) with 60 units.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "scenario/scenario_crt.h"
#include "scenario/scenario_map.h"
#include "scenario/scenario_units.h"

#include "state/game.h"
#include "view/map_redraw.h"
#include "view/menu_bar/menu_table.h"
#include "platform/console_fonts.h"
#include "rules/reach.h"
#include "support/kit_fixture.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

// Builds one complete game and screen state, then times redrawing it. The constructor tries the
// bundled scenario first and falls back to generated terrain, map pictures and units, after which
// both routes share the same display flags, unit selection and scrolling. Each benchmark
// constructs its own Scene before its timed loop, so loading and generation stay out of the
// figures. The timed loops then work on that one state over and over, either through MapRedraw or
// by restoring the stored map quarters directly.
struct Scene {
  test::TestKit tk;
  // Bound to the kit inside tk, so tk must stay declared first; a copied Scene would still refer
  // to the original's kit.
  Kit& kit = tk.kit;
  Game game;
  ScreenState screen;
  test::ScriptedPlayer player;

  Scene() {
    FillStartupNames(game);
    FillTerrainAndSideNames(game);
    FillUnitTypeNames(game);
    if (!LoadScenario()) {
      MakeMap();
      MakeQuarters();
      MakeUnits();
    }
    screen.ShowHexNumbers = screen.ShowCenterDots = screen.ShowHexsides = screen.ShowMinimap = -1;
    game.GridParams = {0, 101, 1, 0, 0, 100};
    BuildMenus(game, screen, player);
    game.Phase = 2;
    game.SideToMove = kAxis;
    RefreshMaps(game, player, 0);
    // Chosen between the two refreshes, so the second one works with the selection in place. With
    // no AXIS unit on the map this is 0, and the scroll below is then taken from record 0.
    game.SelectedUnit = FirstAxisUnitOnMap();
    game.ActionIndex = 2;
    RefreshMaps(game, player, 1);
    // The view on the selected unit.
    const UnitRecord& u = game.Units[size_t(game.SelectedUnit)];
    // 375 and 230 are half the 750 x 460 map window, which puts the unit's hex near its middle.
    // For the synthetic unit at column 14, row 8, with 40 x 44 hexes, this asks for 185 and 122
    // before clamping. The clamp needs scroll limits that are not negative.
    screen.ScrollX = int16_t(std::clamp(u.Column * game.HexColumnWidth - 375, 0, int(screen.MaxScrollX)));
    screen.ScrollY = int16_t(std::clamp(u.Row * game.HexRowHeight - 230, 0, int(screen.MaxScrollY)));
  }

  bool LoadScenario() {
    const std::string base = std::string(OSTREL_GAME_DIR) + "/ostrel/ostrel";
    // A scenario that was never placed is an ordinary case and falls back silently; only a failed
    // load prints a message.
    if (!std::filesystem::exists(base + ".bin")) return false;
    game.ScenarioBase = base;
    std::string error;
    if (!LoadCrtFile(game, player, &error) || !LoadMap(game, screen, kit, player, &error) ||
        !LoadUnitList(game, kit, &error)) {
      std::fprintf(stderr, "bundled scenario not loaded (%s): a synthetic one instead\n",
                   error.c_str());
      return false;
    }
    // All land starts under AXIS control (-1) and ocean under nobody's (0).
    for (int c = 0; c < game.MapColumns; ++c)
      for (int r = 0; r < game.MapRows; ++r)
        game.ControlMap(c, r) = game.TerrainMap(c, r) == kOcean ? 0 : -1;
    for (int n = 1; n <= game.UnitCount; ++n) {
      UnitRecord& u = game.Units[size_t(n)];
      u.AttackState = 3;
      u.MovesLeft = int16_t(u.Allowance());
    }
    // Static because a Scene is built for every benchmark run, while the line should appear once
    // per process.
    static bool told = false;
    if (!told) std::fprintf(stderr, "bundled scenario: %d units\n", game.UnitCount);
    told = true;
    return true;
  }

  int FirstAxisUnitOnMap() const {
    for (int n = 1; n <= game.UnitCount; ++n)
      if (UnitSide(game, n) == kAxis && game.Units[size_t(n)].OnMap()) return n;
    return 0;
  }

  void MakeMap() {
    game.MapColumns = 40;
    game.MapRows = 27;
    test::SmallHexGrid(game);
    test::FitView(game, screen);
    screen.AHexValue = 10;
    test::SizeLayers(game);
    for (int c = 0; c < 40; ++c) {
      for (int r = 0; r < 27; ++r) {
        // Two hexes of sea on every edge, leaving land in columns 2 to 37 and rows 2 to 24.
        const bool sea = c < 2 || c > 37 || r < 2 || r > 24;
        int16_t t = sea ? int16_t(kOcean) : int16_t(1 + (c * 7 + r * 3) % 10);
        // The formula gives 1 to 10; should one of these equal the ocean code, the hex becomes
        // clear so that the coast stays where the test above put it.
        if (t == kOcean && !sea) t = kClear;
        game.TerrainMap(c, r) = t;
        game.ControlMap(c, r) = sea ? 0 : -1;
      }
    }
  }

  void MakeQuarters() {
    // Entry 0 is unused, since quarters count from 1. They run down the left half first, then the
    // right.
    const int16_t origins[5][2] = {{0, 0}, {0, 0}, {0, 600}, {800, 0}, {800, 600}};
    for (int q = 1; q <= 4; ++q) {
      // The screen serves as scratch space: each quarter is painted over the last and then stored.
      // Adding q shifts the colours so the quarters differ.
      for (int y = 0; y < kScreenH; y += 8)
        for (int x = 0; x < kScreenW; x += 8) kit.FillBox(x, y, x + 7, y + 7, (x + y + q) % 180);
      MapQuarter& m = screen.MapQuarters[size_t(q)];
      // One byte for each pixel of an 800 x 600 quarter. The handle stays in MapQuarters, as the
      // redraw needs the block later.
      m.handle = kit.XmsAlloc(480000);
      m.x = origins[q][0];
      m.y = origins[q][1];
      kit.StoreRect(0, 0, 799, 599, m.handle);
    }
  }

  void MakeUnits() {
    for (int n = 1; n <= 60; ++n) {
      UnitRecord& u = game.Units[size_t(n)];
      u.Nationality = int16_t(n <= 30 ? 1 + n % 2 : 3 + n % 3);
      u.UnitType = int16_t(1 + n % 6);
      u.SizeCode = int16_t(n % 4);
      // Columns repeat every 6 units and rows every 20, so the 60 units all get different hexes,
      // all on land. Unit 25 lands on column 9, row 18.
      u.Column = int16_t(4 + (n * 5) % 30);
      u.Row = int16_t(3 + (n * 3) % 20);
      u.Strength = int16_t(3 + n % 9);
      u.MovePack = 6;
      u.MovesLeft = 6;
      u.AttackState = int16_t(n % 4);
      u.Posture = 3;
      // Every third unit has a blank division; the others get n % 20 padded with spaces to three
      // characters, so unit 25 shows "5".
      const std::string div = n % 3 ? std::to_string(n % 20) : "";
      for (int i = 0; i < 3; ++i) {
        u.Designation[size_t(i)] = i == 0 ? char('1' + n % 9) : ' ';
        u.Division[size_t(i)] = i < int(div.size()) ? div[size_t(i)] : ' ';
      }
      u.InitialStrength = uint8_t(u.Strength);
      u.UndoFlag = 'Y';
    }
    game.UnitCount = 60;
    game.Units[1].Column = 14;  // the selected unit in view
    game.Units[1].Row = 8;
    for (int n = 1; n <= 6; ++n) game.AttackOrders[size_t(n)] = {0, 0, int16_t(n)};
    for (int d = 1; d <= 6; ++d) {
      Image& img = screen.ArrowImages[size_t(d)];
      img.w = img.h = 20;
      img.px.assign(400, 0);
      // Colour 3 along the diagonal only, the rest of the 20 x 20 picture being 0.
      for (int i = 0; i < 20; ++i) img.px[size_t(i * 20 + i)] = 3;
    }
  }
};

void BM_MapRedraw(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    MapRedraw(s.game, s.screen, s.kit);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MapRedraw)->Unit(benchmark::kMicrosecond);

// The floor: only the four quarters restored through the map window's clip.
void BM_CopyFourQuarters(benchmark::State& state) {
  Scene s;
  // The same window the constructor's scroll offsets assume; without it the quarters would spill
  // over the rest of the screen.
  s.kit.SetClip(10, 110, 760, 570);
  for (auto _ : state) {
    for (int q = 1; q <= 4; ++q) {
      const MapQuarter& m = s.screen.MapQuarters[size_t(q)];
      // Turns map pixels into screen pixels. At scroll 185, 122 the quarter at 800, 0 starts at
      // 625, -12 and is partly cut, while the one at 0, 600 starts at row 588, below the window.
      s.kit.RestoreRect(m.x - s.screen.ScrollX + 10, m.y - s.screen.ScrollY + 110, m.handle);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyFourQuarters)->Unit(benchmark::kMicrosecond);

// The redraw and the kit's present of the shown page (the script backend's
// present is free: this measures the redraw's own share).
void BM_MapRedrawAndPoll(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    MapRedraw(s.game, s.screen, s.kit);
    s.kit.Poll();
  }
}
BENCHMARK(BM_MapRedrawAndPoll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel

BENCHMARK_MAIN();
