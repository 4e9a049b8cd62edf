/*
 * Draws the playback note in its box under the map, either as a step of a redraw or at once on the
 * shown page.
 */
#include "view/playback_line.h"

#include "base/text_util.h"

namespace ostrel {

namespace {

constexpr int kTextFont = 1;  // 8x16
constexpr int kFill = 4, kInk = 3;

// The clip window and font, put back as they were when it goes.
class KeptKitState {
 public:
  explicit KeptKitState(Kit& kit) : kit_(kit), clip_(kit.Clip()), font_(kit.SelectedFont()), page_(kit.DrawPage()) {}
  ~KeptKitState() {
    kit_.SetClip(clip_.x1, clip_.y1, clip_.x2, clip_.y2);
    kit_.SelectFont(font_);
    kit_.SetDrawPage(page_);
  }
  KeptKitState(const KeptKitState&) = delete;
  KeptKitState& operator=(const KeptKitState&) = delete;

 private:
  Kit& kit_;
  ClipWindow clip_;
  int font_, page_;
};

}  // namespace

void DrawPlaybackLine(const ScreenState& screen, Kit& kit) {
  if (screen.PlaybackNote.empty()) return;
  KeptKitState kept(kit);
  const Rect& r = kPlaybackLine;
  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.SelectFont(kTextFont);
  kit.FillBox(r.x1, r.y1, r.x2, r.y2, kFill);
  // The box is 758 pixels wide, so (758 - 6) / 8 gives 94 characters: 752 pixels from 4 in,
  // leaving 2 at the right.
  const int chars = (r.x2 - r.x1 - 6) / 8;
  kit.DrawText(r.x1 + 4, r.y1 + 2, FitWidth(screen.PlaybackNote, chars), kInk, kFill);
}

void ShowPlaybackNote(ScreenState& screen, Kit& kit, const std::string& note) {
  screen.PlaybackNote = note;
  {
    // The inner block ends this guard before PresentNow, so the draw page, clip and font are back
    // by then.
    KeptKitState kept(kit);
    kit.SetDrawPage(kit.ShownPage());
    kit.SetClip(0, 0, kScreenW, kScreenH);
    const Rect& r = kPlaybackLine;
    kit.FillBox(r.x1, r.y1, r.x2, r.y2, 0);  // as the redraw leaves it without a note
    DrawPlaybackLine(screen, kit);
  }
  kit.PresentNow();
}

}  // namespace ostrel
