/*
 * Collects bytes in pending_ and hands out one parsed message per line; once fault_ is set, Feed
 * and Next do nothing more.
 */
#include "net/message_reader.h"

#include "net/net_limits.h"

namespace ostrel {

void MessageReader::Feed(std::string_view bytes) {
  if (Failed()) return;
  pending_.append(bytes);
}

std::optional<NetMessage> MessageReader::Next() {
  if (Failed()) return std::nullopt;
  const size_t end = pending_.find('\n', scanned_);
  if (end == std::string::npos) {
    // The next search starts behind these bytes, so a message arriving in pieces is not searched
    // from its start again.
    scanned_ = pending_.size();
    if (pending_.size() >= kMaxNetMessage)
      fault_ = "a message longer than " + std::to_string(kMaxNetMessage) + " bytes";
    return std::nullopt;
  }
  std::optional<NetMessage> message =
      ParseNetMessage(std::string_view(pending_).substr(0, end), fault_);
  pending_.erase(0, end + 1);
  scanned_ = 0;
  if (!message && fault_.empty()) fault_ = "a malformed message";
  return message;
}

}  // namespace ostrel
