// Sha256 (platform/sha256.h) in the browser: the page's own SHA-256
// (crypto.subtle.digest), awaited under ASYNCIFY. Browsers offer it only to
// pages from https or localhost; elsewhere the digest is all zeros and the
// page says so at start (play by e-mail and the state checks need it).
#include <emscripten.h>

#include <iostream>

#include "platform/sha256.h"

EM_ASYNC_JS(int, ostrel_page_sha256, (const uint8_t* data, size_t size, uint8_t* out), {
  if (!globalThis.crypto || !crypto.subtle) return 0;
  const digest = await crypto.subtle.digest("SHA-256", HEAPU8.slice(data, data + size));
  HEAPU8.set(new Uint8Array(digest), out);
  return 1;
});

namespace ostrel {

Sha256Digest Sha256(std::string_view bytes) {
  Sha256Digest digest{};
  if (!ostrel_page_sha256(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                          digest.data()))
    std::cerr << "ostrel: this page has no SHA-256 (it needs https or localhost)\n";
  return digest;
}

}  // namespace ostrel
