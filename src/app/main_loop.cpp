#include "app/main_loop.h"

#include <string>

#include "base/mouse_buttons.h"
#include "ui/dialogs.h"
#include "base/geometry.h"
#include "base/key_codes.h"
#include "base/text_util.h"
#include "view/hex_geometry.h"
#include "view/scroll_bars.h"
#include "view/hex_info_panel.h"
#include "view/map_redraw.h"
#include "view/minimap.h"
#include "view/odds_line.h"
#include "view/map_window.h"
#include "view/menu_bar/drop_down_menu.h"
#include "view/menu_bar/menu_table.h"
#include "commands/commands.h"
#include "commands/new_game.h"
#include "view/click_actions.h"
#include "view/reinforcement_click.h"

namespace ostrel {
namespace {

void CallPhaseHandler(Session& s, int buttons, int mx, int my) {
  Game& g = s.game;
  const ScreenState& v = s.screen;
  switch (g.Phase) {
    case kPhaseReinforcements: ReinforcementClick(g, s.screen, s.player, buttons, mx, my); break;
    case kPhaseMovement:
      MovementMapClick(g, s.player, buttons, v.HexColumn, v.HexRow, ShiftState(s.kit));
      break;
    case kPhaseCombat: CombatMapClick(g, s.player, buttons, v.HexColumn, v.HexRow); break;
    case kPhaseExploitation:
      ExploitationMapClick(g, s.player, buttons, v.HexColumn, v.HexRow, ShiftState(s.kit));
      break;
    default: break;
  }
}

// Applies one scrolling key; false when the key is not a scrolling key.
bool ScrollKey(ScreenState& v, int key) {
  switch (key) {
    case kKeyHome: v.ScrollX = 0; v.ScrollY = 0; break;
    case kKeyEnd: v.ScrollX = v.MaxScrollX; v.ScrollY = v.MaxScrollY; break;
    case kKeyPgDn: v.ScrollY = static_cast<int16_t>(v.ScrollY + 450); break;
    case kKeyPgUp: v.ScrollY = static_cast<int16_t>(v.ScrollY - 450); break;
    case kKeyUp: v.ScrollY = static_cast<int16_t>(v.ScrollY - 40); break;
    case kKeyDown: v.ScrollY = static_cast<int16_t>(v.ScrollY + 40); break;
    case kKeyRight: v.ScrollX = static_cast<int16_t>(v.ScrollX + 40); break;
    case kKeyLeft: v.ScrollX = static_cast<int16_t>(v.ScrollX - 40); break;
    case kKeyTab: v.ScrollX = static_cast<int16_t>(v.ScrollX + 450); break;
    case kKeyShiftTab: v.ScrollX = static_cast<int16_t>(v.ScrollX - 450); break;
    default: return false;
  }
  return true;
}

// The wheel scrolls the map by the arrow keys' step; with Shift it scrolls
// sideways (up = left). The clamp follows in PollKeys; a turn is at most
// 100 notches an axis, far inside the 16-bit offsets.
void WheelScroll(ScreenState& v, WheelTurn turn, int shift) {
  constexpr int kStep = 40;
  int across = turn.x, down = -turn.y;
  if (shift & kShiftBits) {
    across += down;
    down = 0;
  }
  v.ScrollX = static_cast<int16_t>(v.ScrollX + kStep * across);
  v.ScrollY = static_cast<int16_t>(v.ScrollY + kStep * down);
}

bool MayAct(const Session& s) { return !s.mayAct || s.mayAct(); }

// During the computer's turn (or the network opponent's) the person's
// clicks on the map and the commands that act for the side to move do
// nothing.
void KeepOffComputersTurn(Session& s) {
  Game& g = s.game;
  ScreenState& v = s.screen;
  if (s.beforeCommand) s.beforeCommand(s);
  if (!ComputerTurns::ComputersTurn(g, v) && MayAct(s)) return;
  if (v.Command == "NEXT" || v.Command == "UNDO") v.Command.clear();
}

// Reads at most one key: scrolls the view or sets screen.Command.
void PollKeys(Session& s);

void MainLoopPass(Session& s, ComputerTurns& computer, OddsLine& odds) {
  Game& g = s.game;
  ScreenState& v = s.screen;
  Kit& kit = s.kit;
  kit.UpdateMouse();
  const int mx = kit.MouseX();
  const int my = kit.MouseY();
  const int buttons = kit.MouseButtons();
  v.Command.clear();
  if (PointInRect(mx, my, kMapWindow)) {
    // The hex under the pointer, for the phase handlers.
    ScreenToHex(g, v, mx, my, v.ScrollX, v.ScrollY);
    HexInfoPanel(g, v, kit, mx, my);
    if (!ComputerTurns::ComputersTurn(g, v) && MayAct(s)) CallPhaseHandler(s, buttons, mx, my);
  } else if (MenuBarHit(v, mx, my)) {
    v.Command = NumText(mx / 80 + 1);
    if (buttons == kLeftButton) DropDownMenu(v, kit, v.Command);
  } else if (!MinimapClick(g, v, mx, my, buttons)) {
    ScrollBarClick(g, v, mx, my, buttons);
  }
  // After the click, which may have changed the selection.
  const bool onMap = PointInRect(mx, my, kMapWindow);
  odds.Show(kit, onMap && !ComputerTurns::ComputersTurn(g, v) && MayAct(s) ? OddsLineText(g, v) : "");
  PollKeys(s);
  if (kit.TakeQuitRequest()) v.Command = "QUIT";
  KeepOffComputersTurn(s);
  const std::string command = v.Command;
  DispatchCommand(s);
  if (command == "LOAD" || command == "NEWG") computer.Reset();
  if (v.Command != "QUIT" && MayAct(s)) computer.Pass(s);
}

void PollKeys(Session& s) {
  ScreenState& v = s.screen;
  Kit& kit = s.kit;
  const int key = s.takesKeys && s.takesKeys() ? kNoKey : KeyCode(kit);
  if (key != kNoKey && !ScrollKey(v, key)) MenuKeyLookup(v, key, v.Command);
  if (const WheelTurn turn = kit.TakeWheel(); turn.Any()) WheelScroll(v, turn, ShiftState(kit));
  v.ScrollX = MaxOf(0, MinOf(v.ScrollX, v.MaxScrollX));
  v.ScrollY = MaxOf(0, MinOf(v.ScrollY, v.MaxScrollY));
  if (v.ScrollX != v.LastScrollX || v.ScrollY != v.LastScrollY) {
    v.LastScrollX = v.ScrollX;
    v.LastScrollY = v.ScrollY;
    MapRedraw(s.game, v, kit);
  }
  if (ShiftState(kit) & kAltBit) {
    kit.SetMousePos(5, 21);
    v.Command = " 1";
    DropDownMenu(v, kit, v.Command);
  }
}

}  // namespace

void RunMainLoop(Session& s, ComputerTurns& computer) {
  OddsLine odds;
  for (;;) {
    MainLoopPass(s, computer, odds);
    if (s.afterPass) s.afterPass(s);
    // An end-of-game choice that came with an action applied elsewhere in
    // the pass (a network peer's) is acted on here.
    ActOnEndOfGame(s);
    if (s.screen.Command != "QUIT") continue;
    if (!s.quitGoesLive || !s.quitGoesLive()) return;
    s.screen.Command.clear();
  }
}

}  // namespace ostrel
