// Two real programs on the loopback address, the computer playing each
// one's own side through the network: a whole seeded game ends the same in
// both and equals the game played in one program; the joining program
// killed mid-turn and started again goes on with nothing lost; peers that
// break the protocol are refused with their line while the host lives on
// with its game kept.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

#include "e2e/net_peer.h"

namespace ostrel {
namespace {

using test::GameRun;
using test::NetPeer;

constexpr const char* kSeed = "7";

std::vector<std::string> Actions(std::vector<std::string> record) {
  record.erase(record.begin(), record.begin() + std::min<size_t>(3, record.size()));
  return record;
}

// What the rules showed: the same on both screens but the connection's line.
std::vector<std::string> Shown(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const std::string& line : log)
    if ((line.rfind("message: ", 0) == 0 || line.rfind("dialog: ", 0) == 0) &&
        line.find("Connected to") == std::string::npos)
      out.push_back(line);
  return out;
}

bool Logged(const NetPeer& p, const std::string& text) {
  for (const std::string& line : p.Log())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

void StartHost(NetPeer& host) {
  host.Start({"--host", "0", "--seed", kSeed, "--ai", "axis"});
}
void StartJoin(NetPeer& join, int port) {
  join.Start({"--join", "127.0.0.1:" + std::to_string(port), "--ai", "allied"});
}

TEST(NetworkGame, AWholeGameEndsTheSameOnBothAndAsInOneProgram) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  NetPeer host("net-host"), join("net-join");
  StartHost(host);
  const int port = host.Port();
  ASSERT_GT(port, 0) << host.Out();
  StartJoin(join, port);
  ASSERT_EQ(join.Wait(), 0) << join.Out();
  ASSERT_EQ(host.Wait(), 0) << host.Out();
  EXPECT_TRUE(Logged(host, "net: The game is over"));
  EXPECT_TRUE(Logged(join, "net: The game is over"));
  EXPECT_TRUE(Logged(join, "net: Connected to 127.0.0.1: you play ALLIED"));
  const auto record = host.Record();
  EXPECT_EQ(record, join.Record());
  EXPECT_GT(record.size(), 1000u);
  EXPECT_EQ(Shown(host.Log()), Shown(join.Log()));

  // The same game in one program: the computer on both sides, its game
  // record's actions (past the end, where it goes on, not compared).
  GameRun one("net-one");
  std::string script;
  for (int i = 0; i < 2000; ++i) script += "key Enter\nwait 0.5\n";
  ASSERT_EQ(one.Run(script, std::string("--seed ") + kSeed + " --ai both --record-game one.rec"), 0);
  std::vector<std::string> oneActions;
  const auto oneRecord = GameRun::Lines(one.Dir() / "one.rec");
  for (size_t i = 3; i < oneRecord.size(); ++i)  // past its opening lines
    if (oneRecord[i].rfind("state ", 0) != 0 && oneRecord[i].rfind("start ", 0) != 0)
      oneActions.push_back(oneRecord[i]);
  const auto actions = Actions(record);
  ASSERT_GE(oneActions.size(), actions.size());
  EXPECT_TRUE(std::equal(actions.begin(), actions.end(), oneActions.begin()));
}

TEST(NetworkGame, TheJoiningProgramKilledMidTurnGoesOnWithNothingLost) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  NetPeer host("net-kill-host"), join("net-kill-join");
  host.Start({"--host", "0", "--seed", kSeed, "--ai", "axis", "--ai-delay", "20"});
  const int port = host.Port();
  ASSERT_GT(port, 0) << host.Out();
  join.Start({"--join", "127.0.0.1:" + std::to_string(port), "--ai", "allied", "--ai-delay", "20"});
  // Killed once its record holds a few hundred actions.
  for (int i = 0; i < 3000 && join.Record().size() < 400; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  join.Kill();
  const auto before = join.Record();
  ASSERT_GE(before.size(), 400u);
  StartJoin(join, port);
  ASSERT_EQ(join.Wait(), 0) << join.Out();
  ASSERT_EQ(host.Wait(), 0) << host.Out();
  EXPECT_TRUE(Logged(host, "The connection to the opponent was lost"));
  EXPECT_TRUE(Logged(join, "net: The game is over"));
  const auto after = join.Record();
  EXPECT_EQ(after, host.Record());
  ASSERT_GT(after.size(), before.size());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "an action was lost";
}

// Connects to the host, sends `bytes`, and reads what comes back until the
// host closes.
std::string Peer(int port, const std::string& bytes) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int s = -1;
  for (int tries = 0; s < 0 && tries < 300; ++tries) {  // the host listens again after a refusal
    s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
    ::close(s);
    s = -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (s < 0) return "no connection";
  timeval limit{5, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  std::string got;
  char buffer[4096];
  for (ssize_t n; (n = ::recv(s, buffer, sizeof buffer, 0)) > 0;) got.append(buffer, size_t(n));
  ::close(s);
  return got;
}

TEST(NetworkGame, PeersThatBreakTheProtocolAreRefusedAndTheHostGoesOn) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  NetPeer host("net-refuse-host"), join("net-refuse-join");
  StartHost(host);
  const int port = host.Port();
  ASSERT_GT(port, 0) << host.Out();
  // The host's own opening, as a good peer would answer it.
  std::string opening;
  {
    const std::string first = Peer(port, "hello 1\nrules 0\n");
    ASSERT_NE(first.find("hello 1\n"), std::string::npos) << first;
    const size_t from = first.find("hello 1\n"), to = first.find("game ");
    opening = first.substr(from, to - from);
    ASSERT_NE(first.find("bye this program refused your program's message: the other program plays the rules 0, this one 1"),
              std::string::npos) << first;
  }
  const std::string empty = "have 0 e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\n";
  const struct {
    std::string bytes;
    const char* line;
  } peers[] = {
      {"GET / HTTP/1.1\n\n", "the opponent sent an unknown message \"GET\""},
      {"\x16\x03\x01\x02\x05\x01\x07\n", "the opponent sent a message with a character that is not printable"},
      {std::string(1000, 'x'), "the opponent sent a message longer than 256 bytes"},
      {"hello 9\n", "the other program speaks network protocol 9, this one 1"},
      {opening.substr(0, opening.find("file ")) + "file ostrel.csv 00000000\n" +
           opening.substr(opening.find('\n', opening.find("file ")) + 1),
       "the scenario file ostrel.csv differs"},
      {opening + empty + "ready\naction end - - -\n", "the opponent sent an action out of turn (end - - -)"},
  };
  for (const auto& p : peers) {
    const std::string answer = Peer(port, p.bytes);
    EXPECT_NE(answer.find("bye this program refused your program's message"), std::string::npos)
        << p.line << ": " << answer;
    for (int i = 0; i < 200 && !Logged(host, p.line); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Logged(host, p.line)) << p.line;
  }
  EXPECT_EQ(host.Record().size(), 3u) << "the host's game is kept as it was";
  // A host that plays ALLIED: the peer, AXIS, moves first, and its action
  // is one the rules refuse.
  {
    NetPeer allied("net-refuse-allied");
    allied.Start({"--host", "0", "--seed", kSeed, "--side", "allied"});
    const int alliedPort = allied.Port();
    ASSERT_GT(alliedPort, 0) << allied.Out();
    const std::string answer = Peer(alliedPort, opening + empty + "ready\naction move 12 0101\n");
    EXPECT_NE(answer.find("bye this program refused your program's message: you sent an action the rules refuse (move 12 0101)"),
              std::string::npos) << answer;
    for (int i = 0; i < 200 && !Logged(allied, "the rules refuse"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Logged(allied, "net: the opponent sent an action the rules refuse (move 12 0101)"));
    EXPECT_EQ(allied.Record().size(), 3u);
  }
  // The host lives on: a real program joins and the game is played to its end.
  StartJoin(join, port);
  ASSERT_EQ(join.Wait(), 0) << join.Out();
  ASSERT_EQ(host.Wait(), 0) << host.Out();
  EXPECT_EQ(host.Record(), join.Record());
}

}  // namespace
}  // namespace ostrel
