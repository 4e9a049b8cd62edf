// SHA-256, the program's one cryptographic hash: turn files chain by it and
// game records and network peers compare the game state with it. This header
// is the seam: the native build computes it with nettle
// (platform/sha256/sha256_nettle.cpp); a build without nettle (the browser's)
// links its own implementation of Sha256 instead.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/hex_text.h"

namespace ostrel {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

// The digest as 64 lowercase hex digits.
inline std::string DigestHex(const Sha256Digest& digest) { return HexText(digest); }

}  // namespace ostrel
