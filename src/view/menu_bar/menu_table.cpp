// The menu table: five menus of labelled items with command codes and keys.
#include "view/menu_bar/menu_table.h"

#include <algorithm>

#include "base/key_codes.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

constexpr int kLabelWidth = 12;
constexpr int kMaxItem = 6;

struct Row {
  int menu;
  const char* label;
  const char* code;
  int key;
};

// Menu titles are item 0 of their menu.
constexpr Row kRows[] = {
    {1, "FILE", "", 0},
    {1, "Credits", "CRED", 0},
    {1, "NEW Game    ", "NEWG", 0},
    {1, "Hotseat OFF", "HOTS", 0},
    {1, "Load      F6", "LOAD", kKeyF6},
    {1, "Save      F7", "SAVE", kKeyF7},
    {1, "Quit     esc", "QUIT", kKeyEsc},
    {2, "GAME", "", 0},
    {2, "UNDO Move  Z", "UNDO", 'Z'},
    {2, "NextPhase F2", "NEXT", kKeyF2},
    {2, "Victory Pts", "CKVP", 0},
    {3, "Options", "", 0},
    {3, "Dots are OFF", "DOTS", 0},
    {3, "HEXs are OFF", "HEXS", 0},
    {3, "Nums are OFF", "HEXN", 0},
    {3, "Minimap =OFF", "MMAP", 0},
    {3, "Hex Cord =ON", "ACOR", 0},
    {4, "Map", "", 0},
    {4, "Edit Colors ", "COED", 0},
    {4, "Co-ord Sys  ", "CORD", 0},
    {4, "INC aHEX", "HEX+", 0},
    {4, "DEC aHEX", "HEX-", 0},
};

constexpr Row kHelpRows[] = {
    {5, "HELP ", "", 0},
    {5, "View CRT    ", "VCMB", 0},
    {5, "Help File F1", "HELP", kKeyF1},
    {5, "Save Scrn F8", "SCRN", kKeyF8},
    {5, "Message Secs", "MSGL", 0},
    {5, "CkDraw   off", "CKDR", 0},
    {5, "Game Log   L", "GLOG", 'L'},
};

void ClearTable(Game& game) {
  for (auto& labels : game.MenuLabels) labels.fill("");
  for (auto& codes : game.MenuCodes) codes.fill("");
  for (auto& keys : game.MenuKeys) keys.fill(0);
  game.MenuItemCount.fill(-1);
}

}  // namespace

void AddMenuItem(Game& game, Player& player, int menu, const std::string& label,
                 const std::string& code, int key) {
  const int n = menu >= 1 && menu < kMenuSlots ? game.MenuItemCount[size_t(menu)] + 1
                                               : kMaxItem + 1;
  if (n > kMaxItem) {
    player.MessageBox(label + " Out of bounds", game.LongMessageSeconds);
    return;
  }
  game.MenuItemCount[size_t(menu)] = int16_t(n);
  game.MenuLabels[size_t(menu)][size_t(n)] = FitWidth(label, kLabelWidth);
  game.MenuCodes[size_t(menu)][size_t(n)] = code;
  game.MenuKeys[size_t(menu)][size_t(n)] = int16_t(key);
}

void BuildMenus(Game& game, Player& player) {
  ClearTable(game);
  game.MenuItemCount[0] = 5;
  game.MenuLabels[0][0] = std::string(kLabelWidth, ' ');
  for (const Row& r : kRows) AddMenuItem(game, player, r.menu, r.label, r.code, r.key);
  AddMenuItem(game, player, 4, "aHex = " + NumText(game.AHexValue), "", 0);
  for (const Row& r : kHelpRows) AddMenuItem(game, player, r.menu, r.label, r.code, r.key);
  if (game.ShowCenterDots != 0) RelabelMenuItem(game, player, "Dots are  ON", "DOTS");
  if (game.ShowHexsides != 0) RelabelMenuItem(game, player, "HEXs are  ON", "HEXS");
  if (game.ShowHexNumbers != 0) RelabelMenuItem(game, player, "Nums are  ON", "HEXN");
  if (game.ShowMinimap != 0) RelabelMenuItem(game, player, "Minimap = ON", "MMAP");
  if (game.ShowArrayCoords != 0) RelabelMenuItem(game, player, "ArrayCord ON", "ACOR");
  for (int side : {kAxis, kAllied})
    AddMenuItem(game, player, 2, ComputerSwitchLabel(game, side), ComputerSwitchCode(side), 0);
}

std::string ComputerSwitchLabel(const Game& game, int side) {
  const bool computer = game.ComputerPlays[side == kAllied ? kAllied : kAxis];
  if (side == kAllied) return computer ? "ALLIED:Comp." : "ALLIED:Human";
  return computer ? "AXIS:  Comp." : "AXIS:  Human";
}

const char* ComputerSwitchCode(int side) { return side == kAllied ? "AIAL" : "AIAX"; }

void RelabelMenuItem(Game& game, Player& player, const std::string& label,
                     const std::string& code) {
  const int menus = std::min<int>(game.MenuItemCount[0], kMenuSlots - 1);
  for (int m = 1; m <= menus; ++m) {
    const int items = std::min<int>(game.MenuItemCount[size_t(m)], kMaxItem);
    for (int i = 1; i <= items; ++i) {
      if (game.MenuCodes[size_t(m)][size_t(i)] == code) {
        game.MenuLabels[size_t(m)][size_t(i)] = FitWidth(label, kLabelWidth);
        return;
      }
    }
  }
  player.MessageBox(code + " Not found", game.LongMessageSeconds);
}

void MenuKeyLookup(const Game& game, int key, std::string& command) {
  if (key <= 0) return;  // no key: items without a key must not match
  const int menus = std::min<int>(game.MenuItemCount[0], kMenuSlots - 1);
  for (int m = 1; m <= menus; ++m) {
    const int items = std::min<int>(game.MenuItemCount[size_t(m)], kMaxItem);
    for (int i = 1; i <= items; ++i) {
      if (game.MenuKeys[size_t(m)][size_t(i)] == key) command = game.MenuCodes[size_t(m)][size_t(i)];
    }
  }
}

bool MenuBarHit(const Game& game, int x, int y) {
  return y <= 16 && x <= 80 * game.MenuItemCount[0];
}

}  // namespace ostrel
