// The screen's own state, beside the Game: the view offset, the display
// switches, the menu tables, what is under the pointer, the kit stores the
// drawing keeps, and who plays each side. None of it is a rule's business;
// the saved game keeps the display switches, the state dump shows some of it.
// Owned next to the Game by whoever owns the game, passed by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace ostrel {

struct Game;

constexpr int kMenuSlots = 7;  // menus 0..6, items 0..6

struct MapQuarter {
  int handle = 0;  // kit store holding the 800 x 600 picture
  int16_t x = 0, y = 0;  // origin on the 1600 x 1200 map picture
};

struct ScreenState {
  // The view offset on the map picture, its limits, and the hexes in view.
  int16_t ScrollX = 0, ScrollY = 0;
  int16_t MaxScrollX = 0, MaxScrollY = 0;
  int16_t VisibleColumns = 0, VisibleRows = 0;
  // The offset of the last redraw: the main loop redraws when it changes.
  int16_t LastScrollX = 0, LastScrollY = 0;

  // Display switches (-1 on, 0 off). AHexValue is the margin in pixels of
  // a hex's click box.
  int16_t ShowHexNumbers = 0;
  int16_t ShowCenterDots = 0;
  int16_t ShowMinimap = -1;
  int16_t ShowHexsides = 0;
  int16_t ShowArrayCoords = 0;
  int16_t CheckDraw = 0;
  // The view follows the other side's actions (the computer's, the e-mail
  // opponent's turn played again): on (-1) unless switched off.
  int16_t FollowOther = -1;
  // What is being played back, on the line under the map while it lasts:
  // the e-mail opponent's turn, a recording at its speed. Empty while the
  // game is played live (and nothing is drawn there then).
  std::string PlaybackNote;
  int16_t AHexValue = 0;

  // Menu tables, [menu][item].
  std::array<int16_t, kMenuSlots> MenuItemCount{};
  std::array<std::array<std::string, kMenuSlots>, kMenuSlots> MenuLabels;
  std::array<std::array<std::string, kMenuSlots>, kMenuSlots> MenuCodes;
  std::array<std::array<int16_t, kMenuSlots>, kMenuSlots> MenuKeys{};

  // The command chosen in this pass of the main loop, and the hex under
  // the pointer.
  std::string Command;
  int16_t HexColumn = 0, HexRow = 0;

  // Screen stores and images kept in the kit.
  int ScreenStoreHandle = 0;
  std::array<MapQuarter, 5> MapQuarters{};  // 1..4
  std::array<Image, 7> ArrowImages;         // 1..6
  int GlyphStoreHandle = 0;

  // Who plays: ComputerPlays[side] (SideToMove values) says the computer
  // plays that side, and ViewingSide is the side whose counters the redraw
  // shows in full (-1: the side to move).
  std::array<bool, 2> ComputerPlays{};
  // NetworkPlays[side]: the side is played at the other program of a
  // network game; this screen only watches its turn.
  std::array<bool, 2> NetworkPlays{};
  // The level the computer plays at (a name of ai/ai_level.h: "easy",
  // "normal", "hard"); --ai-level and the GAME menu set it.
  std::string ComputerLevel = "normal";
  int16_t ViewingSide = -1;
};

// The side the redraw shows the map from: ViewingSide, or the side to move.
int16_t ShownSide(const Game& game, const ScreenState& screen);
// ViewingSide from ComputerPlays: the person's side while the computer
// plays the other one, otherwise -1 (the side to move, as between people).
void UpdateViewingSide(ScreenState& screen);

}  // namespace ostrel
