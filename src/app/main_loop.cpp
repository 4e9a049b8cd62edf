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
#include "view/click_actions.h"
#include "view/reinforcement_click.h"

namespace ostrel {
namespace {

void CallPhaseHandler(Session& s, int buttons, int mx, int my) {
  Game& g = s.game;
  switch (g.Phase) {
    case kPhaseReinforcements: ReinforcementClick(g, s.player, buttons, mx, my); break;
    case kPhaseMovement:
      MovementMapClick(g, s.player, buttons, g.HexColumn, g.HexRow, ShiftState(s.kit));
      break;
    case kPhaseCombat: CombatMapClick(g, s.player, buttons, g.HexColumn, g.HexRow); break;
    case kPhaseExploitation:
      ExploitationMapClick(g, s.player, buttons, g.HexColumn, g.HexRow, ShiftState(s.kit));
      break;
    default: break;
  }
}

// Applies one scrolling key; false when the key is not a scrolling key.
bool ScrollKey(Game& g, int key) {
  switch (key) {
    case kKeyHome: g.ScrollX = 0; g.ScrollY = 0; break;
    case kKeyEnd: g.ScrollX = g.MaxScrollX; g.ScrollY = g.MaxScrollY; break;
    case kKeyPgDn: g.ScrollY = static_cast<int16_t>(g.ScrollY + 450); break;
    case kKeyPgUp: g.ScrollY = static_cast<int16_t>(g.ScrollY - 450); break;
    case kKeyUp: g.ScrollY = static_cast<int16_t>(g.ScrollY - 40); break;
    case kKeyDown: g.ScrollY = static_cast<int16_t>(g.ScrollY + 40); break;
    case kKeyRight: g.ScrollX = static_cast<int16_t>(g.ScrollX + 40); break;
    case kKeyLeft: g.ScrollX = static_cast<int16_t>(g.ScrollX - 40); break;
    case kKeyTab: g.ScrollX = static_cast<int16_t>(g.ScrollX + 450); break;
    case kKeyShiftTab: g.ScrollX = static_cast<int16_t>(g.ScrollX - 450); break;
    default: return false;
  }
  return true;
}

// The wheel scrolls the map by the arrow keys' step; with Shift it scrolls
// sideways (up = left). The clamp follows in PollKeys; a turn is at most
// 100 notches an axis, far inside the 16-bit offsets.
void WheelScroll(Game& g, WheelTurn turn, int shift) {
  constexpr int kStep = 40;
  int across = turn.x, down = -turn.y;
  if (shift & kShiftBits) {
    across += down;
    down = 0;
  }
  g.ScrollX = static_cast<int16_t>(g.ScrollX + kStep * across);
  g.ScrollY = static_cast<int16_t>(g.ScrollY + kStep * down);
}

bool MayAct(const Session& s) { return !s.mayAct || s.mayAct(); }

// During the computer's turn (or the network opponent's) the person's
// clicks on the map and the commands that act for the side to move do
// nothing.
void KeepOffComputersTurn(Session& s) {
  Game& g = s.game;
  if (s.beforeCommand) s.beforeCommand(s);
  if (!ComputerTurns::ComputersTurn(g) && MayAct(s)) return;
  if (g.Command == "NEXT" || g.Command == "UNDO") g.Command.clear();
}

void MainLoopPass(Session& s, ComputerTurns& computer, OddsLine& odds) {
  Game& g = s.game;
  Kit& kit = s.kit;
  kit.UpdateMouse();
  const int mx = kit.MouseX();
  const int my = kit.MouseY();
  const int buttons = kit.MouseButtons();
  g.Command.clear();
  if (PointInRect(mx, my, kMapWindow)) {
    // The hex under the pointer, for the phase handlers (and the dump).
    ScreenToHex(g, mx, my, g.ScrollX, g.ScrollY);
    HexInfoPanel(g, kit, mx, my);
    if (!ComputerTurns::ComputersTurn(g) && MayAct(s)) CallPhaseHandler(s, buttons, mx, my);
  } else if (MenuBarHit(g, mx, my)) {
    g.Command = NumText(mx / 80 + 1);
    if (buttons == kLeftButton) DropDownMenu(g, kit, g.Command);
  } else if (!MinimapClick(g, mx, my, buttons)) {
    ScrollBarClick(g, mx, my, buttons);
  }
  // After the click, which may have changed the selection.
  const bool onMap = PointInRect(mx, my, kMapWindow);
  odds.Show(kit, onMap && !ComputerTurns::ComputersTurn(g) && MayAct(s) ? OddsLineText(g) : "");
  PollKeys(s);
  if (kit.TakeQuitRequest()) g.Command = "QUIT";
  KeepOffComputersTurn(s);
  const std::string command = g.Command;
  DispatchCommand(s);
  if (command == "LOAD" || command == "NEWG") computer.Reset();
  if (g.Command != "QUIT" && MayAct(s)) computer.Pass(s);
}

}  // namespace

void PollKeys(Session& s) {
  Game& g = s.game;
  Kit& kit = s.kit;
  const int key = s.takesKeys && s.takesKeys() ? kNoKey : KeyCode(kit);
  if (key != kNoKey && !ScrollKey(g, key)) MenuKeyLookup(g, key, g.Command);
  if (const WheelTurn turn = kit.TakeWheel(); turn.Any()) WheelScroll(g, turn, ShiftState(kit));
  g.ScrollX = MaxOf(0, MinOf(g.ScrollX, g.MaxScrollX));
  g.ScrollY = MaxOf(0, MinOf(g.ScrollY, g.MaxScrollY));
  if (g.ScrollX != g.LastScrollX || g.ScrollY != g.LastScrollY) {
    g.LastScrollX = g.ScrollX;
    g.LastScrollY = g.ScrollY;
    MapRedraw(g, kit);
  }
  if (ShiftState(kit) & kAltBit) {
    kit.SetMousePos(5, 21);
    g.Command = " 1";
    DropDownMenu(g, kit, g.Command);
  }
}

void RunMainLoop(Session& s, ComputerTurns& computer) {
  OddsLine odds;
  for (;;) {
    MainLoopPass(s, computer, odds);
    if (s.afterPass) s.afterPass(s);
    if (s.game.Command != "QUIT") continue;
    if (!s.quitGoesLive || !s.quitGoesLive()) return;
    s.game.Command.clear();
  }
}

}  // namespace ostrel
