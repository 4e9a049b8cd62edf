// ostrel_gif_to_bmp IN.gif OUT.bmp: one 800 x 600 map picture as the 8-bit
// BMP the game reads in its place, with the same palette indices and
// colours. The browser build has no GIF reader; its scenario is prepared
// with this.
#include <iostream>
#include <string>

#include "platform/bmp_codec.h"
#include "platform/gif_decode.h"
#include "platform/whole_file.h"

int main(int argc, char** argv) {
  using namespace ostrel;
  if (argc != 3) {
    std::cerr << "usage: ostrel_gif_to_bmp IN.gif OUT.bmp\n";
    return 2;
  }
  IndexedPicture pic;
  std::string fault;
  if (!DecodeGifFile(argv[1], &pic, &fault)) {
    std::cerr << argv[1] << ": " << fault << '\n';
    return 1;
  }
  if (pic.left != 0 || pic.top != 0 || pic.w != kScreenW || pic.h != kScreenH) {
    std::cerr << argv[1] << ": not a whole 800 x 600 picture\n";
    return 1;
  }
  Page page;
  page.px = pic.px;
  Palette pal{};
  for (size_t i = 0; i < pic.colours.size() && i < pal.size(); ++i) pal[i] = pic.colours[i];
  const std::vector<uint8_t> bytes = EncodeBmp(page, pal);
  if (!WriteWholeFile(argv[2], {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                      &fault)) {
    std::cerr << argv[2] << ": " << fault << '\n';
    return 1;
  }
  return 0;
}
