/*
 * Runs one whole session, from loading to the exit status. The player, the watch, the session and
 * the computer turns are locals of one function and work on the caller's game, screen and kit.
 * Loading stops at the first step that fails, with its message on standard error and status 1.
 * That path, a normal quit and a ProgramExit all meet at the same shutdown.
 */
#include "app/program.h"

#include <iostream>

#include "app/main_loop.h"
#include "app/other_side_watch.h"
#include "commands/credits.h"
#include "commands/new_game.h"
#include "scenario/scenario_map.h"
#include "scenario/scenario_units.h"
#include "view/follow_view.h"
#include "view/game_log.h"
#include "view/screen_player.h"
#include "app/startup.h"
#include "platform/console_fonts.h"
#include "view/menu_bar/menu_table.h"
#include "platform/program_exit.h"

namespace ostrel {
namespace {

int Fatal(const std::string& line) {
  std::cerr << line << '\n';
  return 1;
}

// The console fonts come before StartUp, which already selects one of them.
int Run(Session& s, ComputerTurns& computer, const ProgramHooks& hooks) {
  std::string error;
  if (!LoadConsoleFonts(s.kit, &error)) return Fatal(error);
  if (!StartUp(s, &error)) return Fatal(error);
  if (!LoadMap(s.game, s.screen, s.kit, s.player, &error)) return Fatal(error);
  BuildMenus(s.game, s.screen, s.player);
  BuildGlyphStore(s.screen, s.kit);
  if (!LoadUnitList(s.game, s.kit, &error)) return Fatal(error);
  NewGame(s);
  if (hooks.startGame)
    hooks.startGame(s);
  else
    ShowCredits(s);
  RunMainLoop(s, computer);
  return 0;
}

}  // namespace

int RunProgram(Game& game, ScreenState& screen, Kit& kit, int aiDelayMs,
               const std::string& aiKind, const ProgramHooks& hooks) {
  ScreenPlayer player(game, screen, kit);
  OtherSideWatch watch(kit, hooks.observer);
  // ComputerPlays is read at each call, so a side handed to the computer in mid-game counts from
  // the next call on.
  watch.othersTurn = [&screen, &hooks](const Game& g) {
    const bool computer = g.SideToMove == kAllied ? screen.ComputerPlays[kAllied] : screen.ComputerPlays[kAxis];
    return computer || (hooks.othersTurn && hooks.othersTurn());
  };
  watch.reader = [&screen](const Game&) { return int(screen.ViewingSide); };
  watch.follow = [&game, &screen](const std::vector<std::pair<int, int>>& hexes) {
    if (screen.FollowOther != 0) ScrollToShowHexes(game, screen, hexes);
  };
  player.SetObserver(&watch);
  Session session{game,           screen,       kit,
                  player,         hooks.quitGoesLive, hooks.afterPass,
                  hooks.mayAct,   hooks.beforeCommand, hooks.takesKeys};
  ComputerTurns computer(aiDelayMs, aiKind, hooks.computerThinksApart);
  if (hooks.computerMade) hooks.computerMade(computer);
  kit.Log().SetStamp([&game] { return LogStamp(game); });
  int status = 0;
  // A ProgramExit is turned into a plain status here, so the shutdown and the clearing of the log
  // stamp still follow.
  try {
    status = Run(session, computer, hooks);
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  Shutdown(screen, kit);
  kit.Log().SetStamp(nullptr);  // the stamps read this game
  return status;
}

}  // namespace ostrel
