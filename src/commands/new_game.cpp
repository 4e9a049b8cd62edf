#include "commands/new_game.h"

#include "platform/program_exit.h"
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

void ActOnEndOfGame(Session& session) {
  Game& game = session.game;
  // By e-mail the end of the game is handed over too: the turn file that
  // ends it is written at the change of player, which then ends the program.
  if (game.PlayByEmail) return;
  const int choice = game.EndOfGameChoice;
  game.EndOfGameChoice = 0;
  if (choice == 3) throw ProgramExit{0};
  if (choice != 2) return;
  NewGame(session);
  // Still in the Reinforcements phase the turn change stopped in: the unit
  // list could not be read again.
  if (game.Phase == kPhaseReinforcements) FinishTurnChange(game, session.player);
}

}  // namespace ostrel
