// The messages two programs exchange in a network game, one line each:
// a keyword, then its fields separated by one blank (a text field takes the
// rest of the line). Everything from the peer is untrusted: a line is parsed
// strictly against the table of kinds (net_message.cpp), and any fault is a
// refusal naming what is wrong.
//
//   hello PROTOCOL            the protocol's version (first of all)
//   rules VERSION             the rules' version
//   files COUNT               then COUNT lines:
//   file NAME CRC             a scenario file and its crc32 (8 hex digits)
//   game axis|allied SEED     the host's side and the dice seed
//   have COUNT HASH           the game record held: its actions and their SHA-256
//   past ACTION               an action of the record the peer lacks
//   ready                     the records agree: the game goes on
//   action ACTION             an action of the side to move, as it is applied
//   check COUNT HASH          the game state's SHA-256 after COUNT actions
//   chat TEXT                 a line for the other player
//   save                      the player saved the game: save it too
//   quit                      the player left the game
//   ping                      still there (sent by an idle link)
//   bye TEXT                  the peer ends the connection, and why
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

enum class NetKind {
  kHello, kRules, kFiles, kFile, kGame, kHave, kPast, kReady, kAction, kCheck, kChat, kSave,
  kQuit, kPing, kBye
};

struct NetMessage {
  NetKind kind = NetKind::kPing;
  // The fields as written; a text field is one entry.
  std::vector<std::string> fields;

  bool operator==(const NetMessage&) const = default;
  // Field i read as a number (the parser has checked it is one in range).
  uint64_t Number(size_t i) const;
  const std::string& Field(size_t i) const { return fields.at(i); }
};

NetMessage MakeNetMessage(NetKind kind, std::vector<std::string> fields = {});
// The line for `message`, ending in '\n'; empty when a field does not fit
// its kind (a caller's fault: a chat text too long, say).
std::string EncodeNetMessage(const NetMessage& message);
// `line` without its '\n'. Nothing, with `error` saying what is wrong, for
// anything that is not exactly one message of the table.
std::optional<NetMessage> ParseNetMessage(std::string_view line, std::string& error);
// The keyword of a kind, for messages about it.
const char* NetKindName(NetKind kind);

// A crc32 as a file check is written: 8 lowercase hex digits.
std::string Hex8(uint32_t value);

}  // namespace ostrel
