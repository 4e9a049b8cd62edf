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

long Count(const std::vector<std::string>& lines, const std::string& start) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// The actions of the same game played in one program, the computer on both
// sides (past the end, where it goes on).
std::vector<std::string> OneProgramActions() {
  GameRun one("net-one");
  std::string script;
  for (int i = 0; i < 2000; ++i) script += "key Enter\nwait 0.5\n";
  EXPECT_EQ(one.Run(script, std::string("--seed ") + kSeed + " --ai both --record-game one.rec"), 0);
  std::vector<std::string> actions;
  const auto record = GameRun::Lines(one.Dir() / "one.rec");
  for (size_t i = 3; i < record.size(); ++i)  // past its opening lines
    if (record[i].rfind("state ", 0) != 0 && record[i].rfind("start ", 0) != 0 &&
        record[i].rfind("computer ", 0) != 0)
      actions.push_back(record[i]);
  return actions;
}

// The network record's actions are those of the game in one program.
void ExpectTheGameOfOneProgram(const std::vector<std::string>& record) {
  const auto one = OneProgramActions();
  const auto actions = Actions(record);
  ASSERT_GE(one.size(), actions.size());
  EXPECT_TRUE(std::equal(actions.begin(), actions.end(), one.begin()));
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
  // Each program's game log tells the opponent's actions in a player's
  // words, as it does the computer's: every move of the game once, on the
  // screen that watched it.
  const auto hostLog = host.Log(), joinLog = join.Log();
  EXPECT_EQ(Count(joinLog, "action: AXIS moves ") + Count(hostLog, "action: ALLIED moves "),
            Count(record, "move "));
  EXPECT_GT(Count(joinLog, "action: AXIS ends the Movement phase"), 0);
  EXPECT_EQ(Count(joinLog, "net: AXIS "), 0) << "an action logged as its raw text";
  EXPECT_EQ(Count(hostLog, "net: ALLIED "), 0);

  // The same game in one program: the computer on both sides.
  ExpectTheGameOfOneProgram(record);
}

// Chat, saving and quitting, then going on with the game over the network:
// the line typed in one program shows on the other screen and goes into
// both logs; the save made in one is made in the other, of the same game;
// the game quit and taken up again with --continue plays to its end. The
// host plays AXIS by hand, so that its keys come in its own turn, while
// nothing else happens.
TEST(NetworkGame, ChatSaveQuitAndContinue) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  NetPeer host("net-save-host"), join("net-save-join");
  // The connection's box, the chat line, the save (the first turn asks
  // first) and its box, and the quit, confirmed with Enter.
  host.Script("key Enter\nkey T\nkey h\nkey e\nkey l\nkey l\nkey o\nkey Enter\n"
              "key F7\nwait 0.2\nkey Enter\nwait 0.2\nkey Enter\nwait 0.2\nclose\n");
  host.Start({"--host", "0", "--seed", kSeed});
  const int port = host.Port();
  ASSERT_GT(port, 0) << host.Out();
  StartJoin(join, port);
  ASSERT_EQ(host.Wait(), 0) << host.Out();
  ASSERT_EQ(join.Wait(), 0) << join.Out();
  EXPECT_TRUE(Logged(host, "chat: AXIS: hello"));
  EXPECT_TRUE(Logged(join, "chat: AXIS: hello"));
  EXPECT_TRUE(Logged(join, "message: AXIS: hello")) << "not shown on the other screen";
  EXPECT_TRUE(Logged(host, "message: Game saved as Ostrel.sav"));
  EXPECT_TRUE(Logged(join, "net: the game is saved here as on the opponent's computer"));
  EXPECT_TRUE(Logged(join, "net: The opponent left the game"));
  const auto hostSave = GameRun::Text(host.Run().GameDir() / "ostrel" / "ostrel.sav");
  ASSERT_FALSE(hostSave.empty());
  EXPECT_EQ(hostSave, GameRun::Text(join.Run().GameDir() / "ostrel" / "ostrel.sav"));
  EXPECT_EQ(host.Record(), join.Record());

  host.Script("wait 0.1\n");
  join.Script("wait 0.1\n");
  host.Start({"--host", "0", "--continue", "--ai", "axis"});
  const int again = host.Port();
  ASSERT_GT(again, 0) << host.Out();
  StartJoin(join, again);
  ASSERT_EQ(join.Wait(), 0) << join.Out();
  ASSERT_EQ(host.Wait(), 0) << host.Out();
  EXPECT_TRUE(Logged(join, "net: The game is over"));
  EXPECT_EQ(host.Record(), join.Record());
  ExpectTheGameOfOneProgram(host.Record());
}

// The host's program killed in the middle of the game and started again
// with --continue on its port: the joining program joins again by itself,
// and the game goes on to its end with nothing lost. (Not compared with the
// game without the break: the computer broken off in the middle of a phase
// chooses afresh for the rest of it.)
TEST(NetworkGame, TheHostKilledAndContinuedGoesOnWithNothingLost) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  NetPeer host("net-cont-host"), join("net-cont-join");
  host.Start({"--host", "0", "--seed", kSeed, "--ai", "axis", "--ai-delay", "20"});
  const int port = host.Port();
  ASSERT_GT(port, 0) << host.Out();
  join.Start({"--join", "127.0.0.1:" + std::to_string(port), "--ai", "allied", "--ai-delay", "20"});
  for (int i = 0; i < 3000 && host.Record().size() < 400; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  host.Kill();
  const auto before = host.Record();
  ASSERT_GE(before.size(), 400u);
  host.Start({"--host", std::to_string(port), "--continue", "--ai", "axis"});
  ASSERT_EQ(join.Wait(), 0) << join.Out();
  ASSERT_EQ(host.Wait(), 0) << host.Out();
  EXPECT_TRUE(Logged(join, "The connection to the opponent was lost"));
  EXPECT_TRUE(Logged(join, "net: The game is over"));
  const auto after = host.Record();
  EXPECT_EQ(after, join.Record());
  ASSERT_GT(after.size(), before.size());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "an action was lost";
}

// The GAME menu's switches say who plays each side: a person or the
// computer here, the other program for the opponent's side. (The host plays
// AXIS by hand: nothing happens while the menus are read.)
TEST(NetworkGame, TheMenuSaysTheOpponentPlaysOverTheNetwork) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  NetPeer host("net-menu-host"), join("net-menu-join");
  const auto at = [](const NetPeer& p, const char* file) { return (p.Run().Dir() / file).string(); };
  host.Script("key Enter\ndump " + at(host, "labels.json") + "\nclick 100 5\nwait 0.3\nshot " +
              at(host, "menu.bmp") + "\nkey Esc\n");
  host.Start({"--host", "0", "--seed", kSeed});
  const int port = host.Port();
  ASSERT_GT(port, 0) << host.Out();
  join.Script("key Enter\ndump " + at(join, "labels.json") + "\nwait 20\nclose\n");  // then it quits
  StartJoin(join, port);
  ASSERT_EQ(host.Wait(), 0) << host.Out();
  ASSERT_EQ(join.Wait(), 0) << join.Out();
  const struct {
    const NetPeer& peer;
    const char *axis, *allied;
  } cases[] = {{host, "AXIS:  Human", "ALLIED:Net  "}, {join, "AXIS:  Net  ", "ALLIED:Comp."}};
  for (const auto& c : cases) {
    const auto labels = c.peer.Run().Dump("labels.json")["MenuLabels"][1];  // the GAME menu
    EXPECT_EQ(labels[4], c.axis);
    EXPECT_EQ(labels[5], c.allied);
  }
  EXPECT_TRUE(std::filesystem::exists(host.Run().Dir() / "menu.bmp"));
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
