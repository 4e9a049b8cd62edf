// The graphics kit: two 800 x 600 pages of palette indices, a 256-entry
// palette with 0..63 components, clipped drawing, text in three font sizes,
// images and sprite cells with a colour key, screen stores behind handles,
// the software cursor, mouse and keyboard state, the clock, and picture and
// palette files. It knows nothing of the game.
//
// Conventions: rectangles are two corners in any order, both included,
// except SetClip, which keeps x1 <= x < x2 and y1 <= y < y2. Everything is
// drawn on the draw page and cut by the clip window. Drawing on the page
// that is shown becomes visible at the next Poll().
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/message_log.h"
#include "platform/types.h"

namespace ostrel {

struct IndexedPicture;

// The clip window as SetClip takes it.
struct ClipWindow {
  int x1, y1, x2, y2;
};

class Kit {
 public:
  explicit Kit(Backend& backend);

  // Fonts: 0 = 8x8, 1 = 8x16, 2 = 8x14 (SelectFont numbering).
  void SetFont(int index, Font font);
  void SelectFont(int index);
  int SelectedFont() const { return font_; }

  // Pages.
  void SetDrawPage(int page);
  int DrawPage() const { return drawPage_; }
  void ShowPage(int page);
  int ShownPage() const { return shownPage_; }
  const Page& PageAt(int page) const { return pages_[page & 1]; }

  // Drawing, on the draw page, cut by the clip window.
  void SetClip(int x1, int y1, int x2, int y2);
  ClipWindow Clip() const { return {clipX1_, clipY1_, clipX2_, clipY2_}; }
  void ClearView(int colour);  // fills the clip window
  void PutPixel(int x, int y, int colour);
  int GetPixel(int x, int y) const;  // draw page; -1 off screen
  // Pixels are drawn where the top bit of the pattern is 1; the pattern
  // rotates left by one bit per pixel. -1 draws a solid line.
  void DrawLine(int x1, int y1, int x2, int y2, int colour, int pattern = -1);
  void DrawBox(int x1, int y1, int x2, int y2, int colour);
  void FillBox(int x1, int y1, int x2, int y2, int colour);
  void DrawCircle(int x, int y, int radius, int colour);
  // Text in 8-pixel-wide cells of the selected font, top-left of the first
  // cell at (x, y); background -1 is transparent.
  void DrawText(int x, int y, std::string_view text, int fg, int bg);

  // Palette.
  void SetPaletteEntry(int index, int r, int g, int b);
  Rgb PaletteEntry(int index) const { return palette_[index & 255]; }
  const Palette& GetPalette() const { return palette_; }
  void SetPalette(const Palette& pal);
  // Palette text files: 256 lines, CR LF. False with a message on error
  // (nothing changed on a failed load).
  bool LoadPalette(const std::string& file, std::string* error);
  bool SavePalette(const std::string& file, std::string* error) const;

  // Images and the colour key (-1 = none): PutImage and PutSprite skip
  // pixels of the key colour. GetImage reads pixels off the screen as 0 and
  // gives an empty image for absurd sizes (over 64 MB).
  Image GetImage(int x1, int y1, int x2, int y2) const;
  void PutImage(int x, int y, const Image& image);
  void SetColourKey(int colour) { colourKey_ = colour; }
  int ColourKey() const { return colourKey_; }

  // Screen stores: heap blocks behind handles (0 = none, also for a size
  // below 0 or over 64 MB). Unknown handles are ignored.
  int XmsAlloc(long bytes);
  void XmsFree(int handle);
  // Copies the rectangle (cut to the screen) of the draw page into the block;
  // a rectangle larger than the block is not stored (the block keeps what it
  // held).
  void StoreRect(int x1, int y1, int x2, int y2, int handle);
  // Puts the stored rectangle back with its top-left at (x, y), cut by clip.
  void RestoreRect(int x, int y, int handle);
  // Sprite cells: numbered w x h images (from 1) kept in one block; a cell
  // number beyond the block is ignored.
  void SpriteCells(int w, int h, int handle);
  void StoreSprite(int x, int y, int handle, int n);  // top-left (x, y)
  void PutSprite(int x, int y, int handle, int n);

  // Mouse. UpdateMouse polls the backend and moves the drawn cursor;
  // MouseButtons returns the state of the last poll (1 left, 2 right).
  void UpdateMouse();
  int MouseX() const { return in_.mouseX; }
  int MouseY() const { return in_.mouseY; }
  int MouseButtons();
  void SetMousePos(int x, int y);
  void HideMouse();
  void ShowMouse();
  bool MouseVisible() const { return cursor_.visible; }

  // Keyboard. TakeKey polls the backend first, then takes one key without
  // waiting. ShiftState is the state of the last poll (no poll of its own).
  std::optional<KeyPress> TakeKey();
  bool KeyWaiting() const { return !in_.keys.empty(); }
  // Discards the waiting keys and wheel turns: what was typed or turned
  // while a box was up does not act after it.
  void FlushKeys();

  // The wheel notches turned since they were last taken (as of the last
  // poll; no poll of its own), each axis at most 100 either way.
  WheelTurn TakeWheel();
  int ShiftState() const { return in_.shift; }

  // The window's close button: true once per press.
  bool TakeQuitRequest();

  // Seconds on the backend's clock.
  double Seconds() { return backend_.Now(); }
  void Beep();  // sounds the bell and logs "beep"

  // Pictures, drawn on the draw page from its top left, their palette
  // loaded (8-bit components shifted down to 0..63). False with a message
  // naming the file and the fault; a failed load changes nothing.
  bool LoadGif(const std::string& file, std::string* error);
  bool LoadBmp(const std::string& file, int x, int y, std::string* error);
  // An 8-bit BMP of the shown page with the palette.
  bool SaveScreenBmp(const std::string& file, std::string* error) const;

  MessageLog& Log() { return log_; }

  // Presents the shown page when something changed, then pumps input.
  void Poll();
  // Presents the shown page now, reading no input: for what is drawn while
  // the backend reads the input, which the next Poll would show too late.
  void PresentNow();

 private:
  void MarkDirty(int page);
  void MarkDrawDirty() { MarkDirty(drawPage_); }
  bool InClip(int x, int y) const {
    return x >= clipX1_ && x < clipX2_ && y >= clipY1_ && y < clipY2_;
  }
  // Sets one pixel of the draw page inside the clip window, no dirty mark.
  void Plot(int x, int y, int colour) {
    if (InClip(x, y)) pages_[drawPage_].px[y * kScreenW + x] = uint8_t(colour);
  }
  // Fills a rectangle (corners ordered, both included), cut by the clip.
  void FillSpan(int x1, int y1, int x2, int y2, uint8_t colour);
  // Copies w x h pixels (row stride w) to the draw page at (x, y), cut by
  // the clip, skipping `key` (-1 = none).
  void Blit(int x, int y, int w, int h, const uint8_t* src, int key);
  // Copies the w x h rectangle at (x, y) of the draw page into dst; pixels
  // off the screen read as 0.
  void Grab(int x, int y, int w, int h, uint8_t* dst) const;
  void SyncCursor();
  // Draws a decoded picture at (x, y) plus its own offset and loads its
  // colours into the palette.
  void DrawPicture(int x, int y, const IndexedPicture& pic);

  struct Block {
    std::vector<uint8_t> bytes;
    int w = 0, h = 0;          // stored rectangle
    int cellW = 0, cellH = 0;  // sprite cells
  };
  Block* FindBlock(int handle);
  // The bytes of sprite cell n of the block, or nullptr when it does not fit.
  uint8_t* SpriteCell(int handle, int n);

  Backend& backend_;
  InputState in_;
  std::array<Page, 2> pages_;
  Palette palette_{};
  std::array<Font, 3> fonts_;
  int font_ = 1;
  int drawPage_ = 0, shownPage_ = 0;
  int clipX1_ = 0, clipY1_ = 0, clipX2_ = kScreenW, clipY2_ = kScreenH;
  int colourKey_ = -1;
  CursorView cursor_;
  bool dirty_ = true;
  std::map<int, Block> blocks_;
  int nextHandle_ = 1;
  MessageLog log_;
};

}  // namespace ostrel
