// The fixed numbers of network play: the protocol's version, the default
// port, the size bound of a message and the times after which a silent peer
// is given up.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ostrel {

// Raised whenever a message changes its form or meaning.
constexpr int kNetProtocolVersion = 1;
constexpr uint16_t kDefaultNetPort = 19430;
// One message is one line of printable ASCII ending in '\n', at most this
// many bytes with the '\n'.
constexpr size_t kMaxNetMessage = 256;
// A chat line's text.
constexpr size_t kMaxChatText = 60;
// An idle link sends a ping this often; a peer that sends nothing at all
// (not even pings) for kSilentPeerSeconds is given up.
constexpr double kPingSeconds = 5;
constexpr double kSilentPeerSeconds = 30;
// The joining side keeps trying to reach the host this long.
constexpr double kConnectSeconds = 60;
// At most this many scenario files are compared in the handshake.
constexpr int kMaxCheckedFiles = 32;

}  // namespace ostrel
