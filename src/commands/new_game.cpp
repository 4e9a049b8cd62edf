#include "commands/new_game.h"

#include "rules/reach.h"
#include "rules/phases.h"
#include "scenario/scenario_units.h"
#include "view/map_redraw.h"

namespace ostrel {

void NewGame(Session& session) {
  Game& game = session.game;
  Kit& kit = session.kit;
  std::string error;
  if (!LoadUnitList(game, kit, &error)) {
    // The unit list was read at start-up; a file spoilt since then keeps
    // the game that is running.
    session.player.MessageBox(error, game.LongMessageSeconds);
    return;
  }
  kit.Log().ClearHistory();  // the game log starts with the game
  kit.ShowMouse();
  kit.SetMousePos(385, 340);
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c)
      if (game.TerrainMap(c, r) != kOcean) game.ControlMap(c, r) = kAxisControl;
  game.Phase = kPhaseNoGame;
  AdvancePhase(game, session.player);
  RefreshMaps(game, session.player, 0);
  ScreenState& screen = session.screen;
  screen.ScrollX = 0;
  screen.ScrollY = 0;
  screen.LastScrollX = 0;
  screen.LastScrollY = 0;
  MapRedraw(game, screen, kit);
}

}  // namespace ostrel
