/*
 * Writes a program's facts as opening messages, reads the peer's opening back through a stage
 * machine, and compares the two sets. FactsMessages sends in the very order Take insists on:
 * hello, rules, the file count, that many file lines, and then, from a host only, the game offer.
 * The comparisons give an empty string for agreement, else the first difference met.
 */
#include "net/net_opening.h"

namespace ostrel {

std::vector<NetMessage> FactsMessages(const NetFacts& facts) {
  std::vector<NetMessage> out = {
      MakeNetMessage(NetKind::kHello, {std::to_string(facts.protocol)}),
      MakeNetMessage(NetKind::kRules, {facts.rules}),
      MakeNetMessage(NetKind::kFiles, {std::to_string(facts.files.size())})};
  for (const auto& [name, crc] : facts.files) out.push_back(MakeNetMessage(NetKind::kFile, {name, Hex8(crc)}));
  return out;
}

NetMessage OfferMessage(const NetOffer& offer) {
  return MakeNetMessage(NetKind::kGame, {offer.hostSide == 1 ? "axis" : "allied", std::to_string(offer.seed)});
}

bool PeerOpening::Take(const NetMessage& m, std::string* error) {
  // On a mismatch this fills *error and the caller returns with stage_ unmoved, so a refused
  // message stores nothing.
  const auto expect = [&](NetKind kind) {
    if (m.kind == kind) return true;
    *error = std::string("the opponent sent \"") + NetKindName(m.kind) + "\" where \"" +
             NetKindName(kind) + "\" belongs";
    return false;
  };
  switch (stage_) {
    case kHello:
      if (!expect(NetKind::kHello)) return false;
      facts_.protocol = int(m.Number(0));
      stage_ = kRules;
      return true;
    case kRules:
      if (!expect(NetKind::kRules)) return false;
      facts_.rules = m.Field(0);
      stage_ = kFiles;
      return true;
    case kFiles:
      if (!expect(NetKind::kFiles)) return false;
      filesLeft_ = int(m.Number(0));
      // With a count of 0 no file message will follow to move the stage on, so it goes straight to
      // the offer.
      stage_ = filesLeft_ > 0 ? kFile : kOffer;
      break;
    case kFile: {
      if (!expect(NetKind::kFile)) return false;
      uint32_t crc = 0;
      // Builds the number a digit at a time: "1a" gives 1, then 1 * 16 + 10 = 26. Letters must be
      // lowercase, as Hex8 writes them.
      for (char c : m.Field(1)) crc = crc * 16 + uint32_t(c <= '9' ? c - '0' : c - 'a' + 10);
      facts_.files.emplace_back(m.Field(0), crc);
      if (--filesLeft_ == 0) stage_ = kOffer;
      break;
    }
    case kOffer:
      if (!expect(NetKind::kGame)) return false;  // only a host's opening has this stage
      offer_.hostSide = m.Field(0) == "axis" ? 1 : 0;
      offer_.seed = uint32_t(m.Number(1));
      stage_ = kDone;
      return true;
    case kDone:
      *error = "the opponent sent more than its opening";
      return false;
  }
  // A guest sends no offer, so its opening ends here. The two file stages break instead of
  // returning in order to reach this test.
  if (stage_ == kOffer && !peerIsHost_) stage_ = kDone;
  return true;
}

std::string ProtocolDiffers(int here, int there) {
  if (here == there) return "";
  return "the other program speaks network protocol " + std::to_string(there) + ", this one " +
         std::to_string(here);
}

std::string FactsDiffer(const NetFacts& here, const NetFacts& there) {
  if (std::string p = ProtocolDiffers(here.protocol, there.protocol); !p.empty()) return p;
  if (here.rules != there.rules)
    return "the other program plays the rules " + there.rules + ", this one " + here.rules;
  for (const auto& [name, crc] : here.files) {
    bool found = false;
    for (const auto& [thereName, thereCrc] : there.files) {
      if (thereName != name) continue;
      found = true;
      if (thereCrc != crc)
        return "the scenario file " + name + " differs (crc32 " + Hex8(thereCrc) + " there, " +
               Hex8(crc) + " here)";
    }
    if (!found) return "the scenario file " + name + " is missing on the other side";
  }
  // The first loop cannot see a file that only the peer has, so the names are also looked up the
  // other way round.
  for (const auto& [thereName, thereCrc] : there.files) {
    bool found = false;
    for (const auto& entry : here.files) found = found || entry.first == thereName;
    if (!found) return "the scenario file " + thereName + " is missing here";
  }
  return "";
}

}  // namespace ostrel
