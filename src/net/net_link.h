// One TCP connection to the other player's program, through standalone Asio.
// The network's work runs on a thread of the link's own (so the link goes on
// reading, pinging and timing out while the screen waits in a dialog); the
// main loop takes each complete message with Take(), which never waits.
// The host listens for one peer; the joining
// side keeps trying to reach the host for kConnectSeconds. An idle link
// sends a ping every kPingSeconds, and a peer silent for kSilentPeerSeconds
// is given up. A malformed message ends the link, the peer told why.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/net_message.h"

namespace ostrel {

class NetLink {
 public:
  enum class State { kWaiting, kConnecting, kOpen, kClosed };

  // Listens on `port` (0: a free port the system picks) on every address;
  // nullptr with the fault in *error when the port cannot be had.
  static std::unique_ptr<NetLink> Host(uint16_t port, std::string* error);
  // Starts reaching host:port.
  static std::unique_ptr<NetLink> Join(const std::string& host, uint16_t port);
  ~NetLink();

  State GetState() const;
  bool Open() const { return GetState() == State::kOpen; }
  // The port listened on (the host's).
  uint16_t Port() const;
  // The peer's address, once connected.
  std::string Peer() const;
  // Queues a message (dropped when the link is not open).
  void Send(const NetMessage& message);
  // Tests: bytes exactly as given.
  void SendRaw(const std::string& bytes);
  // The next message received, in order (pings are not handed on).
  std::optional<NetMessage> Take();
  // Ends the link, telling the peer `reason` in a bye; waits at most about
  // a second for what is queued to go out.
  void Close(const std::string& reason);
  // Why the link is closed ("" while it is not).
  std::string Reason() const;
  // Tests: shorter times than kPingSeconds and kSilentPeerSeconds.
  void SetTimes(double pingSeconds, double silentSeconds);

  struct Impl;

 private:
  explicit NetLink(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace ostrel
