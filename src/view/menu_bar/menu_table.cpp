// The menu table: five menus of labelled items with command codes and keys.
#include "view/menu_bar/menu_table.h"

#include <algorithm>
#include <utility>

#include "base/key_codes.h"
#include "base/text_util.h"
#include "view/menu_bar/switch_labels.h"

namespace ostrel {

namespace {

// Every stored label passes through FitWidth with this width, titles included.
constexpr int kLabelWidth = 12;
// Highest item number, not a count: with the title as item 0, a menu holds six choices. FILE,
// GAME, Options and HELP are full once BuildMenus is done, so another row there only brings up the
// message box.
constexpr int kMaxItem = 6;

// Rows are numbered by their order within their menu, so moving one renumbers the items after it.
// Key 0 means the item has no key.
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
    {1, kHotseatLabels.builtOff, kHotseatLabels.code, 0},
    {1, "Load      F6", "LOAD", kKeyF6},
    {1, "Save      F7", "SAVE", kKeyF7},
    {1, "Quit     esc", "QUIT", kKeyEsc},
    {2, "GAME", "", 0},
    {2, "UNDO Move  Z", "UNDO", 'Z'},
    {2, "NextPhase F2", "NEXT", kKeyF2},
    {2, "Victory Pts", "CKVP", 0},
    {3, "Options", "", 0},
    {3, kDotsLabels.builtOff, kDotsLabels.code, 0},
    {3, kHexsidesLabels.builtOff, kHexsidesLabels.code, 0},
    {3, kHexNumbersLabels.builtOff, kHexNumbersLabels.code, 0},
    {3, kMinimapLabels.builtOff, kMinimapLabels.code, 0},
    {3, kArrayCoordsLabels.builtOff, kArrayCoordsLabels.code, 0},
    {3, kFollowLabels.builtOn, kFollowLabels.code, 0},
    {4, "Map", "", 0},
    {4, "Edit Colors ", "COED", 0},
    {4, "Co-ord Sys  ", "CORD", 0},
    {4, "INC aHEX", "HEX+", 0},
    {4, "DEC aHEX", "HEX-", 0},
};

// Each menu counts its own items, so keeping these rows apart does not affect their numbers.
constexpr Row kHelpRows[] = {
    {5, "HELP ", "", 0},
    {5, "View CRT    ", "VCMB", 0},
    {5, "Help File F1", "HELP", kKeyF1},
    {5, "Save Scrn F8", "SCRN", kKeyF8},
    {5, "Message Secs", "MSGL", 0},
    {5, kCheckDrawLabels.builtOff, kCheckDrawLabels.code, 0},
    {5, "Game Log   L", "GLOG", 'L'},
};

// MenuItemCount holds the last item number in use, so it starts at -1 and the first item added to
// a menu becomes item 0, its title.
void ClearTable(ScreenState& screen) {
  for (auto& labels : screen.MenuLabels) labels.fill("");
  for (auto& codes : screen.MenuCodes) codes.fill("");
  for (auto& keys : screen.MenuKeys) keys.fill(0);
  screen.MenuItemCount.fill(-1);
}

}  // namespace

// Appends to the end of the menu. A full menu or a menu number out of range leaves the table
// unchanged and reports the label instead.
void AddMenuItem(const Game& game, ScreenState& screen, Player& player, int menu, const std::string& label,
                 const std::string& code, int key) {
  // Menu 0 is refused too, since its slot holds the number of menus. A bad number is turned into
  // an item number past the limit, so both failures share one message.
  const int n = menu >= 1 && menu < kMenuSlots ? screen.MenuItemCount[size_t(menu)] + 1
                                               : kMaxItem + 1;
  if (n > kMaxItem) {
    player.MessageBox(label + " Out of bounds", game.LongMessageSeconds);
    return;
  }
  screen.MenuItemCount[size_t(menu)] = int16_t(n);
  screen.MenuLabels[size_t(menu)][size_t(n)] = FitWidth(label, kLabelWidth);
  screen.MenuCodes[size_t(menu)][size_t(n)] = code;
  screen.MenuKeys[size_t(menu)][size_t(n)] = int16_t(key);
}

void BuildMenus(const Game& game, ScreenState& screen, Player& player) {
  ClearTable(screen);
  // Must follow ClearTable, which resets this slot as well; the searches below and the drawn bar
  // take the number of menus from it.
  screen.MenuItemCount[0] = 5;
  screen.MenuLabels[0][0] = std::string(kLabelWidth, ' ');
  for (const Row& r : kRows) AddMenuItem(game, screen, player, r.menu, r.label, r.code, r.key);
  // The value is written into the text here, so this label shows AHexValue as it was when the
  // table was built.
  AddMenuItem(game, screen, player, 4, "aHex = " + NumText(screen.AHexValue), "", 0);
  for (const Row& r : kHelpRows) AddMenuItem(game, screen, player, r.menu, r.label, r.code, r.key);
  // The rows carry the built-in state of each switch, so only those that differ are relabelled.
  // This has to come after the rows are added, because RelabelMenuItem finds an item by its code.
  for (const auto& [on, labels] :
       {std::pair{screen.ShowCenterDots, kDotsLabels}, {screen.ShowHexsides, kHexsidesLabels},
        {screen.ShowHexNumbers, kHexNumbersLabels}, {screen.ShowMinimap, kMinimapLabels},
        {screen.ShowArrayCoords, kArrayCoordsLabels}})
    if (on != 0) RelabelMenuItem(game, screen, player, labels.builtOn, labels.code);
  if (screen.FollowOther == 0) RelabelMenuItem(game, screen, player, kFollowLabels.builtOff, kFollowLabels.code);
  // GAME already has items 1 to 3, so the switches become 4 and 5 and the level 6, the last one
  // that fits.
  for (int side : {kAxis, kAllied})
    AddMenuItem(game, screen, player, 2, ComputerSwitchLabel(screen, side), ComputerSwitchCode(side), 0);
  AddMenuItem(game, screen, player, 2, ComputerLevelLabel(screen), kComputerLevelCode, 0);
}

// Right-aligns the level in the seven places after "Level": "normal" gets one blank. The min keeps
// the unsigned subtraction from wrapping when the name is longer than seven; it then gets no
// blanks.
std::string ComputerLevelLabel(const ScreenState& screen) {
  const std::string& level = screen.ComputerLevel;
  return "Level" + std::string(kLabelWidth - 5 - std::min<size_t>(level.size(), kLabelWidth - 5), ' ') + level;
}

// A side played over the network shows "Net" even if ComputerPlays is set too. Any side other than
// kAllied is treated as AXIS.
std::string ComputerSwitchLabel(const ScreenState& screen, int side) {
  const size_t s = side == kAllied ? kAllied : kAxis;
  const std::string who = screen.NetworkPlays[s] ? "Net" : screen.ComputerPlays[s] ? "Comp." : "Human";
  return (side == kAllied ? "ALLIED:" : "AXIS:  ") + who;
}

const char* ComputerSwitchCode(int side) { return side == kAllied ? "AIAL" : "AIAX"; }

// Changes the text of the first item with this code and keeps its code and key. Titles are not
// searched, and an unknown code brings up a message.
void RelabelMenuItem(const Game& game, ScreenState& screen, Player& player, const std::string& label,
                     const std::string& code) {
  const int menus = std::min<int>(screen.MenuItemCount[0], kMenuSlots - 1);
  for (int m = 1; m <= menus; ++m) {
    const int items = std::min<int>(screen.MenuItemCount[size_t(m)], kMaxItem);
    for (int i = 1; i <= items; ++i) {
      if (screen.MenuCodes[size_t(m)][size_t(i)] == code) {
        screen.MenuLabels[size_t(m)][size_t(i)] = FitWidth(label, kLabelWidth);
        return;
      }
    }
  }
  player.MessageBox(code + " Not found", game.LongMessageSeconds);
}

// Without a match command keeps its old value, so the caller should set it beforehand. Keys are
// compared exactly: 'Z' does not match 'z'.
void MenuKeyLookup(const ScreenState& screen, int key, std::string& command) {
  if (key <= 0) return;  // no key: items without a key must not match
  const int menus = std::min<int>(screen.MenuItemCount[0], kMenuSlots - 1);
  for (int m = 1; m <= menus; ++m) {
    const int items = std::min<int>(screen.MenuItemCount[size_t(m)], kMaxItem);
    for (int i = 1; i <= items; ++i) {
      if (screen.MenuKeys[size_t(m)][size_t(i)] == key) command = screen.MenuCodes[size_t(m)][size_t(i)];
    }
  }
}

// Each title is 80 pixels wide, so five menus accept x up to and including 400.
bool MenuBarHit(const ScreenState& screen, int x, int y) {
  return y <= 16 && x <= 80 * screen.MenuItemCount[0];
}

}  // namespace ostrel
