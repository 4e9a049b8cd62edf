// Cuts the bytes a peer sends into messages: each ends at '\n', none may be
// longer than kMaxNetMessage, and every one is parsed strictly. The first
// fault stops the reader for good (the connection is to be ended).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/net_message.h"

namespace ostrel {

class MessageReader {
 public:
  // Takes bytes as they came; keeps at most one message's worth unread.
  void Feed(std::string_view bytes);
  // The next complete message, or nothing (none complete yet, or a fault:
  // then Fault() says what).
  std::optional<NetMessage> Next();
  bool Failed() const { return !fault_.empty(); }
  const std::string& Fault() const { return fault_; }

 private:
  std::string pending_;  // bytes after the last complete message
  size_t scanned_ = 0;   // of pending_, searched for '\n' already
  std::string fault_;
};

}  // namespace ostrel
