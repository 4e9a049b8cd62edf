// The network message reader on arbitrary bytes, cut into pieces where the
// first byte says: every message it hands on writes back to the same line
// and reads back equal, a fault is said, and nothing is read after it.
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/message_reader.h"
#include "net/net_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = 1 + data[0] % 64;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  ostrel::MessageReader reader;
  for (size_t at = 0; at < bytes.size(); at += piece) {
    reader.Feed(bytes.substr(at, piece));
    while (std::optional<ostrel::NetMessage> m = reader.Next()) {
      const std::string line = ostrel::EncodeNetMessage(*m);
      if (line.empty() || line.size() > ostrel::kMaxNetMessage) std::abort();
      std::string error;
      const auto again = ostrel::ParseNetMessage(std::string_view(line).substr(0, line.size() - 1), error);
      if (!again || !(*again == *m)) std::abort();
    }
    if (reader.Failed() && (reader.Fault().empty() || reader.Next())) std::abort();
  }
  return 0;
}
