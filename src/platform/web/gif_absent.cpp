// The browser build has no GIF reader (no giflib for it): its scenario comes
// with the map pictures as BMP, which the game reads in their place.
#include "platform/gif_decode.h"

namespace ostrel {

bool DecodeGifFile(const std::string& file, IndexedPicture* pic, std::string* fault) {
  (void)file;
  (void)pic;
  *fault = "GIF pictures are not read in the browser build (it reads the BMP pictures)";
  return false;
}

}  // namespace ostrel
