// GIF and BMP pictures drawn on the draw page, the shown page saved as BMP.
#include <fstream>
#include <iterator>

#include "platform/kit.h"
#include "platform/bmp_codec.h"
#include "platform/gif_decode.h"
#include "platform/indexed_picture.h"
#include "platform/whole_file.h"

namespace ostrel {

namespace {

// Larger files cannot be pictures of a size we accept.
constexpr std::streamoff kMaxBmpBytes = 80L * 1024 * 1024;

bool ReadWhole(const std::string& file, std::vector<uint8_t>* bytes, std::string* fault) {
  // Opening at the end makes tellg give the file's size.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    *fault = "cannot be opened";
    return false;
  }
  const std::streamoff size = in.tellg();
  // A failed tellg gives -1, which is refused here with the same message as too large a file.
  if (size < 0 || size > kMaxBmpBytes) {
    *fault = "is too large for a picture";
    return false;
  }
  in.seekg(0);
  bytes->resize(size_t(size));
  // An empty file reads zero bytes and succeeds, so the decoder receives an empty vector.
  if (!in.read(reinterpret_cast<char*>(bytes->data()), size)) {
    *fault = "cannot be read";
    return false;
  }
  return true;
}

}  // namespace

void Kit::DrawPicture(int x, int y, const IndexedPicture& pic) {
  // Key -1 copies all pixels, colour key included. Blit clips to the window, but the palette below
  // changes even when no pixel lands in it.
  Blit(x + pic.left, y + pic.top, pic.w, pic.h, pic.px.data(), -1);
  // Entries past the picture's own colours keep their values: a map of 16 colours sets 0 to 15
  // only.
  for (size_t i = 0; i < pic.colours.size(); ++i) {
    SetPaletteEntry(int(i), pic.colours[i].r, pic.colours[i].g, pic.colours[i].b);
  }
}

bool Kit::LoadGif(const std::string& file, std::string* error) {
  IndexedPicture pic;
  std::string fault;
  // Decoding into a local picture leaves the page and the palette untouched when the file is bad.
  if (!DecodeGifFile(file, &pic, &fault)) {
    *error = "picture " + file + ": " + fault;
    return false;
  }
  DrawPicture(0, 0, pic);
  return true;
}

bool Kit::LoadBmp(const std::string& file, int x, int y, std::string* error) {
  std::vector<uint8_t> bytes;
  IndexedPicture pic;
  std::string fault;
  // DecodeBmp runs only after a successful read, so the fault comes from the first step that
  // failed.
  if (!ReadWhole(file, &bytes, &fault) || !DecodeBmp(bytes, &pic, &fault)) {
    *error = "picture " + file + ": " + fault;
    return false;
  }
  DrawPicture(x, y, pic);
  return true;
}

bool Kit::SaveScreenBmp(const std::string& file, std::string* error) const {
  const std::vector<uint8_t> bytes = EncodeBmp(pages_[shownPage_], palette_);
  std::string fault;
  if (!WriteWholeFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                      &fault)) {
    *error = "screen picture " + file + ": " + fault;
    return false;
  }
  return true;
}

}  // namespace ostrel
