// The menu titles along the top line of the screen.
#include "view/menu_bar/menu_bar.h"

#include <algorithm>

namespace ostrel {

void DrawMenuBar(const ScreenState& screen, Kit& kit) {
  const int menus = std::min<int>(screen.MenuItemCount[0], kMenuSlots - 1);
  for (int m = 1; m <= menus; ++m) {
    kit.DrawText(80 * (m - 1), 0, screen.MenuLabels[size_t(m)][0], 0, 207);
  }
}

}  // namespace ostrel
