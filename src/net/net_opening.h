// The opening of a connection: each program says which protocol it speaks,
// which rules it plays and the check of every scenario file; the host adds
// its side and the dice seed. A difference is refused on both sides with a
// line that names it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/net_message.h"

namespace ostrel {

struct NetFacts {
  int protocol = 0;
  std::string rules;
  // Scenario files by name, with their crc32.
  std::vector<std::pair<std::string, uint32_t>> files;
};

// The game the host offers: its side (a SideToMove value) and the seed.
struct NetOffer {
  int hostSide = 1;
  uint32_t seed = 0;
};

// The messages that say `facts`, in order.
std::vector<NetMessage> FactsMessages(const NetFacts& facts);
NetMessage OfferMessage(const NetOffer& offer);

// What the peer's opening says, read one message at a time in its order.
class PeerOpening {
 public:
  explicit PeerOpening(bool peerIsHost) : peerIsHost_(peerIsHost) {}
  // Takes the next message of the opening; false with the fault (a message
  // out of its place) in *error.
  bool Take(const NetMessage& message, std::string* error);
  // The facts are complete (and, from a host, the offer).
  bool Complete() const { return stage_ == kDone; }
  bool FactsComplete() const { return stage_ >= kOffer; }
  const NetFacts& Facts() const { return facts_; }
  const NetOffer& Offer() const { return offer_; }

 private:
  enum Stage { kHello, kRules, kFiles, kFile, kOffer, kDone };
  bool peerIsHost_;
  Stage stage_ = kHello;
  int filesLeft_ = 0;
  NetFacts facts_;
  NetOffer offer_;
};

// Empty when the two programs can play together, else what differs, as a
// line for both screens.
std::string FactsDiffer(const NetFacts& here, const NetFacts& there);
// The protocol alone: known from the first message, before anything else
// of the peer's is read.
std::string ProtocolDiffers(int here, int there);

}  // namespace ostrel
