// Two network games in one process over the loopback address, on a toy game
// whose actions move one unit and end phases: lockstep to the same state,
// the checks at every change of phase, a joining program lost mid-turn and
// started again, a game that differs, and the peers that break the
// protocol, each refused with its line while the host's game is kept.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "net/net_game.h"
#include "scenario/game_state.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The toy rules: "move N" puts unit 1 in column N, "end" ends the phase,
// anything else is refused.
struct ToyTable : NetTable {
  // The table changes the very Game that NetGame is given, since both get a reference to the one
  // in Side. A state hash taken by a test therefore covers local and watched actions alike.
  Game& game;
  std::vector<std::string> told, chats, status;
  // The count of watched actions takes in only those accepted with isWatched set, so a test can
  // tell what came from the other side from what was played here.
  int saves = 0, watched = 0;
  int drift = 0;  // added to every move here: a program that differs
  // At 1000 no test reaches the end of the game unless it lowers this itself.
  int overTurn = 1000;  // the game ends when this turn begins
  bool GameOver() override { return game.Turn >= overTurn; }
  explicit ToyTable(Game& g) : game(g) {}
  void Status(const std::string& line) override { status.push_back(line); }
  void Tell(const std::string& text) override { told.push_back(text); }
  void Chat(const std::string& text) override { chats.push_back(text); }
  // The whole Game is replaced first and the dice seeded after it, because the assignment would
  // wipe an earlier seed. Settings of the table such as drift and overTurn are not part of Game
  // and survive a new game.
  void NewGame(uint32_t seed) override {
    game = Game{};
    game.Phase = kPhaseReinforcements;
    game.dice.Seed(seed);
  }
  // Serves both ways in: the tests call it with isWatched false for a local action, and the other
  // side's actions come with it true. A refused action leaves the game as it was and gives its
  // reason.
  bool Apply(const std::string& action, bool isWatched, std::string* reason) override {
    if (action.rfind("move ", 0) == 0) {
      // The number starts after the five characters of "move ", so "move 12" gives column 12, or
      // 13 with a drift of 1.
      game.Units[1].Column = int16_t(std::stoi(action.substr(5)) + drift);
    } else if (action == "end") {
      // Four ends take a side through its phases; the fourth goes back to Reinforcements and hands
      // over to the other side. The turn number rises only when AXIS comes round again, so a full
      // turn takes eight ends.
      if (++game.Phase > kPhaseExploitation) {
        game.Phase = kPhaseReinforcements;
        game.SideToMove = game.SideToMove == kAxis ? kAllied : kAxis;
        if (game.SideToMove == kAxis) ++game.Turn;
      }
    } else {
      *reason = "not a toy action";
      return false;
    }
    // Reached by accepted actions only, as a refused one has returned already.
    watched += isWatched;
    return true;
  }
  std::vector<Sha256Digest> savedStates;
  // Keeps the hash of the state at the moment of the save, so two programs can be compared by what
  // they saved even when their games have moved on since.
  void Save() override {
    ++saves;
    savedStates.push_back(GameStateHash(game));
  }
  std::string Told() const {
    std::string all;
    for (const std::string& t : told) all += t + "\n";
    return all;
  }
};

// One program of the pair. The table holds a reference to the game beside it, so a Side must stay
// where it was made, which is why Host and Join hand out pointers. Members are destroyed from the
// last to the first, so net goes before the table and game it was built on.
struct Side {
  Game game;
  ToyTable table{game};
  std::unique_ptr<NetGame> net;
};

// What the two programs must agree on before they play. The raw opening in the protocol test
// spells out these same values as text, so the two must be changed together.
NetFacts Facts() { return NetFacts{kNetProtocolVersion, "toy-1", {{"ostrel.crt", 0x1234abcdu}}}; }

class NetGameTest : public ::testing::Test {
 protected:
  // The process number in the name keeps test processes running at the same time out of each
  // other's records.
  fs::path dir = fs::temp_directory_path() / ("ostrel-net-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Starts a host that plays AXIS. Each host of a test writes the same host.record, which is what
  // lets a later one with resume set go on with the game of an earlier one.
  std::unique_ptr<Side> Host(bool resume = false) {
    auto s = std::make_unique<Side>();
    NetOptions o;
    // Port 0 lets the system pick a free port; the tests read the real one back with Port() and
    // pass it to Join.
    o.port = 0;
    o.seed = 77;
    o.resume = resume;
    o.recordPath = (dir / "host.record").string();
    o.facts = Facts();
    o.pauseMs = 0;
    s->net = std::make_unique<NetGame>(s->game, s->table, o);
    std::string error;
    // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
    // nothing.
    EXPECT_TRUE(s->net->Start(&error)) << error;
    return s;
  }
  // Starts a joining program, which plays ALLIED. A second Join in the same test finds the
  // join.record of the first, as a program started again on the same computer would; other facts
  // can be given to make the opening fail.
  std::unique_ptr<Side> Join(uint16_t port, NetFacts facts = Facts()) {
    auto s = std::make_unique<Side>();
    NetOptions o;
    o.host = false;
    o.address = "127.0.0.1";
    o.port = port;
    o.recordPath = (dir / "join.record").string();
    o.facts = std::move(facts);
    o.pauseMs = 0;
    s->net = std::make_unique<NetGame>(s->game, s->table, o);
    std::string error;
    EXPECT_TRUE(s->net->Start(&error)) << error;
    return s;
  }
};

// The steady clock does not jump when the system time is set. Its start point has no meaning, so
// only differences between two values count.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Drives all the given programs from this one thread, a Pass for each in turn, until the condition
// holds or the time is up. A side left out of the list stands still, which some tests rely on. The
// condition is checked before the first Pass, so one that already holds returns true without
// running anything.
bool RunAll(std::initializer_list<Side*> sides, const std::function<bool()>& done, double seconds = 10) {
  const double until = Now() + seconds;
  while (!done()) {
    if (Now() > until) return false;
    for (Side* s : sides)
      if (s) s->net->Pass(Now());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool Playing(const Side& s) { return s.net->GetStage() == NetGame::Stage::kPlaying; }

// The side to move plays `moves` moves and ends the phase, for `phases` phases.
void Play(Side& a, Side& b, int phases, int moves = 2) {
  // With the default of two moves, phase p gives three actions: "move 10p", "move 10p+1" and
  // "end". Phase 3 for instance plays "move 30", "move 31" and "end".
  for (int p = 0; p < phases; ++p) {
    // Neither side may have the turn for a while after a phase ends, so the mover is looked for
    // only once one of them reports it.
    ASSERT_TRUE(RunAll({&a, &b}, [&] { return a.net->LocalTurn() || b.net->LocalTurn(); }))
        << a.table.Told() << b.table.Told();
    Side& mover = a.net->LocalTurn() ? a : b;
    for (int m = 0; m <= moves; ++m) {
      const std::string action = m < moves ? "move " + std::to_string(p * 10 + m) : "end";
      std::string reason;
      // The rules come first and the network second: LocalApplied reports an action that the local
      // game has already taken.
      ASSERT_TRUE(mover.table.Apply(action, false, &reason));
      mover.net->LocalApplied(action);
    }
    Side& other = &mover == &a ? b : a;
    // Waits for the other side's record to reach the same length, so the next phase, or the
    // caller's checks, start with no action still on the way.
    ASSERT_TRUE(RunAll({&a, &b}, [&] { return other.net->Record().actions.size() == mover.net->Record().actions.size(); }));
  }
}

TEST_F(NetGameTest, BothProgramsPlayInLockstepToTheSameState) {
  auto host = Host();
  EXPECT_EQ(host->table.status.back(), "Waiting for the opponent on port " + std::to_string(host->net->Port()));
  auto join = Join(host->net->Port());
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return Playing(*host) && Playing(*join); }));
  EXPECT_EQ(join->table.told.back(), "Connected to 127.0.0.1: you play ALLIED");
  EXPECT_EQ(host->table.told.back(), "Connected to 127.0.0.1: you play AXIS");
  EXPECT_EQ(join->game.dice.LastSeed(), 77u) << "the host's seed";
  // Ten phases of three actions make the 30 expected below. AXIS has phases 1 to 4 and 9 to 10 of
  // them, six in all, so the joining side watches 6 x 3 = 18 actions, and the eighth end has begun
  // turn 2.
  Play(*host, *join, 10);
  join->net->SendChat("well played");
  host->net->Saved();
  // The joining table saves because the host reported its own save; nobody asks for one here.
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return !host->table.chats.empty() && join->table.saves == 1; }));
  EXPECT_EQ(host->table.chats[0], "well played");
  EXPECT_EQ(host->net->Record().actions, join->net->Record().actions);
  EXPECT_EQ(host->net->Record().actions.size(), 30u);
  EXPECT_EQ(GameStateHash(host->game), GameStateHash(join->game));
  EXPECT_EQ(host->game.Turn, 2);
  EXPECT_EQ(join->table.watched, 18) << "the host's 4 phases of turn 1 and 2 of turn 2, each action watched";
  EXPECT_TRUE(Playing(*host) && Playing(*join)) << host->table.Told() << join->table.Told();
}

// A save asked for by the side not to move, while the side to move is
// ahead of it (actions on the way), or has ended its turn before it takes
// the ask: both save the same game.
TEST_F(NetGameTest, ASaveAskedOutOfTurnSavesTheSameGameOnBoth) {
  for (const bool endsTurn : {false, true}) {
    auto host = Host();
    auto join = Join(host->net->Port());
    ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return Playing(*host) && Playing(*join); }));
    ASSERT_TRUE(host->net->LocalTurn());
    // Remembered before the loop, which in the second case goes on until this side has handed
    // over.
    const int side = host->game.SideToMove;
    // Either two moves, "move 3" and "move 4", or as many ends as it takes to give up the turn,
    // which is four from the first phase. The limit of 8 stops the loop should the side never
    // change.
    for (int m = 0; m < 8 && (endsTurn ? host->game.SideToMove == side : m < 2); ++m) {
      const std::string action = endsTurn ? "end" : "move " + std::to_string(m + 3);
      std::string reason;
      ASSERT_TRUE(host->table.Apply(action, false, &reason));
      host->net->LocalApplied(action);
    }
    // No program has run since the host's actions, so the joining side asks while its own game is
    // still behind.
    ASSERT_TRUE(join->net->AskSave());
    ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return host->table.saves == 1 && join->table.saves == 1; }))
        << endsTurn;
    EXPECT_EQ(host->table.savedStates, join->table.savedStates) << endsTurn;
    // The joining side must have caught up with all the host's actions before it saved, not saved
    // the state it had when it asked.
    EXPECT_EQ(join->table.savedStates[0], GameStateHash(host->game)) << endsTurn;
    // The condition never holds, so this just runs both programs for a tenth of a second, time for
    // an unwanted second save to show up.
    RunAll({host.get(), join.get()}, [] { return false; }, 0.1);
    EXPECT_EQ(host->table.saves + join->table.saves, 2) << "one save each";
  }
}

TEST_F(NetGameTest, AJoiningProgramLostMidTurnJoinsAgainAndNothingIsLost) {
  auto host = Host();
  auto join = Join(host->net->Port());
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return Playing(*host) && Playing(*join); }));
  // Five phases of three actions give 15 in the record: all four AXIS phases and the first of
  // ALLIED.
  Play(*host, *join, 5);  // ALLIED is to move
  ASSERT_TRUE(join->net->LocalTurn());
  for (const char* a : {"move 5", "move 6"}) {
    std::string reason;
    join->table.Apply(a, false, &reason);
    join->net->LocalApplied(a);
  }
  // The two moves bring the record to 17. The host must have them before the other program is
  // dropped, so that this test covers a loss with both records equal.
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return host->net->Record().actions.size() == 17; }));
  join.reset();  // killed, its record on disk
  ASSERT_TRUE(RunAll({host.get()}, [&] { return host->net->GetStage() == NetGame::Stage::kConnecting; }));
  EXPECT_NE(host->table.Told().find("The connection to the opponent was lost"), std::string::npos);
  // The new program starts with an empty game but the same join.record, and must come back to the
  // 17 actions and column 6 of the last move.
  join = Join(host->net->Port());
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return Playing(*host) && Playing(*join); }));
  EXPECT_EQ(join->net->Record().actions.size(), 17u);
  EXPECT_EQ(join->game.Units[1].Column, 6);
  EXPECT_TRUE(join->net->LocalTurn()) << "ALLIED goes on with its turn";
  // Four phases cover the three left to ALLIED and one of AXIS, so the turn also changes hands
  // once after the new connection.
  Play(*host, *join, 4);
  EXPECT_EQ(host->net->Record().actions, join->net->Record().actions);
  EXPECT_EQ(GameStateHash(host->game), GameStateHash(join->game));
}

// The joining program lost just as its actions end the game, before the
// host had them: joined again, the host catches up, and both programs end
// the game with the same record (neither plays on past its end).
TEST_F(NetGameTest, AGameThatEndedWhileApartEndsOnBothOnceTheyMeetAgain) {
  auto host = Host();
  auto join = Join(host->net->Port());
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return Playing(*host) && Playing(*join); }));
  // The game starts in turn 1, so it is over as soon as turn 2 begins, which is at ALLIED's fourth
  // end.
  host->table.overTurn = host->game.Turn + 1;
  Play(*host, *join, 4);  // ALLIED is to move, in the last turn
  ASSERT_TRUE(join->net->LocalTurn());
  // The ends of ALLIED's phases, to the end of the game: in the joining
  // program's record on disk, never sent.
  Game ahead = join->game;
  // The ends are tried on a copy of the game, so the joining program neither plays nor sends them.
  ToyTable rules(ahead);
  // Starts as the 12 actions both programs share and grows by four ends to 16, the record both
  // must finish with.
  std::vector<std::string> ended = join->net->Record().actions;
  while (ahead.SideToMove == kAllied) {
    std::string reason;
    ASSERT_TRUE(rules.Apply("end", false, &reason));
    ended.push_back("end");
  }
  // The program is gone before its record file is added to, so it cannot send the new actions, and
  // only the next Join can read them.
  join.reset();
  std::string error;
  // Begins at the host's record length, 12, so just the four ends it lacks are appended.
  for (size_t i = host->net->Record().actions.size(); i < ended.size(); ++i)
    ASSERT_TRUE(NetRecordFile((dir / "join.record").string()).Append(ended[i], error)) << error;
  ASSERT_TRUE(RunAll({host.get()}, [&] { return host->net->GetStage() == NetGame::Stage::kConnecting; }));
  join = Join(host->net->Port());
  // The new table has the default of 1000 again. The limit is put back before the first Pass, so
  // both programs see the game end at the same turn.
  join->table.overTurn = host->table.overTurn;
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] {
    return host->net->GetStage() == NetGame::Stage::kStopped && join->net->GetStage() == NetGame::Stage::kStopped;
  })) << host->table.Told() << join->table.Told();
  EXPECT_EQ(host->net->Reason(), "The game is over");
  EXPECT_EQ(join->net->Reason(), "The game is over");
  // Comparing whole records shows both that the host received the four ends and that neither side
  // added an action after the last.
  EXPECT_EQ(host->net->Record().actions, ended);
  EXPECT_EQ(join->net->Record().actions, ended);
}

TEST_F(NetGameTest, TheHostGoesOnWithItsRecordAndTheJoiningSideCatchesUp) {
  {
    auto host = Host();
    auto join = Join(host->net->Port());
    ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return Playing(*host) && Playing(*join); }));
    // Three ends take AXIS from Reinforcements to its last phase, with nine actions in the record.
    Play(*host, *join, 3);
    host->net->Quit();
    // The host is not run any more, so its parting message has to arrive without another Pass on
    // its side.
    ASSERT_TRUE(RunAll({join.get()}, [&] { return join->net->GetStage() == NetGame::Stage::kStopped; }));
    EXPECT_NE(join->net->Reason().find("The opponent left the game"), std::string::npos);
  }
  fs::remove(dir / "join.record");  // the other player comes from another computer
  // The first host was destroyed at the end of the block above, and host.record is all that is
  // left of its game. The phase is checked before anyone joins, so it can only have come from that
  // record.
  auto host = Host(true);
  EXPECT_EQ(host->game.Phase, kPhaseExploitation) << "the game where it was left";
  auto join = Join(host->net->Port());
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return Playing(*host) && Playing(*join); }));
  // With its own record removed, the joining side must have been given all nine actions by the
  // host.
  EXPECT_EQ(join->net->Record().actions.size(), 9u);
  EXPECT_EQ(GameStateHash(host->game), GameStateHash(join->game));
  Play(*host, *join, 3);
  EXPECT_EQ(GameStateHash(host->game), GameStateHash(join->game));
}

TEST_F(NetGameTest, GamesThatDifferStopBothAfterThePhase) {
  auto host = Host();
  auto join = Join(host->net->Port());
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return Playing(*host) && Playing(*join); }));
  // "move 3" now gives column 3 at the host and column 4 here. The action lists stay equal while
  // the states do not, so only a comparison of states can notice it.
  join->table.drift = 1;
  // The difference arises with the move, but the expected line speaks of the phase, so the "end"
  // is needed to bring on the check.
  for (const char* a : {"move 3", "end"}) {
    std::string reason;
    host->table.Apply(a, false, &reason);
    host->net->LocalApplied(a);
  }
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] {
    return host->net->GetStage() == NetGame::Stage::kStopped && join->net->GetStage() == NetGame::Stage::kStopped;
  }));
  for (Side* s : {host.get(), join.get()})
    EXPECT_NE(s->table.Told().find("the games differ after AXIS phase 1, turn 1"), std::string::npos)
        << s->table.Told();
  std::string error;
  // Both actions stay in the record on disk although the game was stopped.
  EXPECT_EQ(NetRecordFile((dir / "join.record").string()).Read(error)->actions.size(), 2u);
}

// A peer that is not a good program: raw messages after a correct opening.
TEST_F(NetGameTest, APeerThatBreaksTheProtocolIsRefusedAndTheHostWaitsAgain) {
  // The same facts as Facts() in the form they take on the wire, with the checksum as eight hex
  // digits.
  const std::string opening = "hello 1\nrules toy-1\nfiles 1\nfile ostrel.crt 1234abcd\n";
  // Says that this peer has no actions, with the hash of an empty record, which fits a host that
  // has just begun.
  const std::string have = "have 0 " + NetRecord{}.Hash() + "\n";
  // Each peer goes wrong at a different point: unreadable bytes, an overlong line, protocol,
  // rules, files, an action while AXIS is to move, and an action where the record should be named.
  // The line is what the host's player must be told.
  const struct {
    std::string bytes;
    const char* line;
  } peers[] = {
      {"\x16\x03\x01 garbage\n", "the opponent sent a message with a character that is not printable"},
      {std::string(5000, 'a'), "the opponent sent a message longer than 256 bytes"},
      {"hello 2\n", "the other program speaks network protocol 2, this one 1"},
      {"hello 1\nrules toy-2\n", "the other program plays the rules toy-2, this one toy-1"},
      {"hello 1\nrules toy-1\nfiles 1\nfile ostrel.crt 00000000\n",
       "the scenario file ostrel.crt differs (crc32 00000000 there, 1234abcd here)"},
      {opening + have + "ready\naction move 3\n", "the opponent sent an action out of turn (move 3)"},
      {opening + "action move 3\n", "the opponent sent \"action\" where \"have\" belongs"},
  };
  // One host meets all the peers in turn, so each case also shows that the one before did not harm
  // it.
  auto host = Host();
  const std::string state = DigestHex(GameStateHash(host->game));
  for (const auto& peer : peers) {
    // A bare link with no NetGame behind it, so the bytes sent are exactly those of the case.
    auto raw = NetLink::Join("127.0.0.1", host->net->Port());
    raw->SendRaw(peer.bytes);
    // Lines left by the peer before must not count for this one.
    host->table.told.clear();
    // Both parts are needed: the player has been told, and the host is waiting for an opponent
    // again, ready for the next peer.
    const bool refused = RunAll({host.get()}, [&] {
      return !host->table.told.empty() && host->net->GetStage() == NetGame::Stage::kConnecting;
    });
    ASSERT_TRUE(refused) << peer.line;
    EXPECT_NE(host->table.Told().find(peer.line), std::string::npos) << host->table.Told();
    std::optional<NetMessage> bye;
    // The host may send its own opening messages first, so everything is taken and only the bye is
    // kept.
    RunAll({host.get()}, [&] {
      while (auto m = raw->Take()) if (m->kind == NetKind::kBye) bye = m;
      return bye.has_value();
    }, 2);
    ASSERT_TRUE(bye) << peer.line;
    // The peer is addressed as "you" where the host's player reads "the opponent", so the first
    // two words are dropped, one here and one below. "the opponent sent a message longer than 256
    // bytes" is looked for as "sent a message longer than 256 bytes".
    const std::string what = std::string(peer.line).substr(std::string(peer.line).find(' ') + 1);
    EXPECT_NE(bye->Field(0).find("this program refused your program's message"), std::string::npos);
    EXPECT_NE(bye->Field(0).find(what.substr(what.find(' ') + 1)), std::string::npos) << bye->Field(0);
    EXPECT_EQ(DigestHex(GameStateHash(host->game)), state);
  }
  // An action the rules refuse, from a peer on its own turn.
  host->table.told.clear();
  auto join = Join(host->net->Port());
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return Playing(*host) && Playing(*join); }));
  // Four ends finish AXIS's turn, so the bad action that follows is in turn and is refused for its
  // content alone.
  for (int i = 0; i < 4; ++i) {
    std::string reason;
    host->table.Apply("end", false, &reason);
    host->net->LocalApplied("end");
  }
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return join->net->LocalTurn(); }));
  // Reported without going through Apply, because the joining side's own toy rules would refuse it
  // as well.
  join->net->LocalApplied("fly 12");
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return host->net->GetStage() == NetGame::Stage::kConnecting; }));
  EXPECT_NE(host->table.Told().find("the opponent sent an action the rules refuse (fly 12): not a toy action"),
            std::string::npos)
      << host->table.Told();
  // Only the four ends are there: the refused action did not enter the host's record.
  EXPECT_EQ(host->net->Record().actions.size(), 4u);
}

TEST_F(NetGameTest, AJoiningSideWithOtherFilesIsToldWhatDiffers) {
  auto host = Host();
  NetFacts other = Facts();
  // A file only the joining side has. Each program words the difference from its own point of
  // view, so the same file is missing "on the other side" for one and "here" for the other.
  other.files.push_back({"ostrel.pal", 1});
  auto join = Join(host->net->Port(), other);
  ASSERT_TRUE(RunAll({host.get(), join.get()}, [&] { return join->net->GetStage() == NetGame::Stage::kStopped; }));
  EXPECT_NE(join->table.Told().find("the scenario file ostrel.pal is missing on the other side"), std::string::npos)
      << join->table.Told();
  ASSERT_TRUE(RunAll({host.get()}, [&] { return !host->table.told.empty(); }));
  EXPECT_NE(host->table.Told().find("the scenario file ostrel.pal is missing here"), std::string::npos)
      << host->table.Told();
  // Only the joining side stops; the host goes back to waiting, so a player with the right files
  // can still join.
  EXPECT_EQ(host->net->GetStage(), NetGame::Stage::kConnecting);
}

}  // namespace
}  // namespace ostrel
