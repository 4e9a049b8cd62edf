#include "commands/load_game.h"

#include "rules/reach.h"
#include "scenario/saved_games.h"
#include "view/menu_bar/menu_table.h"
#include "view/menu_bar/switch_labels.h"

namespace ostrel {

bool LoadGameAndRefresh(Game& game, ScreenState& screen, Player& player) {
  if (!LoadGame(game, screen, player)) return false;
  BuildMenus(game, screen, player);
  // The fresh table starts both items at off; show the switches as they are.
  if (game.Hotseat) RelabelMenuItem(game, screen, player, kHotseatLabels.on, kHotseatLabels.code);
  if (screen.CheckDraw)
    RelabelMenuItem(game, screen, player, kCheckDrawLabels.on, kCheckDrawLabels.code);
  RefreshMaps(game, player, 0);
  return true;
}

}  // namespace ostrel
