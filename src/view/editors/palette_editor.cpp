// The editor of the seven map-mark colours: value grid, swatches, buttons.
#include "view/editors/palette_editor.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "base/mouse_buttons.h"
#include "ui/dialogs.h"
#include "platform/file_checks.h"
#include "platform/writable_files.h"
#include "base/geometry.h"
#include "ui/screen_save.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

constexpr const char* kTempName = "tempPAL.txt";
constexpr int kRowCount = 7;

struct EditorRow {
  const char* label;
  int index;
};
// Listed in display order, not index order; index selects both the palette entry and the place in
// the working copy.
constexpr std::array<EditorRow, kRowCount> kRows{{{"CenterDot  ", 202},
                                                  {"Hex Numbers", 201},
                                                  {"Hexsides   ", 200},
                                                  {"Road1      ", 203},
                                                  {"Road2      ", 204},
                                                  {"River1     ", 205},
                                                  {"River2     ", 206}}};
constexpr std::array<int, 3> kColumnBack{3, 5, 7};  // red, green, blue
constexpr std::array<const char*, 6> kButtons{" 0 ", "-10", " -1", " +1", "+10", " 63"};

using WorkingCopy = std::array<std::array<int, 3>, 256>;

// Removes the temporary file, never a folder of that name.
void RemoveTempFile(const std::string& file) {
  if (FileExists(file)) std::remove(file.c_str());
}

// The palette file read back line by line: red from the first 3
// characters, green from characters 4..6 after the leading blanks, blue
// from the last 3.
std::optional<WorkingCopy> ReadWorkingCopy(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  WorkingCopy copy{};
  std::string line;
  for (auto& entry : copy) {
    // All 256 entries must be present; a shorter file gives no copy, and the editor then does not
    // open.
    if (!std::getline(in, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = TrimLeft(line);
    entry[0] = static_cast<int>(DecimalValue(line.substr(0, 3)));
    // The line "10 20 30" is cut into "10 ", "20 " and " 30". The size tests keep substr from
    // starting past the end of a short line, which would throw.
    entry[1] = static_cast<int>(DecimalValue(trimmed.size() > 3 ? trimmed.substr(3, 3) : ""));
    entry[2] = static_cast<int>(DecimalValue(line.size() >= 3 ? line.substr(line.size() - 3) : line));
    for (int& v : entry) v = std::clamp(v, 0, 63);
  }
  return copy;
}

// Runs the grid with the mouse. A click picks a cell, which row_ and column_ remember, and a
// button then changes that cell in copy_ and in the kit's palette together. Save can therefore
// write the kit's palette rather than copy_, and Cancel reloads the file written before the editor
// opened.
class Editor {
 public:
  Editor(Game& game, Kit& kit, WorkingCopy copy, std::string tempFile)
      : game_(game), kit_(kit), copy_(copy), tempFile_(std::move(tempFile)) {}

  void DrawWindow() {
    kit_.FillBox(200, 200, 500, 400, 0);
    for (int r = 0; r < kRowCount; ++r) {
      kit_.DrawText(210, 210 + 20 * r, kRows[r].label, 4, 0);
      for (int c = 0; c < 3; ++c) DrawCell(r, c, false);
      // Filled with the edited index itself, so the swatch follows the palette without being
      // redrawn.
      kit_.FillBox(430, 211 + 20 * r, 450, 229 + 20 * r, kRows[r].index);
    }
    for (int i = 0; i < 6; ++i) kit_.DrawText(270 + 30 * i, 355, kButtons[i], 3, 4);
    kit_.DrawText(390, 380, "SAVE & EXIT", 4, 3);
    kit_.DrawText(220, 380, "CANCEL", 4, 3);
  }

  // Runs until an ending action.
  void Loop() {
    for (;;) {
      kit_.UpdateMouse();
      const int buttons = kit_.MouseButtons();
      const int x = kit_.MouseX(), y = kit_.MouseY();
      // A bit test, so both buttons together act as the left one; the right button counts only
      // alone.
      if (buttons & kLeftButton) {
        if (PointInRect(x, y, 310, 210, 400, 350)) {
          ChooseCell(x, y);
        } else if (PointInRect(x, y, 270, 355, 450, 371)) {
          // Buttons are 30 pixels apart: x = 345 gives 75 / 30 = 2, the "-1" button.
          Press((x - 270) / 30);
        } else if (PointInRect(x, y, 390, 380, 500, 400)) {
          Save();
          return;
        } else if (PointInRect(x, y, 220, 380, 270, 400)) {
          Cancel();
          return;
        }
      } else if (buttons == kRightButton) {
        return;  // the changed colours stay, unsaved
      }
    }
  }

 private:
  int& Value() { return copy_[kRows[row_].index][column_]; }

  void DrawCell(int r, int c, bool inverted) {
    const int v = copy_[kRows[r].index][c];
    const int back = kColumnBack[c];
    kit_.DrawText(310 + 30 * c, 210 + 20 * r, RightAlign(v, 3), inverted ? back : 4,
                  inverted ? 4 : back);
  }

  void ChooseCell(int x, int y) {
    kit_.HideMouse();
    // The old cell must lose its highlight before row_ and column_ move on.
    DrawCell(row_, column_, false);
    // The far edges would index one too many: y = 350 gives 7 and x = 400 gives 3, so both are
    // held to the last row and column.
    row_ = MinOf((y - 210) / 20, kRowCount - 1);
    column_ = MinOf((x - 310) / 30, 2);
    DrawCell(row_, column_, true);
    kit_.ShowMouse();
    WaitForRelease(kit_);
  }

  void Press(int k) {
    int& v = Value();
    switch (k) {
      case 0: v = 0; break;
      case 1: v = MaxOf(v - 10, 0); break;
      case 2: v = MaxOf(v - 1, 0); break;
      case 3: v = MinOf(v + 1, 63); break;
      case 4: v = MinOf(v + 10, 63); break;
      case 5: v = 63; break;
      default: break;  // the right edge of the row
    }
    const int index = kRows[row_].index;
    kit_.SetPaletteEntry(index, copy_[index][0], copy_[index][1], copy_[index][2]);
    DrawCell(row_, column_, true);
    // Without this wait the polling loop would repeat the step for as long as the button is held.
    WaitForRelease(kit_);
  }

  void Save() {
    const std::string file = WritableScenarioPath(game_.Places, game_.ScenarioBase, ".pal");
    std::string error;
    // The click on SAVE & EXIT is still held: a message box closes on a
    // held button, so it would vanish before the player could read it.
    WaitForRelease(kit_);
    // The folder is prepared before the write, and a failure of either leads to the second
    // message. Loop ends after both outcomes, with the edited colours still in use.
    if (PrepareWritableGameDir(game_.Places, &error) && kit_.SavePalette(file, &error)) {
      MessageBox(kit_, "Palette saved to |" + file, game_.ShortMessageSeconds);
    } else {
      MessageBox(kit_, "Palette not saved to |" + file + "|" + error,
                 game_.LongMessageSeconds);
    }
  }

  void Cancel() {
    std::string error;
    // The palette kept in memory is the fallback when the temporary file cannot be loaded.
    if (!kit_.LoadPalette(tempFile_, &error)) kit_.SetPalette(opening_);
  }

  Game& game_;
  Kit& kit_;
  WorkingCopy copy_;
  const std::string tempFile_;
  // Taken at construction, before any edit. It must stay declared after kit_, because members are
  // initialised in order of declaration.
  Palette opening_ = kit_.GetPalette();
  // The first cell is current from the start though not highlighted, so a button pressed before
  // any choice changes the red of the first row.
  int row_ = 0, column_ = 0;
};

}  // namespace

void PaletteEditor(Game& game, const ScreenState& screen, Kit& kit) {
  // The opening colours go to the temporary file first: without it CANCEL
  // could not give them back, so the editor does not open.
  std::string error;
  const std::string tempFile = WritableGamePath(game.Places, kTempName);
  std::optional<WorkingCopy> copy;
  if (PrepareWritableGameDir(game.Places, &error) && kit.SavePalette(tempFile, &error))
    copy = ReadWorkingCopy(tempFile);
  // Covers a failed folder, write or read-back alike; a partly written file is removed before
  // leaving.
  if (!copy) {
    RemoveTempFile(tempFile);
    MessageBox(kit, "Cannot write " + tempFile + "|" + error, game.ShortMessageSeconds);
    return;
  }

  ScreenSave saved(kit, screen.ScreenStoreHandle);
  kit.HideMouse();
  Editor editor(game, kit, *copy, tempFile);
  editor.DrawWindow();
  kit.ShowMouse();
  editor.Loop();

  WaitForRelease(kit);
  kit.FlushKeys();
  kit.HideMouse();
  saved.Restore();
  kit.ShowMouse();
  // Removed only now, since Cancel inside Loop may need the file.
  RemoveTempFile(tempFile);
}

}  // namespace ostrel
