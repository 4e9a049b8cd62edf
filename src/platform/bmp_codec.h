// 8-bit uncompressed BMP files: decoding with every size checked, and the
// encoding of a page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/indexed_picture.h"
#include "platform/types.h"

namespace ostrel {

// An uncompressed 8-bit BMP, bottom-up or top-down. False with the fault.
bool DecodeBmp(const std::vector<uint8_t>& bytes, IndexedPicture* pic,
               std::string* fault);

// An 8-bit bottom-up BMP of `page` with all 256 colours of `pal`.
std::vector<uint8_t> EncodeBmp(const Page& page, const Palette& pal);

}  // namespace ostrel
