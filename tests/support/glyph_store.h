// A store of turned glyphs as start-up builds it: characters 32..122 of
// the 8x8 font, colour 0 on 4, turned a quarter turn counter-clockwise,
// in 8x8 sprite cells 1..91.
#pragma once

#include "platform/kit.h"

namespace ostrel::test {

inline int MakeGlyphStore(Kit& kit) {
  const int handle = kit.XmsAlloc(8000);
  kit.SpriteCells(8, 8, handle);
  const int font = kit.SelectedFont();
  kit.SelectFont(0);
  kit.SetClip(0, 0, kScreenW, kScreenH);
  for (int c = 32; c <= 122; ++c) {
    kit.FillBox(0, 0, 7, 7, 4);
    kit.DrawText(0, 0, std::string(1, static_cast<char>(c)), 0, 4);
    const Image cell = kit.GetImage(0, 0, 7, 7);
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 8; ++j) kit.PutPixel(16 + j, 7 - i, cell.At(i, j));
    }
    kit.StoreSprite(16, 0, handle, c - 31);
  }
  kit.FillBox(0, 0, 23, 7, 0);
  kit.SelectFont(font);
  return handle;
}

// The pixel (x, y) of character c turned, or -1 where the key colour 4 lets
// the background show.
inline int TurnedPixel(Kit& reference, char c, int x, int y) {
  reference.SelectFont(0);
  reference.SetClip(0, 0, kScreenW, kScreenH);
  reference.FillBox(0, 0, 7, 7, 4);
  reference.DrawText(0, 0, std::string(1, c), 0, 4);
  // Turned: the cell's (x, y) shows the glyph's column 7 - y, row x.
  const int v = reference.GetPixel(7 - y, x);
  return v == 4 ? -1 : v;
}

}  // namespace ostrel::test
