/*
 * Finds the scenario, prepares the screen stores and fonts, and gives the stores back at the end.
 * StartUp looks for the scenario before it allocates anything, so a missing one costs no memory;
 * the combat tables are read last. The glyph store is built in a separate step, by drawing
 * characters on the screen and saving turned copies of them.
 */
#include "app/startup.h"

#include <filesystem>

#include "scenario/scenario_crt.h"
#include "platform/file_checks.h"
#include "platform/writable_files.h"

namespace ostrel {
namespace {

// One byte for each pixel of an 800 x 600 map quarter.
constexpr long kScreenBytes = 480000;

// ScenarioBase is set even when the file is not there, so after a run of tries it holds the last
// one, found or not.
bool ScenarioAt(Game& game, const std::string& base) {
  game.ScenarioBase = base;
  return FileExists(MatchFileCase(base + ".csv"));
}

// Where the scenario was searched, and how to point the game at one.
std::string WhereSearched(const FilePlaces& places) {
  // With the error code, current_path does not throw; if it fails, the message names "." instead.
  std::error_code ec;
  const std::string here = std::filesystem::current_path(ec).string();
  std::string text = "Looked for ostrel.csv and ostrel/ostrel.csv in " + (ec ? "." : here);
  for (const std::string& dir : places.InstalledScenarioDirs) text += ", " + dir + "/ostrel.csv";
  return text + "; start it with --dir FOLDER, the folder that holds ostrel.csv or "
                "ostrel/ostrel.csv (ostrel --help)";
}

}  // namespace

bool FindScenario(Game& game, std::string* error) {
  if (ScenarioAt(game, "ostrel") || ScenarioAt(game, "ostrel/ostrel")) {
    ChooseWriteDir(game.Places, game.ScenarioBase, false);
    return true;
  }
  for (const std::string& dir : game.Places.InstalledScenarioDirs) {
    if (ScenarioAt(game, dir + "/ostrel")) {
      ChooseWriteDir(game.Places, game.ScenarioBase, true);
      return true;
    }
  }
  // The tries in the installed folders have overwritten the base, so it is set again before the
  // message uses it.
  game.ScenarioBase = "ostrel/ostrel";
  *error = "Can not find ostrel or .." + game.ScenarioBase + ".csv\n" + WhereSearched(game.Places);
  return false;
}

namespace {

void AllocateStores(ScreenState& screen, Kit& kit) {
  screen.ScreenStoreHandle = kit.XmsAlloc(kScreenBytes);
  for (int a = 1; a <= 2; ++a) {
    for (int b = 1; b <= 2; ++b) {
      // The index runs from 1 to 4, down the left column first: a = 1, b = 2 gives 2 at (0, 600),
      // and a = 2, b = 1 gives 3 at (800, 0).
      MapQuarter& q = screen.MapQuarters[2 * a + b - 2];
      q.x = static_cast<int16_t>(800 * (a - 1));
      q.y = static_cast<int16_t>(600 * (b - 1));
    }
  }
  for (int q = 1; q <= 4; ++q) screen.MapQuarters[q].handle = kit.XmsAlloc(kScreenBytes);
}

// One second, or until a key is pressed; the key stays for its reader.
void StartPause(Kit& kit) {
  const double start = kit.Seconds();
  while (kit.Seconds() - start < 1.0 && !kit.KeyWaiting()) kit.Poll();
}

}  // namespace

bool StartUp(Session& session, std::string* error) {
  Game& game = session.game;
  Kit& kit = session.kit;
  if (!FindScenario(game, error)) return false;
  kit.SelectFont(1);  // the mode is set with the 8x16 font chosen
  AllocateStores(session.screen, kit);
  StartPause(kit);
  FillStartupNames(game);
  game.ShortMessageSeconds = 3;
  game.LongMessageSeconds = 9;
  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.ClearView(0);
  return LoadCrtFile(game, session.player, error);
}

void BuildGlyphStore(ScreenState& screen, Kit& kit) {
  screen.GlyphStoreHandle = kit.XmsAlloc(8000);
  kit.SpriteCells(8, 8, screen.GlyphStoreHandle);
  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.ClearView(4);
  kit.SelectFont(0);
  // Codes 32 to 122 fill slots 1 to 91, at x from 40 to 760. Even and odd codes are turned on
  // separate rows, 180 and 220.
  for (int c = 32; c <= 122; ++c) {
    const int x = 8 * c - 216;
    const int y0 = c % 2 == 0 ? 180 : 220;
    kit.DrawText(x, 100, std::string(1, static_cast<char>(c)), 0, 4);
    const Image cell = kit.GetImage(x, 100, x + 7, 107);
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j) kit.PutPixel(x + j, y0 - i, cell.At(i, j));
    // The turned copy was drawn upwards from y0 and covers the rows y0 - 7 to y0, so its top
    // corner is y0 - 7.
    kit.StoreSprite(x, y0 - 7, screen.GlyphStoreHandle, c - 31);
    kit.PutSprite(x, y0 + 100, screen.GlyphStoreHandle, c - 31);
  }
}

void Shutdown(ScreenState& screen, Kit& kit) {
  kit.HideMouse();
  kit.XmsFree(screen.ScreenStoreHandle);
  screen.ScreenStoreHandle = 0;
  // The same entries, 1 to 4, that AllocateStores fills. Each handle is cleared once freed, so
  // that no stale one is left behind.
  for (int q = 1; q <= 4; ++q) {
    kit.XmsFree(screen.MapQuarters[q].handle);
    screen.MapQuarters[q].handle = 0;
  }
}

}  // namespace ostrel
