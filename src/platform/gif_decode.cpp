// The first frame of a GIF, read record by record so that its size is
// checked before anything is allocated.
#include "platform/gif_decode.h"

#include <gif_lib.h>

#include <memory>

namespace ostrel {

namespace {

// Closes the file on each way out of DecodeGifFile, early returns included. An error from closing
// is dropped, since the result is settled by then.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int err = 0;
    DGifCloseFile(gif, &err);
  }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

// The library returns null for a code it does not know, and a std::string must not be built from
// null.
std::string GifFault(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "not a readable GIF";
}

// An extension is a chain of data blocks ended by a null block. The chain has to be read to its
// end, or the next record type would be taken from the middle of it.
bool SkipExtension(GifFileType* gif) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  while (block) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

// Needs pic->px already sized to w * h, as each line is decoded straight into its row. The library
// delivers lines in file order, so the interlaced case must work out where each one belongs.
bool ReadRaster(GifFileType* gif, IndexedPicture* pic) {
  const GifImageDesc& d = gif->Image;
  auto line = [&](int row) {
    return DGifGetLine(gif, pic->px.data() + size_t(row) * pic->w, pic->w) != GIF_ERROR;
  };
  if (!d.Interlace) {
    for (int row = 0; row < pic->h; ++row)
      if (!line(row)) return false;
    return true;
  }
  // The four passes of an interlaced GIF. With 10 rows they fill 0 and 8, then 4, then 2 and 6,
  // then 1, 3, 5, 7 and 9, so each row is written once.
  static constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int row = kStart[pass]; row < pic->h; row += kStep[pass])
      if (!line(row)) return false;
  return true;
}

// Without a map the colours stay empty, and the picture still counts as decoded.
void TakeColours(const ColorMapObject* map, IndexedPicture* pic) {
  if (!map || !map->Colors) return;
  for (int i = 0; i < map->ColorCount && i < 256; ++i) {
    const GifColorType& c = map->Colors[i];
    pic->colours.push_back(Rgb{Reduce8(c.Red), Reduce8(c.Green), Reduce8(c.Blue)});
  }
}

}  // namespace

bool DecodeGifFile(const std::string& file, IndexedPicture* pic, std::string* fault) {
  int err = 0;
  GifPtr gif(DGifOpenFileName(file.c_str(), &err));
  if (!gif) {
    *fault = err == D_GIF_ERR_OPEN_FAILED ? "cannot be opened" : GifFault(err);
    return false;
  }
  IndexedPicture out;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
      *fault = "damaged or cut short (" + GifFault(gif->Error) + ")";
      return false;
    }
    if (type == TERMINATE_RECORD_TYPE) {
      *fault = "holds no picture";
      return false;
    }
    if (type == EXTENSION_RECORD_TYPE) {
      if (!SkipExtension(gif.get())) {
        *fault = "damaged or cut short (" + GifFault(gif->Error) + ")";
        return false;
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
      *fault = "the image header is damaged or cut short (" + GifFault(gif->Error) + ")";
      return false;
    }
    // Only the descriptor has been read at this point, so a huge size is refused before the pixel
    // buffer is made.
    const GifImageDesc& d = gif->Image;
    if (d.Width <= 0 || d.Height <= 0 || d.Width > kMaxPictureSide ||
        d.Height > kMaxPictureSide) {
      *fault = "has an impossible size " + std::to_string(d.Width) + " x " +
               std::to_string(d.Height);
      return false;
    }
    out.left = d.Left;
    out.top = d.Top;
    out.w = d.Width;
    out.h = d.Height;
    out.px.assign(size_t(out.w) * size_t(out.h), 0);
    if (!ReadRaster(gif.get(), &out)) {
      *fault = "the picture data is damaged or cut short";
      return false;
    }
    // The frame's own map takes precedence over the one shared by the whole file.
    TakeColours(d.ColorMap ? d.ColorMap : gif->SColorMap, &out);
    *pic = std::move(out);
    return true;
  }
}

}  // namespace ostrel
