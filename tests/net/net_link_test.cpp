// Two links in one process over the loopback address: connecting, messages
// both ways in order, a refused peer told why, a silent peer given up, a
// port in use.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/net_link.h"

namespace ostrel {
namespace {

// Waits until `done` or `seconds` pass.
bool WaitUntil(const std::function<bool()>& done, double seconds = 5) {
  // Nothing is driven from here, unlike in the NetGame tests: the links do their work by
  // themselves while this thread sleeps between checks.
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A host and a joining link, already connected when the constructor returns. The checks are EXPECT
// because a constructor cannot hold a fatal assertion.
struct Pair {
  std::unique_ptr<NetLink> host, join;
  Pair() {
    std::string error;
    host = NetLink::Host(0, &error);
    EXPECT_TRUE(host) << error;
    EXPECT_EQ(host->GetState(), NetLink::State::kWaiting);
    // Join returns before the connection is made, hence the wait for both ends to be open.
    join = NetLink::Join("127.0.0.1", host->Port());
    EXPECT_TRUE(WaitUntil([this] { return host->Open() && join->Open(); }));
  }
};

TEST(NetLink, MessagesGoBothWaysInOrder) {
  Pair p;
  EXPECT_EQ(p.host->Peer(), "127.0.0.1");
  EXPECT_EQ(p.join->Peer(), "127.0.0.1");
  // Each message carries its own number, so a lost, repeated or swapped one shows up as a number
  // that does not match its place.
  for (int i = 0; i < 300; ++i) 
    p.host->Send(MakeNetMessage(NetKind::kCheck, {std::to_string(i), std::string(64, 'a')}));
  p.join->Send(MakeNetMessage(NetKind::kChat, {"hello"}));
  std::vector<uint64_t> got;
  std::optional<NetMessage> chat;
  ASSERT_TRUE(WaitUntil([&] {
    while (auto m = p.join->Take()) got.push_back(m->Number(0));
    // Once the chat has come it is not asked for again, since an empty Take would overwrite it.
    if (!chat) chat = p.host->Take();
    return got.size() == 300 && chat;
  }));
  for (uint64_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], i);
  EXPECT_EQ(chat->Field(0), "hello");
}

TEST(NetLink, GarbageEndsTheLinkAndThePeerIsToldWhy) {
  // Unprintable bytes, a line past the length limit with no end, a "hello" with one field too
  // many, and an unknown word.
  const std::string garbage[] = {"\x01\x02\x03\n", std::string(300, 'x'), "hello 1 2\n",
                                 "PING\n"};
  // A refused link is closed for good, so each case needs a fresh pair.
  for (const std::string& bytes : garbage) {
    Pair p;
    p.join->SendRaw(bytes);
    std::optional<NetMessage> bye;
    ASSERT_TRUE(WaitUntil([&] {
      if (!bye) bye = p.join->Take();
      return !p.host->Open() && bye;
    }));
    EXPECT_NE(p.host->Reason().find("the opponent sent"), std::string::npos) << p.host->Reason();
    EXPECT_EQ(bye->kind, NetKind::kBye);
    EXPECT_NE(bye->Field(0).find("refused your program's message: you sent a"), std::string::npos);
  }
}

TEST(NetLink, ASilentPeerIsGivenUpAndPingsKeepAQuietOneOpen) {
  Pair p;
  // A ping each 0.1 seconds and an end after 0.5 seconds of silence; the 1.2 seconds waited below
  // are more than twice that limit.
  p.host->SetTimes(0.1, 0.5);
  p.join->SetTimes(0.1, 0.5);
  // Neither sends a message: the pings keep the link open past the silent time.
  EXPECT_FALSE(WaitUntil([&] { return !p.host->Open() || !p.join->Open(); }, 1.2));
  // A peer that connects and then says nothing at all (a hung program).
  std::string error;
  auto host = NetLink::Host(0, &error);
  host->SetTimes(0.1, 0.5);
  // A plain socket, because a NetLink would send pings and never be silent.
  const int hung = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(host->Port());
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(hung, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_TRUE(WaitUntil([&] { return host->GetState() == NetLink::State::kClosed; }, 3));
  EXPECT_NE(host->Reason().find("has sent nothing for"), std::string::npos) << host->Reason();
  ::close(hung);
}

TEST(NetLink, ClosingTellsThePeer) {
  Pair p;
  p.host->Close("the player left the game");
  std::optional<NetMessage> bye;
  // The message and the closing can be seen at different moments, so the wait is for both.
  ASSERT_TRUE(WaitUntil([&] {
    if (!bye) bye = p.join->Take();
    return bye && !p.join->Open();
  }));
  EXPECT_EQ(bye->Field(0), "the player left the game");
  // The text given to Close travels in the bye, while Reason on this side is its own line.
  EXPECT_EQ(p.join->Reason(), "the opponent closed the connection");
}

TEST(NetLink, APortInUseIsSaid) {
  std::string error;
  // Kept alive to the end of the test, so the port is still taken when the second host asks for
  // it.
  auto first = NetLink::Host(0, &error);
  ASSERT_TRUE(first);
  EXPECT_FALSE(NetLink::Host(first->Port(), &error));
  EXPECT_NE(error.find("cannot be listened on"), std::string::npos) << error;
}

}  // namespace
}  // namespace ostrel
