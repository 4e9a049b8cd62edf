// The first frame of a GIF, read record by record so that its size is
// checked before anything is allocated.
#pragma once

#include <string>

#include "platform/indexed_picture.h"

namespace ostrel {

// The first frame of a GIF87a or GIF89a file, de-interlaced, with its
// local colour map or else the global one. False with the fault.
bool DecodeGifFile(const std::string& file, IndexedPicture* pic, std::string* fault);

}  // namespace ostrel
