// The open menu: follows the pointer and the arrow keys, drawn complete on
// the hidden page each time, and the screen put back exactly when it closes.
#include "view/menu_bar/drop_down_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/mouse_buttons.h"
#include "base/key_codes.h"
#include "ui/dialogs.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

constexpr int kItemMargin = 3;

struct MenuState {
  ScreenState& screen;
  Kit& kit;
  int menus;      // number of menus on the bar
  int M = 0, I = 0;  // open menu, highlighted item (0 = the title row)
};

int ItemCount(const ScreenState& screen, int menu) {
  return std::clamp<int>(screen.MenuItemCount[size_t(menu)], 0, kMenuSlots - 1);
}

// The menu and item under the pointer.
void PointedAt(const MenuState& s, int& m, int& i) {
  m = std::min(s.kit.MouseX() / 80 + 1, s.menus);
  m = std::max(m, 1);
  i = int(Nearest(s.kit.MouseY() / 16.0));
  i = std::clamp(i, 0, ItemCount(s.screen, m));
}

void DrawMenu(MenuState& s) {
  ScreenState& screen = s.screen;
  Kit& kit = s.kit;
  kit.HideMouse();
  const int page = kit.DrawPage() == 0 ? 1 : 0;
  kit.SetDrawPage(page);
  kit.RestoreRect(0, 0, screen.ScreenStoreHandle);
  for (int m = 1; m <= s.menus; ++m) {
    kit.DrawText(80 * (m - 1), 0, screen.MenuLabels[size_t(m)][0], m == s.M ? 4 : 0, 207);
  }
  const int x = 80 * (s.M - 1);
  for (int i = 1; i <= ItemCount(screen, s.M); ++i) {
    const int face = i == s.I ? 4 : 207;
    // A margin of the item's face left of its text: a letter's left stroke in
    // the glyph's first column would merge with the dark map behind the menu.
    if (x >= kItemMargin) kit.FillBox(x - kItemMargin, 16 * i, x - 1, 16 * i + 15, face);
    kit.DrawText(x, 16 * i, screen.MenuLabels[size_t(s.M)][size_t(i)], 0, face);
  }
  kit.ShowPage(page);
  kit.ShowMouse();
}

// Moves the highlight by one arrow key; true when the key ends the menu.
bool TakeMenuKey(MenuState& s, int key) {
  switch (key) {
    case kKeyUp: s.I = std::max(s.I - 1, 1); break;
    case kKeyDown: s.I = std::min(s.I + 1, ItemCount(s.screen, s.M)); break;
    case kKeyRight: s.M = std::min(s.M + 1, s.menus); break;
    case kKeyLeft: s.M = std::max(s.M - 1, 1); break;
    default: break;
  }
  DrawMenu(s);
  // The choice is always made from the pointer: put it on the highlight.
  s.kit.SetMousePos(80 * s.M - 75, 16 * s.I + 5);
  return key == kKeyEsc || key == kKeyEnter;
}

// One pass of the menu's loop; true when the menu is to close.
bool MenuPass(MenuState& s) {
  s.kit.UpdateMouse();
  int m = 0, i = 0;
  PointedAt(s, m, i);
  if (m != s.M || i != s.I) {
    s.M = m;
    s.I = i;
    DrawMenu(s);
  }
  if (s.kit.MouseButtons() & kLeftButton) return true;
  const int key = KeyCode(s.kit);
  if (key > 0 && TakeMenuKey(s, key)) return true;
  if (s.kit.ShiftState() & kAltBit) {
    while (s.kit.ShiftState() & kAltBit) s.kit.Poll();
    return true;
  }
  return false;
}

std::string ChosenCode(const MenuState& s) {
  int m = 0, i = 0;
  PointedAt(s, m, i);
  if (s.kit.MouseX() > 80 * s.menus) return "";
  if (s.kit.MouseY() - 16 > 16 * ItemCount(s.screen, m)) return "";
  return s.screen.MenuCodes[size_t(m)][size_t(i)];
}

}  // namespace

void DropDownMenu(ScreenState& screen, Kit& kit, std::string& command) {
  MenuState s{screen, kit, std::clamp<int>(screen.MenuItemCount[0], 1, kMenuSlots - 1)};
  s.M = std::clamp(int(Nearest(std::atof(command.c_str()))), 1, s.menus);
  s.I = 0;
  const int font = kit.SelectedFont();
  kit.SelectFont(1);
  if (screen.ScreenStoreHandle == 0) screen.ScreenStoreHandle = kit.XmsAlloc(480000);
  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.HideMouse();
  // The menu's background is the screen as the player sees it.
  kit.SetDrawPage(kit.ShownPage());
  kit.StoreRect(0, 0, kScreenW - 1, kScreenH - 1, screen.ScreenStoreHandle);
  kit.ShowMouse();
  DrawMenu(s);
  WaitForRelease(kit);
  while (!MenuPass(s)) {
  }
  command = ChosenCode(s);
  kit.HideMouse();
  kit.RestoreRect(0, 0, screen.ScreenStoreHandle);
  kit.ShowMouse();
  kit.Poll();
  kit.FlushKeys();
  WaitForRelease(kit);
  kit.SelectFont(font);
}

}  // namespace ostrel
