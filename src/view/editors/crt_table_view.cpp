// The combat results table and the attacker loss table, each in a panel
// over the map until a key or a click.
#include "view/editors/crt_table_view.h"

#include "ui/dialogs.h"
#include "ui/screen_save.h"
#include "ui/text_entry.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

constexpr int kFace = 3, kInk = 4;

// "1-3", "1-2", then "1-1" .. "9-1".
std::string OddsLabel(int k) {
  return k < 3 ? "1-" + std::to_string(4 - k) : std::to_string(k - 2) + "-1";
}

void DrawCrtPanel(const Game& game, Kit& kit) {
  // The clip stays in force until the next SetClip; Restore widens it to the whole screen again.
  kit.SetClip(200, 200, 633, 373);
  kit.FillBox(200, 200, 632, 372, kFace);
  kit.DrawBox(200, 200, 632, 372, kInk);
  kit.DrawText(388, 204, "CRT TABLE", kInk, -1);
  for (int r = 1; r <= 8; ++r) kit.DrawText(201, 224 + 16 * r, NumText(r), kInk, -1);
  for (int k = 1; k <= 11; ++k) {
    const int x = 196 + 36 * k;
    kit.DrawText(x, 222, OddsLabel(k), kInk, -1);
    // CrtTable is indexed by odds column first and result row second, both counted from 1.
    for (int r = 1; r <= 8; ++r) kit.DrawText(x, 224 + 16 * r, game.CrtTable[k][r], kInk, -1);
  }
}

void DrawLossPanel(const Game& game, const ScreenState& screen, Kit& kit) {
  kit.SetClip(200, 200, 389, 389);
  kit.FillBox(200, 200, 388, 388, kFace);
  kit.DrawBox(200, 200, 388, 388, kInk);
  kit.DrawText(222, 204, "ATTACKER LOSS TABLE", kInk, -1);
  kit.DrawText(204, 220, " CP's 1-3 4-8 9-15 16+", kInk, -1);
  for (int r = 1; r <= 8; ++r) kit.DrawText(212, 232 + 16 * r, NumText(r), kInk, -1);
  // The text climbs from y = 332 by 8 pixels a letter, so its last letter lands at 332 - 56 = 276.
  VerticalText(kit, screen.GlyphStoreHandle, 206, 332, "DIE ROLL");
  for (int m = 1; m <= 4; ++m) {
    const std::string& row = game.AttackerLossTable[m];
    // Each string holds one column of the panel, with die roll 1 at position 0. The size test
    // leaves cells blank where a string is shorter than 8.
    for (int r = 1; r <= 8 && r <= static_cast<int>(row.size()); ++r) {
      kit.DrawText(230 + 32 * m, 232 + 16 * r, row.substr(r - 1, 1), kInk, -1);
    }
  }
}

}  // namespace

void ShowCrtTable(const Game& game, const ScreenState& screen, Kit& kit) {
  ScreenSave saved(kit);
  kit.HideMouse();
  DrawCrtPanel(game, kit);
  WaitForInput(kit);
  // The loss panel ends at x = 388 and the first one at 632, so without this step part of the
  // first table would stay visible beside it.
  saved.Restore();
  DrawLossPanel(game, screen, kit);
  WaitForInput(kit);
  saved.Restore();
  kit.ShowMouse();
}

}  // namespace ostrel
