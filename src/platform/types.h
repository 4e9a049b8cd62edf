// Plain data types shared by the kit, its backends and the game: pages of
// palette indices, the palette, images, fonts and the input state.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace ostrel {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// One palette entry, components 0..63.
struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
using Palette = std::array<Rgb, 256>;

// An 800 x 600 page of palette indices, row-major.
struct Page {
  std::vector<uint8_t> px = std::vector<uint8_t>(kScreenW * kScreenH, 0);
  uint8_t At(int x, int y) const { return px[y * kScreenW + x]; }
};

// A rectangle of palette indices cut from a page.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  uint8_t At(int x, int y) const { return px[y * w + x]; }
};

// A bitmap font of 256 glyphs, 8 pixels wide, one byte per row, high bit left.
struct Font {
  int width = 8;
  int height = 0;
  std::vector<uint8_t> bits;  // 256 * height bytes
  bool Pixel(unsigned char c, int x, int row) const {
    return (bits[c * height + row] >> (7 - x)) & 1;
  }
};

// One key press as the keyboard buffer holds it: a typed character
// (ascii != 0) or an extended key (ascii == 0, scan = BIOS scan code).
struct KeyPress {
  int ascii = 0;
  int scan = 0;
};

// What the backend keeps current: the pointer, the buttons, the shift state,
// the typed keys and the turns of the wheel. The kit reads it; the backend writes it in Pump().
struct InputState {
  int mouseX = 0, mouseY = 0;
  int buttons = 0;      // bits of base/mouse_buttons.h
  int shift = 0;        // bit 0 right Shift, bit 1 left Shift, bit 2 Ctrl, bit 3 Alt
  std::deque<KeyPress> keys;
  // Wheel notches turned and not yet read: y positive away from the user,
  // x positive to the right (a tilting wheel).
  int wheelX = 0, wheelY = 0;
  bool buttonsSeen = false;   // set by the kit when the program reads the buttons
  bool quitRequested = false; // the window's close button was pressed
};

// Wheel notches as the kit hands them out (see InputState).
struct WheelTurn {
  int x = 0, y = 0;
  bool Any() const { return x != 0 || y != 0; }
};

// The software cursor as the backend composites it on present.
struct CursorView {
  bool visible = false;
  int x = 0, y = 0;
  bool operator==(const CursorView&) const = default;
};

}  // namespace ostrel
