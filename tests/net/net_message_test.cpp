// The message lines of network play: each kind written and read back, and
// every malformed line refused with what is wrong; the reader's framing and
// its size bound.
#include <gtest/gtest.h>

#include "net/message_reader.h"
#include "net/net_limits.h"
#include "net/net_message.h"

namespace ostrel {
namespace {

// Writes a message of each listed kind as one line of text and parses it back, then feeds the
// parser faulty lines and expects an error that names the fault. The encoder answers an unfit
// message with an empty string, while the parser returns nothing and fills an error string. The
// reader is tested over the same format: Feed takes raw bytes in pieces, and Next hands out whole
// messages until none is ready or a fault stops it.
TEST(NetMessage, EveryKindRoundTrips) {
  const std::vector<NetMessage> messages = {
      MakeNetMessage(NetKind::kHello, {"1"}),
      MakeNetMessage(NetKind::kRules, {"ostrel-rules-1"}),
      MakeNetMessage(NetKind::kFiles, {"6"}),
      MakeNetMessage(NetKind::kFile, {"ostrel.crt", "0badf00d"}),
      MakeNetMessage(NetKind::kGame, {"allied", "4294967295"}),
      MakeNetMessage(NetKind::kHave, {"0", std::string(64, 'c')}),
      MakeNetMessage(NetKind::kPast, {"move 12 1210"}),
      MakeNetMessage(NetKind::kReady),
      MakeNetMessage(NetKind::kAction, {"end - - -"}),
      MakeNetMessage(NetKind::kCheck, {"17", std::string(64, '0')}),
      MakeNetMessage(NetKind::kChat, {"good luck, have fun!"}),
      MakeNetMessage(NetKind::kSave),
      MakeNetMessage(NetKind::kQuit),
      MakeNetMessage(NetKind::kPing),
      MakeNetMessage(NetKind::kBye, {"the player left"}),
  };
  for (const NetMessage& m : messages) {
    const std::string line = EncodeNetMessage(m);
    ASSERT_FALSE(line.empty()) << NetKindName(m.kind);
    ASSERT_EQ(line.back(), '\n');
    std::string error;
    // The parser takes the line without its newline. The asserts above must come first: on an
    // empty line back() would be undefined and size() - 1 would wrap round.
    const auto back = ParseNetMessage(std::string_view(line).substr(0, line.size() - 1), error);
    ASSERT_TRUE(back) << line << error;
    EXPECT_EQ(*back, m) << line;
  }
  // Field 1 is the one after the side, and 4294967295 is the largest value that 32 bits hold.
  EXPECT_EQ(MakeNetMessage(NetKind::kGame, {"axis", "4294967295"}).Number(1), 4294967295u);
}

TEST(NetMessage, MalformedLinesAreRefusedWithTheirFault) {
  // The fault is matched as a part of the error. In the check line, 63 letters and a "B" make the
  // full 64, so the capital is refused and not the length.
  const struct {
    std::string line;
    const char* fault;
  } cases[] = {
      {"", "unknown message"},
      {"helo 1", "unknown message \"helo\""},
      {"hello", "field missing"},
      {"hello 01", "leading zero"},
      {"hello 1 2", "more than its fields"},
      {"hello  1", "empty field"},
      {"hello 1 ", "more than its fields"},
      {"hello x", "not a number"},
      {"hello 10000", "number above 9999"},
      {"game north 1", "side other than axis or allied"},
      {"game axis 4294967296", "number above"},
      {"check 3 " + std::string(63, 'a') + "B", "lowercase hex"},
      {"check 3 badf00d", "not 64 hex digits"},
      {"file x.crt badf00d", "not 8 hex digits"},
      {"file a/b 00000000", "character other than"},
      {"chat  hi", "blank at an end"},
      {"chat " + std::string(kMaxChatText + 1, 'x'), "longer than 60"},
      {"chat tab\there", "not printable"},
      {"chat caf\xc3\xa9", "not printable"},
      {"action", "field missing"},
      {"ready now", "more than its fields"},
      {"bye " + std::string(kMaxNetMessage, 'x'), "longer than 256 bytes"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseNetMessage(c.line, error)) << c.line;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.line << ": " << error;
  }
}

TEST(NetMessage, AFieldThatDoesNotFitIsNotWritten) {
  EXPECT_EQ(EncodeNetMessage(MakeNetMessage(NetKind::kChat, {std::string(kMaxChatText + 1, 'a')})), "");
  // Written as it stands, this text would reach the other side as two lines, the second one a
  // ping.
  EXPECT_EQ(EncodeNetMessage(MakeNetMessage(NetKind::kChat, {"a\nping"})), "");
  EXPECT_EQ(EncodeNetMessage(MakeNetMessage(NetKind::kHello)), "");
}

TEST(MessageReader, CutsMessagesWhereverTheBytesBreak) {
  const std::string stream = "hello 1\nrules r1\nping\nchat hi there\n";
  // The stream is 36 bytes long, so the pieces run from single bytes up to all four messages in
  // one Feed. That is why Next is called until it gives nothing.
  for (size_t chunk = 1; chunk <= stream.size(); ++chunk) {
    MessageReader reader;
    std::vector<NetKind> kinds;
    for (size_t at = 0; at < stream.size(); at += chunk) {
      reader.Feed(std::string_view(stream).substr(at, chunk));
      while (auto m = reader.Next()) kinds.push_back(m->kind);
    }
    EXPECT_FALSE(reader.Failed()) << reader.Fault();
    EXPECT_EQ(kinds, (std::vector<NetKind>{NetKind::kHello, NetKind::kRules, NetKind::kPing,
                                           NetKind::kChat}))
        << chunk;
  }
}

TEST(MessageReader, AnEndlessLineOrAFaultStopsTheReaderForGood) {
  MessageReader endless;
  // No newline is ever sent, and 26 feeds already make 260 bytes. The cap of 100 ends the loop
  // even if the reader sets no bound.
  for (int i = 0; i < 100 && !endless.Failed(); ++i) {
    endless.Feed(std::string(10, 'x'));
    EXPECT_FALSE(endless.Next());
  }
  EXPECT_NE(endless.Fault().find("longer than 256 bytes"), std::string::npos);

  MessageReader garbage;
  garbage.Feed("ping\n\x01\x02garbage\nping\n");
  EXPECT_TRUE(garbage.Next());
  EXPECT_FALSE(garbage.Next());
  EXPECT_TRUE(garbage.Failed());
  EXPECT_FALSE(garbage.Next()) << "nothing is read after a fault";
}

}  // namespace
}  // namespace ostrel
