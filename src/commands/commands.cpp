#include "commands/commands.h"

#include <array>
#include <string_view>

#include "commands/credits.h"
#include "commands/load_game.h"
#include "commands/new_game.h"
#include "platform/program_exit.h"
#include "scenario/saved_games.h"
#include "ui/help_viewer.h"
#include "view/editors/coordinate_editor.h"
#include "view/editors/crt_table_view.h"
#include "view/game_log.h"
#include "view/map_redraw.h"
#include "view/minimap.h"
#include "view/editors/palette_editor.h"
#include "commands/command_actions.h"
#include "view/menu_bar/menu_table.h"
#include "view/menu_bar/switch_labels.h"
#include "rules/phases.h"
#include "rules/actions.h"
#include "rules/victory.h"

namespace ostrel {
namespace {

void Redraw(Session& s) { MapRedraw(s.game, s.screen, s.kit); }

// The end of the phase, and the end-of-game choice it may bring.
void EndPhaseAndAct(Session& s) {
  ApplyAction(s.game, s.player, EndPhase{});
  ActOnEndOfGame(s);
  Redraw(s);
}

// The victory report at any time; over, the game offers its choices.
void CheckVictory(Session& s) {
  switch (VictoryCheck(s.game, s.player)) {
    case VictoryChoice::kQuit: throw ProgramExit{0};
    case VictoryChoice::kNewGame: NewGame(s); break;
    default: break;
  }
}

struct CommandEntry {
  std::string_view code;
  void (*run)(Session&);
};

// Compared in this order; the first match runs.
constexpr std::array<CommandEntry, 28> kCommands = {{
    {"MSGL", [](Session& s) { AskMessageSeconds(s); }},
    {"HELP", [](Session& s) { HelpViewer(s.kit, s.game.ScenarioBase + "hp.txt"); }},
    {"CKVP", [](Session& s) { CheckVictory(s); }},
    {"NEWG", [](Session& s) { ConfirmNewGame(s); }},
    {"SCRN", [](Session& s) { SaveSnapshot(s); }},
    {"UNDO", [](Session& s) { ApplyAction(s.game, s.player, UndoMove{s.game.SelectedUnit, {}}); Redraw(s); }},
    {"CRED", [](Session& s) { ShowCredits(s); }},
    {"LOAD", [](Session& s) { LoadGameAndRefresh(s.game, s.screen, s.player); Redraw(s); }},
    {"SAVE", [](Session& s) { SaveGame(s.game, s.screen, s.player); }},
    {"QUIT", [](Session& s) { ConfirmQuit(s); }},
    {"CKDR", [](Session& s) { Toggle(s, s.screen.CheckDraw, kCheckDrawLabels); }},
    {"ACOR", [](Session& s) { Toggle(s, s.screen.ShowArrayCoords, kArrayCoordsLabels); }},
    {"DOTS", [](Session& s) { Toggle(s, s.screen.ShowCenterDots, kDotsLabels); Redraw(s); }},
    {"HOTS", [](Session& s) { Toggle(s, s.game.Hotseat, kHotseatLabels); }},
    {"HEXS", [](Session& s) { Toggle(s, s.screen.ShowHexsides, kHexsidesLabels); Redraw(s); }},
    {"MMAP", [](Session& s) { Toggle(s, s.screen.ShowMinimap, kMinimapLabels); Redraw(s); }},
    {"HEXN", [](Session& s) { Toggle(s, s.screen.ShowHexNumbers, kHexNumbersLabels); Redraw(s); }},
    {"FOLW", [](Session& s) { Toggle(s, s.screen.FollowOther, kFollowLabels); }},
    {"COED", [](Session& s) { PaletteEditor(s.game, s.screen, s.kit); }},
    {"HEX+", [](Session& s) { StepAHex(s, +1); Redraw(s); }},
    {"HEX-", [](Session& s) { StepAHex(s, -1); Redraw(s); }},
    {"CORD", [](Session& s) { CoordinateEditor(s.game, s.screen, s.kit); Redraw(s); }},
    {"VCMB", [](Session& s) { ShowCrtTable(s.game, s.screen, s.kit); }},
    {"NEXT", [](Session& s) { EndPhaseAndAct(s); }},
    {"AIAX", [](Session& s) { ToggleComputer(s, kAxis); }},
    {"AIAL", [](Session& s) { ToggleComputer(s, kAllied); }},
    {kComputerLevelCode, [](Session& s) { NextComputerLevelChosen(s); }},
    {"GLOG", [](Session& s) { ShowGameLog(s.kit); }},
}};

// By e-mail the game changes only through the turn's actions, which the
// opponent plays again: no load, no new game, no hotseat in the middle.
bool RefusedByEmail(Session& s) {
  const std::string& c = s.screen.Command;
  if (!s.game.PlayByEmail || (c != "LOAD" && c != "NEWG" && c != "HOTS")) return false;
  s.player.MessageBox("Not in a game by e-mail:|it goes on only from its turn files",
                      s.game.ShortMessageSeconds);
  return true;
}

}  // namespace

void DispatchCommand(Session& session) {
  if (session.screen.Command.empty() || RefusedByEmail(session)) return;
  for (const CommandEntry& entry : kCommands) {
    if (entry.code == session.screen.Command) {
      entry.run(session);
      return;
    }
  }
  // Any other text, such as the menu number while the pointer rests on the
  // bar, clears the status corner.
  session.kit.DrawText(500, 584, "            ", 3, 0);
}

}  // namespace ostrel
