// Sha256 (platform/sha256.h) with nettle's SHA-256.
#include <nettle/sha2.h>

#include "platform/sha256.h"

namespace ostrel {

Sha256Digest Sha256(std::string_view bytes) {
  // The context lives for one call, so calls share no state and equal bytes give equal digests.
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
  Sha256Digest digest{};
  sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

}  // namespace ostrel
