// Play by e-mail as people play it: every turn is played through the screen
// (clicks and keys, planned from the live game as a player looks at it),
// the real program plays that input under --script in the side's own game
// folder, and the turn file it writes is what the other side goes on from.
// The turns hold combats of each kind, retreats, exploitation and the US
// Navy's fire; display switches, the computer switch and another pause
// during a turn; a program of another version with the same rules.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ai/quiet_player.h"
#include "app/launch.h"
#include "e2e/full_game.h"
#include "pbem/turn_file.h"
#include "rules/actions.h"
#include "rules/hex_adjacency.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::Robot;
using namespace test::play;

// GAME menu: the AXIS and ALLIED computer switches; Options: the display.
constexpr int kAxisSwitch = 4, kAlliedSwitch = 5;
constexpr int kDots = 1, kHexsides = 2, kHexNumbers = 3, kMinimap = 4;

std::string Read(const fs::path& p) { return test::GameRun::Text(p); }

// The dialogs a click on the attacked hex will ask, in order: the combat
// played on a copy of the game.
class AskedPlayer : public QuietPlayer {
 public:
  int ButtonDialog(const std::vector<std::string>&, const std::vector<std::string>& buttons) override {
    asked.push_back(buttons.empty() ? "" : buttons.front());
    return 1;
  }
  std::vector<std::string> asked;
};

// The keys that answer button k (1-based) of a dialog.
std::string Answer(int k) {
  std::string s;
  for (int i = 1; i < k; ++i) s += "key Space\n" + std::string(kBeat);
  return s + "key Enter\n" + kBeat;
}

bool Applies(Game copy, std::initializer_list<Action> actions) {
  QuietPlayer quiet;
  for (const Action& a : actions)
    if (!ApplyAction(copy, quiet, a).done) return false;
  return true;
}

// Two stages that do nothing when `chosen` says no: look at the hex, act on it.
void WhenChosen(Robot& robot, std::function<bool()> chosen, std::function<Hex(Game&)> where, HexAct act) {
  auto hex = std::make_shared<Hex>();
  robot.Then([=](Game& g, const ScreenState& v) {
    if (!chosen()) return std::string();
    *hex = where(g);
    return Look(g, v, hex->first, hex->second);
  });
  robot.Then([=](Game& g, const ScreenState& v) { return chosen() ? act(g, v, *hex) : std::string(); });
}

struct Declaration {
  int unit = 0;
  Hex target{-1, -1};
};

// An attack the rules take: a unit of the side to move, next to an enemy
// hex (that of unit `only`, when given), on one of at most `targets` hexes,
// at most 3 units on each.
Declaration NextDeclaration(const Game& g, int targets, int only) {
  std::map<int, int> onTarget;  // hex code -> attackers
  for (int u = 1; u <= g.UnitCount; ++u)
    if (g.AttackOrders[size_t(u)][1] > 0) ++onTarget[g.AttackOrders[size_t(u)][1]];
  for (int u = 1; u <= g.UnitCount; ++u) {
    const UnitRecord& a = g.Units[u];
    if (!a.OnMap() || UnitSide(g, u) != g.SideToMove || g.AttackOrders[size_t(u)][1] > 0) continue;
    for (int e = 1; e <= g.UnitCount; ++e) {
      const UnitRecord& d = g.Units[e];
      if (!d.OnMap() || UnitSide(g, e) == g.SideToMove || (only && e != only) ||
          !HexesAdjacent(a.Column, a.Row, d.Column, d.Row))
        continue;
      const int code = d.Column * 100 + d.Row;
      const auto it = onTarget.find(code);
      if (it == onTarget.end() ? int(onTarget.size()) >= targets : it->second >= 3) continue;
      if (Applies(g, {SelectUnit{a.Column, a.Row, u}, DeclareAttack{u, d.Column, d.Row}}))
        return {u, {d.Column, d.Row}};
    }
  }
  return {};
}

// Declares attacks, as many as the rules take up to the limits.
void DeclareAttacks(Robot& robot, int targets, int declarations, int only = 0) {
  for (int i = 0; i < declarations; ++i) {
    auto d = std::make_shared<Declaration>();
    robot.Then([d, targets, only](Game& g, const ScreenState& v) {
      *d = NextDeclaration(g, targets, only);
      return d->unit ? DeselectText(g, v) : std::string();
    });
    const auto chosen = [d] { return d->unit != 0; };
    WhenChosen(robot, chosen, [d](Game& g) { return At(g, d->unit); },
               [d](Game& g, const ScreenState& v, Hex) { return PickText(g, v, d->unit); });
    WhenChosen(robot, chosen, [d](Game&) { return d->target; },
               [](Game& g, const ScreenState& v, Hex h) { return Click(g, v, h.first, h.second); });
  }
}

// Resolves every declared attack, each by a click and the answers to what
// it asks: Probe, Attack and Assault in turn, the navy's fire given, then
// held.
void ResolveAttacks(Robot& robot, int most) {
  auto n = std::make_shared<int>(0);
  for (int i = 0; i < most; ++i) {
    auto target = std::make_shared<Hex>(-1, -1);
    robot.Then([target](Game& g, const ScreenState& v) {
      *target = {-1, -1};
      for (int u = 1; u <= g.UnitCount && target->first < 0; ++u)
        if (g.AttackOrders[size_t(u)][1] > 0 && g.Units[u].OnMap())
          *target = {g.AttackOrders[size_t(u)][1] / 100, g.AttackOrders[size_t(u)][1] % 100};
      return target->first < 0 ? std::string() : Look(g, v, target->first, target->second);
    });
    robot.Then([target, n](Game& g, const ScreenState& v) {
      if (target->first < 0) return std::string();
      Game copy = g;
      AskedPlayer asked;
      ApplyAction(copy, asked, ResolveCombat{target->first, target->second, {}, {}});
      std::string s = Click(g, v, target->first, target->second);
      for (const std::string& first : asked.asked)
        s += first.find("FIRE") != std::string::npos ? Answer(1 + *n % 2) : Answer(1 + *n % 3);
      ++*n;
      return s + "wait 4\n";
    });
  }
}

// Moves units of the side to move that have somewhere to go (in the
// Exploitation phase: those the combats gave points).
void MoveAny(Robot& robot, int most) {
  for (int i = 0; i < most; ++i) {
    auto unit = std::make_shared<int>(0);
    auto tried = std::make_shared<std::set<int>>();
    robot.Then([unit](Game& g, const ScreenState& v) {
      *unit = 0;
      for (int u = 1; u <= g.UnitCount && *unit == 0; ++u) {
        const UnitRecord& r = g.Units[u];
        if (!r.OnMap() || UnitSide(g, u) != g.SideToMove || r.MovesLeft <= 0 || r.UndoFlag == 'Y') continue;
        Game copy = g;
        QuietPlayer quiet;
        if (!ApplyAction(copy, quiet, SelectUnit{r.Column, r.Row, u}).done) continue;
        if (BestReach(copy, u, [&](int c, int row) { return copy.ReachMap(c, row); }, false).first >= 0)
          *unit = u;
      }
      return *unit ? DeselectText(g, v) : std::string();
    });
    const auto chosen = [unit] { return *unit != 0; };
    WhenChosen(robot, chosen, [unit](Game& g) { return At(g, *unit); },
               [unit](Game& g, const ScreenState& v, Hex) { return PickText(g, v, *unit); });
    WhenChosen(robot, chosen, [unit](Game& g) { return AnyReach(g, *unit); },
               [](Game& g, const ScreenState& v, Hex h) { return Click(g, v, h.first, h.second); });
  }
}

// NEXT: from the Movement phase "PROCEED" when nothing moved.
void Next(Robot& robot) { robot.Then([](Game& g) { return NextPhase(g); }); }

// The end of the turn: NEXT through what is left of it, the score taken
// note of at the change of player, the message that the file is written.
void HandOver(Robot& robot) {
  for (int phase = 1; phase <= 3; ++phase)
    robot.Then([phase](Game& g) { return g.Phase == phase ? NextPhase(g) : std::string(); });
  robot.Then(Keys({"F2"}) + "wait 4\n" + Keys({"Enter"}) + "wait 4\n" + Keys({"Enter"}) + "wait 12\n");
}

// The start of a later turn: the opponent's turn played again (watched
// with a pause, the player takes note of its messages and score), "Your
// turn" taken note of, messages set to vanish at once.
void TakeOver(Robot& robot, const Pbem& pbem) {
  for (int i = 0; i < 3000; ++i)
    robot.Then([&pbem](Game&) { return pbem.Replaying() ? std::string("key Enter\nwait 1\n") : std::string(); });
  robot.Then("wait 2\n" + Keys({"Enter"}) + Menu(5, 4) + Keys({"Enter"}));
}

// What a player does besides the moves, before the combats: switches,
// menus, the computer switch.
using During = std::function<void(Robot&)>;

// A whole turn of declared attacks, combats and exploitation.
void Fight(Robot& robot, int targets, const During& during) {
  robot.Then([](Game& g) { return g.Phase == 1 ? NextPhase(g) : std::string(); });
  DeclareAttacks(robot, targets, 3 * targets);
  if (during) during(robot);
  Next(robot);
  ResolveAttacks(robot, targets);
  Next(robot);
  MoveAny(robot, 2);
}

// AXIS's first turn: a posture, a move taken back and made again, an
// evacuation, attacks on three hexes, one of each kind (one on Americans,
// whom the navy supports), and the tank's exploitation.
void AxisOpening(Robot& robot, const During& during) {
  robot.Then(Start());
  test::play::SetPosture(robot, k95, 2);
  Move(robot, k96, [](Game& g) { return AnyReach(g, k96); });
  robot.Then(Keys({"Z", "Enter"}));
  Move(robot, k96, [](Game& g) { return AnyReach(g, k96); });
  Move(robot, k97, [](Game&) { return Hex{9, 2}; });  // the Evacuate hex by VALDORA
  Move(robot, kT2, [](Game& g) { return AnyReach(g, kT2); });
  for (const auto& [unit, hex] : std::vector<std::pair<int, Hex>>{
           {kT1, {13, 10}}, {kM1, {13, 10}}, {kM2, {13, 10}}, {k33, {12, 10}}, {kMGA, {12, 10}}, {k31, {10, 11}}})
    Attack(robot, unit, hex);
  if (during) during(robot);
  robot.Then(Keys({"F2"}));
  Resolve(robot, {13, 10}, {"Space", "Space", "Enter"});  // Assault
  Resolve(robot, {12, 10}, {"Space", "Enter"});           // Attack
  Resolve(robot, {10, 11}, {"Enter"});                    // Probe
  robot.Then(Keys({"F2"}));
  // The tank exploits next to the American beach, by a hex of the navy's fire.
  Move(robot, kT1, [](Game& g) { return g.ReachMap(14, 11) >= 0 ? Hex{14, 11} : AnyReach(g, kT1); });
  MoveAny(robot, 1);
}

// ALLIED's turn 2: landings, then attacks: first on the German tank (the
// navy offers its fire), then others.
void AlliedLanding(Robot& robot, const During& during) {
  Land(robot, k66, [](Game&, const ScreenState&) { return Hex{12, 11}; });
  Land(robot, k41, [](Game&, const ScreenState&) { return Hex{11, 11}; });
  Land(robot, k67, [](Game&, const ScreenState&) { return Hex{10, 11}; });
  robot.Then(Keys({"F2"}));
  DeclareAttacks(robot, 1, 3, kT1);
  Fight(robot, 3, during);
}

// One turn of a case: the player's plan, and what the program is run with.
struct Turn {
  std::function<void(Robot&, const Pbem&)> plan;
  std::string options;      // more of the command line: "--ai-delay 700"
  bool otherVersion = false;  // played by a program of another version
};

struct ExchangeCase {
  const char* name;
  std::vector<Turn> turns;          // AXIS 1, ALLIED 2, AXIS 2, ...
  std::vector<const char*> inFiles;  // in the turn files
  std::vector<const char*> inLog;    // in the programs' game logs
};

// The moves of the Exploitation phases: those after a turn's next-to-last
// end of a phase (the Combat phase's) and before its last.
int ExploitationMoves(const std::string& file) {
  std::vector<std::string> lines;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<size_t> ends;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("end ", 0) == 0 && lines[i].size() < 64) ends.push_back(i);
  if (ends.size() < 2) return 0;
  int moves = 0;
  for (size_t i = ends[ends.size() - 2]; i < ends.back(); ++i) moves += lines[i].rfind("move ", 0) == 0;
  return moves;
}

// A game log without the folders it names and the program's version.
std::vector<std::string> Shown(std::vector<std::string> log) {
  for (std::string& line : log) {
    if (line.rfind("message: Turn file ", 0) == 0) line = line.substr(0, line.find("|in "));
    if (const size_t at = line.find("Version "); at != std::string::npos)
      line.erase(at + 8, line.find(' ', at + 8) - (at + 8));
  }
  return log;
}

class PlayedTurns : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  }

  // The program with its version string changed in place: a later program
  // of the same rules.
  fs::path OtherVersion(const test::GameRun& where) {
    const fs::path path = where.Dir() / "ostrel-other";
    if (fs::exists(path)) return path;
    std::string bytes = Read(OSTREL_BINARY);
    const std::string version = OSTREL_VERSION;
    std::string other = version;
    for (char& c : other)
      if (c >= '0' && c <= '9') c = c == '9' ? '8' : '9';
    size_t at = 0;
    int replaced = 0;
    while ((at = bytes.find(version, at)) != std::string::npos) {
      std::copy(other.begin(), other.end(), bytes.begin() + std::ptrdiff_t(at));  // the same length
      at += version.size();
      ++replaced;
    }
    EXPECT_GT(replaced, 0);
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, fs::perms::owner_all);
    std::string command = "'";
    command += path.string() + "' --version >'" + (where.Dir() / "version.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Read(where.Dir() / "version.txt"), "ostrel " + other + "\n");
    return path;
  }

  // Plays one turn of `side` from the opponent's file `from` (none: the
  // game's first turn): planned in a program run in this test on a copy of
  // the side's folder, then played from that input by the real program in
  // the side's folder. The turn file it writes, the same as the plan's.
  fs::path PlayTurn(test::GameRun& side, const std::string& name, const fs::path& from, const Turn& turn,
                    int number) {
    const std::string planName = name + "-plan-" + std::to_string(number);
    Robot robot(planName);
    // The plan's folder is kept when the test failed.
    struct Keep {
      const Robot& robot;
      std::string name;
      ~Keep() { KeepOnFailure(robot, name); }
    } keep{robot, planName};
    for (const auto& entry : fs::directory_iterator(side.GameDir()))
      if (entry.path().extension() == ".turn") fs::copy_file(entry.path(), robot.Dir() / "game" / entry.path().filename());
    CommandLine cl;
    cl.pbem = true;
    cl.pbemFile = from.string();
    const size_t delay = turn.options.find("--ai-delay ");
    const int pauseMs = delay == std::string::npos ? 0 : std::stoi(turn.options.substr(delay + 11));
    robot.aiDelayMs = pauseMs;
    robot.game.FixedSeed = kSeed;
    std::unique_ptr<Pbem> pbem;
    EXPECT_TRUE(MakePbem(cl, robot.game, robot.screen, &pbem));
    if (!pbem) return {};
    WirePbem(*pbem, pauseMs, robot.hooks);
    turn.plan(robot, *pbem);
    const int planned = robot.Run(kSeed);
    std::ofstream(robot.Dir() / "script.txt") << robot.Transcript();
    EXPECT_EQ(planned, 0) << "the plan of turn " << number;
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(robot.Dir() / "game"))
      if (entry.path().extension() == ".turn" && !fs::exists(side.GameDir() / entry.path().filename()))
        written.push_back(entry.path());
    EXPECT_EQ(written.size(), 1u) << "turn " << number << " wrote no turn file in its plan";
    if (written.size() != 1) return {};

    // The real program, from the same input.
    std::ofstream(side.Dir() / "script.txt") << robot.Transcript();
    const std::string program = turn.otherVersion ? OtherVersion(side).string() : std::string(OSTREL_BINARY);
    const std::string file = from.empty() ? "" : " '" + from.string() + "'";
    const std::string log = "log-" + std::to_string(number) + ".txt";
    const std::string command = "cd '" + side.Dir().string() + "' && '" + program +
                                "' --script script.txt --log " + log + " --dir game --seed " +
                                std::to_string(kSeed) + " " + turn.options + " --pbem" + file +
                                " >stdout.txt 2>stderr.txt";
    EXPECT_EQ(std::system(command.c_str()), 0) << "turn " << number << ": " << side.Stderr();
    const fs::path out = side.GameDir() / written.front().filename();
    EXPECT_TRUE(fs::exists(out)) << side.Stderr();
    EXPECT_EQ(Read(out), Read(written.front())) << "turn " << number << ": the program played another turn";
    // It showed the same, message for message (but the folder the file is in).
    EXPECT_TRUE(Shown(test::GameRun::Lines(side.Dir() / log)) == Shown(robot.Log())) << "turn " << number;
    return fs::exists(out) ? out : fs::path();
  }
};

TEST_F(PlayedTurns, ExchangesOfTurnsWithCombatsGoOnFromEachOthersFiles) {
  using Plan = std::function<void(Robot&, const Pbem&)>;
  const auto axisOpening = [](During during) {
    return Plan([during](Robot& r, const Pbem&) { AxisOpening(r, during); });
  };
  const auto later = [](std::function<void(Robot&)> turn) {
    return Plan([turn](Robot& r, const Pbem& p) {
      TakeOver(r, p);
      turn(r);
      HandOver(r);
    });
  };
  const auto landing = [later](During during) {
    return later([during](Robot& r) { AlliedLanding(r, during); });
  };
  const auto fight = [later](int targets, During during) {
    return later([targets, during](Robot& r) { Fight(r, targets, during); });
  };
  const auto handOverAfter = [](Plan plan) {
    return Plan([plan](Robot& r, const Pbem& p) {
      plan(r, p);
      HandOver(r);
    });
  };
  const During none;
  const During switches = [](Robot& r) {
    r.Then(Menu(3, kDots) + Menu(3, kHexsides) + Menu(3, kHexNumbers) + Menu(3, kMinimap));
    r.Then([](Game&, const ScreenState& v) {
      // Each from its default: the minimap starts shown.
      EXPECT_TRUE(v.ShowCenterDots && v.ShowHexsides && v.ShowHexNumbers && !v.ShowMinimap);
      return std::string();
    });
  };
  // The side handed to the computer, which plays the rest of the turn (the
  // score at its end taken note of); the program ends with the turn.
  const auto computerTakes = [](int item) {
    return During([item](Robot& r) {
      r.Then(Menu(2, item));
      for (int i = 0; i < 300; ++i) r.Then("wait 1\n" + Keys({"Enter"}));
    });
  };
  const std::vector<ExchangeCase> cases = {
      {"combats",
       {{handOverAfter(axisOpening(none)), "", false},
        {landing(none), "", false},
        {fight(5, none), "", false},
        {fight(5, none), "", false},
        {fight(5, none), "", false}},
       {"\nresolve ", " probe ", " attack ", " assault ", " fire\n", " save\n", "\nland ", "\nposture ",
        "\nundo ", "\nevacuate "},
       {"Combat Result D", "Combat Result A", "Combat Result NE", " retreats from ", "Wiped Out!",
        "The attackers win 2 exploitation points"}},
      // ALLIED only passes: AXIS goes on from a turn of no moves after its attacks.
      {"passing",
       {{handOverAfter(axisOpening(none)), "", false},
        {later([](Robot&) {}), "", false},
        {fight(2, none), "", false}},
       {"\nresolve "},
       {}},
      {"switches",
       {{handOverAfter(axisOpening(switches)), "", false},
        {landing(switches), "", false},
        {fight(2, switches), "", false}},
       {"\nresolve "},
       {}},
      {"computer",
       {{axisOpening(computerTakes(kAxisSwitch)), "--ai-delay 700", false},
        {landing(computerTakes(kAlliedSwitch)), "", false},
        {fight(2, none), "--ai-delay 250", false}},
       {"\nresolve "},
       {"ai: AXIS ", "ai: ALLIED "}},
      {"version",
       {{handOverAfter(axisOpening(none)), "", true},
        {landing(none), "", false},
        {fight(2, none), "", true}},
       {"\nresolve "},
       {}},
  };
  for (const ExchangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("played-") + c.name;
    test::GameRun axis(name + "-axis"), allied(name + "-allied");
    fs::path last;
    for (size_t i = 0; i < c.turns.size(); ++i) {
      test::GameRun& side = i % 2 == 0 ? axis : allied;
      last = PlayTurn(side, name + (i % 2 == 0 ? "-axis" : "-allied"), last, c.turns[i], int(i) + 1);
      ASSERT_FALSE(last.empty()) << "turn " << i + 1 << ": " << side.Stderr();
    }
    // What the turns held, from the turn files and both programs' logs.
    std::string files, log;
    for (const test::GameRun* run : {&axis, &allied}) {
      for (size_t i = 1; i <= c.turns.size(); ++i) log += Read(run->Dir() / ("log-" + std::to_string(i) + ".txt"));
      for (const auto& entry : fs::directory_iterator(run->GameDir()))
        if (entry.path().extension() == ".turn") files += Read(entry.path());
    }
    int exploited = 0;
    for (const auto& entry : fs::directory_iterator(axis.GameDir()))
      if (entry.path().extension() == ".turn") exploited += ExploitationMoves(Read(entry.path()));
    EXPECT_GT(exploited, 0);
    for (const char* kind : c.inFiles) EXPECT_NE(files.find(kind), std::string::npos) << kind;
    for (const char* result : c.inLog) EXPECT_NE(log.find(result), std::string::npos) << result;
  }
}

// Another program of the same folder wrote the turn's file while the
// player played it: the hand-over refuses, naming the file, and leaves it.
TEST_F(PlayedTurns, ATurnFileWrittenMeanwhileIsNotOverwritten) {
  test::GameRun other("played-meanwhile-other");
  Turn first{[](Robot& r, const Pbem&) {
               r.Then(Start());
               HandOver(r);
             },
             "", false};
  const fs::path theirs = PlayTurn(other, "played-meanwhile-other", {}, first, 1);
  ASSERT_FALSE(theirs.empty());
  const std::string text = Read(theirs);

  Robot robot("played-meanwhile");
  robot.game.FixedSeed = kSeed;
  std::unique_ptr<Pbem> pbem;
  CommandLine cl;
  cl.pbem = true;
  ASSERT_TRUE(MakePbem(cl, robot.game, robot.screen, &pbem));
  ASSERT_TRUE(pbem);
  WirePbem(*pbem, 0, robot.hooks);
  robot.Then(Start());
  Move(robot, kT2, [](Game& g) { return AnyReach(g, kT2); });
  robot.Then([&](Game&) {
    std::ofstream(robot.Dir() / "game" / theirs.filename(), std::ios::binary) << text;
    return std::string();
  });
  HandOver(robot);
  EXPECT_EQ(robot.Run(kSeed), 1);
  EXPECT_TRUE(robot.Log().back().rfind("message: The turn file ostrel-1-AXIS.turn exists already: the turn is "
                                       "not handed over", 0) == 0)
      << robot.Log().back();
  EXPECT_EQ(Read(robot.Dir() / "game" / theirs.filename()), text);
}

}  // namespace
}  // namespace ostrel
