#include "ui/screen_save.h"

namespace ostrel {

namespace {
constexpr long kScreenBytes = 480000;  // 800 x 600, one byte a pixel
}

ScreenSave::ScreenSave(Kit& kit, int handle)
    : kit_(kit),
      handle_(handle != 0 ? handle : kit.XmsAlloc(kScreenBytes)),
      own_(handle == 0),
      savedFont_(kit.SelectedFont()),
      savedDrawPage_(kit.DrawPage()) {
  // A box is drawn where the player looks, whichever page the map last
  // went to.
  kit_.SetDrawPage(kit_.ShownPage());
  kit_.SelectFont(1);
  kit_.SetClip(0, 0, kScreenW, kScreenH);
  kit_.StoreRect(0, 0, kScreenW, kScreenH, handle_);
}

ScreenSave::~ScreenSave() {
  if (own_) kit_.XmsFree(handle_);
  kit_.SelectFont(savedFont_);
  kit_.SetDrawPage(savedDrawPage_);
}

void ScreenSave::Restore() {
  kit_.SetClip(0, 0, kScreenW, kScreenH);
  kit_.RestoreRect(0, 0, handle_);
}

}  // namespace ostrel
