// Headless self-play as a tournament runs it: the JSON lines, the seeds,
// the turn cap, and the same seed giving the same games.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/game_run.h"

namespace ostrel {
namespace {

using test::GameRun;

struct SelfPlay {
  int status = -1;
  std::vector<nlohmann::json> games;
  nlohmann::json summary;
  std::vector<std::string> log;
};

SelfPlay RunSelfPlay(GameRun& run, const std::string& options) {
  const std::string cmd = "cd '" + run.Dir().string() + "' && '" OSTREL_BINARY
                          "' --dir game --log log.txt --selfplay " + options +
                          " >out.txt 2>err.txt";
  const int raw = std::system(cmd.c_str());
  SelfPlay r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  for (const std::string& line : GameRun::Lines(run.Dir() / "out.txt"))
    r.games.push_back(nlohmann::json::parse(line));
  if (!r.games.empty()) {
    r.summary = r.games.back();
    r.games.pop_back();
  }
  r.log = GameRun::Lines(run.Dir() / "log.txt");
  return r;
}

// What a game line says apart from the times.
nlohmann::json Untimed(nlohmann::json j) {
  j.erase("slowest_turn_ms");
  j.erase("game_ms");
  return j;
}

TEST(SelfPlay, GamesAgainstPassAreReportedOneLineEachWithTheirSeeds) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "no bundled scenario";
  GameRun run("selfplay");
  const SelfPlay r = RunSelfPlay(run, "3 --axis random --allied pass --seed 40 --turns 6");
  ASSERT_EQ(r.status, 0) << GameRun::Text(run.Dir() / "err.txt");
  ASSERT_EQ(r.games.size(), 3u);
  for (size_t i = 0; i < r.games.size(); ++i) {
    const nlohmann::json& g = r.games[i];
    EXPECT_EQ(g["seed"], 40 + int(i));
    // Neither side can clear the island in six turns: capped, with a score.
    EXPECT_TRUE(g["outcome"].is_null()) << g;
    EXPECT_EQ(g["turn"], 6);
    EXPECT_TRUE(g["victory_total"].is_number_integer());
    EXPECT_GT(g["axis_actions"].get<int>(), 0);
    EXPECT_EQ(g["allied_actions"], 0);
    EXPECT_EQ(g["actions"], g["axis_actions"].get<int>() + g["allied_actions"].get<int>());
    EXPECT_EQ(g["forced_phase_ends"], 0);
    EXPECT_EQ(g["unanswered_questions"], 0);
    EXPECT_GE(g["slowest_turn_ms"].get<double>(), 0.0);
  }
  EXPECT_EQ(r.summary["games"], 3);
  EXPECT_EQ(r.summary["outcomes"]["unfinished"], 3);
  EXPECT_TRUE(r.summary["mean_victory_total"].is_number());
  // The log: the game starts and one "ai: " line per action or phase end.
  EXPECT_EQ(r.log.front(), "selfplay: game 0 seed 40 AXIS random ALLIED pass");
  int ai = 0;
  for (const std::string& line : r.log) ai += line.rfind("ai: ", 0) == 0;
  EXPECT_GT(ai, r.games[0]["actions"].get<int>());
}

TEST(SelfPlay, TheSameSeedPlaysTheSameGames) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "no bundled scenario";
  GameRun run("selfplay-again");
  const SelfPlay a = RunSelfPlay(run, "2 --axis random --allied random --seed 7 --turns 4");
  const SelfPlay b = RunSelfPlay(run, "1 --axis random --allied random --seed 8 --turns 4");
  ASSERT_EQ(a.games.size(), 2u);
  ASSERT_EQ(b.games.size(), 1u);
  // Game 2 of the first run is seed 8: the same as the only game of the second.
  EXPECT_EQ(Untimed(a.games[1]), Untimed(b.games[0]));
  EXPECT_NE(Untimed(a.games[0]), Untimed(a.games[1]));
}

// A short tournament of the computer player against the side that passes:
// as ALLIED it clears the island before the cap, as AXIS its score reads
// for the AXIS at the cap; the rules never had to be forced on.
TEST(SelfPlay, TheComputerBeatsThePassingSideEitherWay) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "no bundled scenario";
  GameRun run("selfplay-tournament");
  const SelfPlay allied = RunSelfPlay(run, "3 --axis pass --allied ai --seed 1");
  ASSERT_EQ(allied.games.size(), 3u);
  for (const nlohmann::json& g : allied.games) {
    ASSERT_FALSE(g["outcome"].is_null()) << g;
    EXPECT_NE(g["outcome"].get<std::string>().find("ALLIED"), std::string::npos) << g;
    EXPECT_LT(g["turn"].get<int>(), 30) << g;
    EXPECT_EQ(g["forced_phase_ends"], 0) << g;
    EXPECT_EQ(g["unanswered_questions"], 0) << g;
  }
  const SelfPlay axis = RunSelfPlay(run, "2 --axis ai --allied pass --seed 1");
  ASSERT_EQ(axis.games.size(), 2u);
  for (const nlohmann::json& g : axis.games) {
    EXPECT_GT(g["victory_total"].get<int>(), 99) << g;
    EXPECT_NE(g["table_reads"].get<std::string>().find("AXIS"), std::string::npos) << g;
    EXPECT_EQ(g["forced_phase_ends"], 0) << g;
    EXPECT_EQ(g["unanswered_questions"], 0) << g;
  }
}

TEST(SelfPlay, BadKindsAndCountsAreRefused) {
  GameRun run("selfplay-bad");
  const std::string bin = OSTREL_BINARY;
  for (const char* options : {"--selfplay 0", "--selfplay x", "--selfplay 2 --axis smart",
                              "--selfplay 2 --allied", "--selfplay 2 --turns 0"}) {
    const int raw = std::system(("'" + bin + "' " + options + " 2>/dev/null").c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << options;
  }
}

}  // namespace
}  // namespace ostrel
