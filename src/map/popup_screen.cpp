/*
 * Copies the shown page into a store on construction and puts it back once, by Restore or the
 * destructor, which also returns the earlier draw page.
 */
#include "map/popup_screen.h"

namespace ostrel {

PopupScreen::PopupScreen(Kit& kit) : kit_(kit), drawPage_(kit.DrawPage()) {
  kit_.SetDrawPage(kit_.ShownPage());
  kit_.SetClip(0, 0, kScreenW, kScreenH);
  handle_ = kit_.XmsAlloc(long(kScreenW) * kScreenH);
  kit_.HideMouse();
  kit_.StoreRect(0, 0, kScreenW - 1, kScreenH - 1, handle_);
}

void PopupScreen::Restore() {
  // Zero marks a store already given back, so the destructor may follow an explicit Restore.
  if (handle_ == 0) return;
  kit_.FlushKeys();
  kit_.HideMouse();
  kit_.SetClip(0, 0, kScreenW, kScreenH);
  kit_.RestoreRect(0, 0, handle_);
  kit_.XmsFree(handle_);
  handle_ = 0;
}

PopupScreen::~PopupScreen() {
  Restore();
  kit_.SetDrawPage(drawPage_);
  kit_.ShowMouse();
}

void PopupScreen::WaitRelease() {
  while (PollButtons() != 0) {
  }
}

int PopupScreen::PollButtons() {
  kit_.UpdateMouse();
  return kit_.MouseButtons();
}

}  // namespace ostrel
