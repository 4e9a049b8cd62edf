// Play by e-mail between two game folders: each turn ends in a turn file,
// which the other player's program plays again (checking where it starts and
// ends) before that player's own turn; changed, out-of-order and replayed
// files are refused and nothing is overwritten.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <zlib.h>

#include "pbem/turn_file.h"
#include "support/game_run.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The first turn: the credits, PROCEED without a move, the turn's end.
constexpr const char* kFirstTurn =
    "key Enter\nwait 0.3\nkey F2\nwait 0.3\nkey Space\nwait 0.2\nkey Enter\nwait 5\nkey F2\n"
    "wait 5\nkey Enter\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 12\n";
// A later turn: "Your turn", the rest as above.
constexpr const char* kLaterTurn =
    "key Enter\nwait 1\nkey F2\nwait 1\nkey F2\nwait 0.3\nkey Space\nwait 0.2\nkey Enter\n"
    "wait 5\nkey F2\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 12\n";

class PlayByEmail : public ::testing::Test {
 protected:
  PlayByEmail() : axis_("pbem-axis"), allied_("pbem-allied") {}
  void SetUp() override {
    if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  }
  // Plays one turn in `run`'s folder from the turn file `from` (none: a new game).
  static int Turn(test::GameRun& run, const std::string& from, const char* script) {
    const std::string file = from.empty() ? "" : " '" + from + "'";
    return run.Run(script, "--seed 77 --pbem" + file);
  }
  static fs::path In(const test::GameRun& run, const std::string& name) {
    return run.GameDir() / name;
  }
  test::GameRun axis_, allied_;
};

TEST_F(PlayByEmail, TurnFilesGoBackAndForth) {
  ASSERT_EQ(Turn(axis_, "", kFirstTurn), 0) << axis_.Stderr();
  ASSERT_TRUE(fs::exists(In(axis_, "ostrel-1-AXIS.turn")));
  EXPECT_TRUE(axis_.Logged("message: Turn file ostrel-1-AXIS.turn written:|send it to your opponent"));

  ASSERT_EQ(Turn(allied_, In(axis_, "ostrel-1-AXIS.turn"), kLaterTurn), 0) << allied_.Stderr();
  ASSERT_TRUE(fs::exists(In(allied_, "ostrel-2-ALLIED.turn")));
  EXPECT_TRUE(allied_.Logged("message: Your turn, ALLIED"));
  // The opponent's turn was played again first: its messages are in the log.
  EXPECT_TRUE(allied_.Logged("message:  5 reinforcements are available"));

  ASSERT_EQ(Turn(axis_, In(allied_, "ostrel-2-ALLIED.turn"), kLaterTurn), 0) << axis_.Stderr();
  EXPECT_TRUE(fs::exists(In(axis_, "ostrel-2-AXIS.turn"))) << axis_.Stderr();
  EXPECT_TRUE(axis_.Logged("message: Your turn, AXIS"));
}

TEST_F(PlayByEmail, ChangedRepeatedAndStrayFilesAreRefused) {
  ASSERT_EQ(Turn(axis_, "", kFirstTurn), 0) << axis_.Stderr();
  const fs::path first = In(axis_, "ostrel-1-AXIS.turn");
  const std::string text = test::GameRun::Text(first);
  TurnFile turn;
  std::string fault;
  ASSERT_TRUE(DecodeTurnFile(text, &turn, &fault)) << fault;

  // A byte changed: the check finds it.
  std::string damaged = text;
  damaged[damaged.find("tick 1")] = 'T';
  std::ofstream(axis_.Dir() / "damaged.turn", std::ios::binary) << damaged;
  EXPECT_EQ(Turn(allied_, (axis_.Dir() / "damaged.turn").string(), kLaterTurn), 1);
  EXPECT_NE(allied_.Stderr().find("damaged.turn: its check does not match"), std::string::npos)
      << allied_.Stderr();

  // Changed with a new check (CANCEL for PROCEED): the turn played again
  // does not end as the file says.
  TurnFile forged = turn;
  const size_t proceed = forged.recording.find("key Space\n");
  ASSERT_NE(proceed, std::string::npos) << forged.recording;
  forged.recording.replace(proceed, 9, "key Esc");
  std::ofstream(axis_.Dir() / "forged.turn", std::ios::binary) << EncodeTurnFile(forged);
  EXPECT_EQ(Turn(allied_, (axis_.Dir() / "forged.turn").string(), kLaterTurn), 1);
  EXPECT_NE(allied_.Stderr().find("forged.turn: its "), std::string::npos) << allied_.Stderr();
  EXPECT_NE(allied_.Stderr().find("it was changed, or written by another build"),
            std::string::npos)
      << allied_.Stderr();
  EXPECT_FALSE(fs::exists(In(allied_, "ostrel-2-ALLIED.turn")));

  // Played once; the same turn again is refused, the file left as it is.
  ASSERT_EQ(Turn(allied_, first.string(), kLaterTurn), 0) << allied_.Stderr();
  const fs::path reply = In(allied_, "ostrel-2-ALLIED.turn");
  const std::string replyText = test::GameRun::Text(reply);
  EXPECT_EQ(Turn(allied_, first.string(), kLaterTurn), 1);
  EXPECT_NE(allied_.Stderr().find("ostrel-2-ALLIED.turn exists already"), std::string::npos)
      << allied_.Stderr();
  EXPECT_EQ(test::GameRun::Text(reply), replyText);

  // A reply that follows another game's first turn does not follow ours.
  test::GameRun other("pbem-other");
  ASSERT_EQ(other.Run(kFirstTurn, "--seed 78 --pbem"), 0) << other.Stderr();
  test::GameRun otherAllied("pbem-other-allied");
  ASSERT_EQ(Turn(otherAllied, In(other, "ostrel-1-AXIS.turn").string(), kLaterTurn), 0);
  EXPECT_EQ(Turn(axis_, In(otherAllied, "ostrel-2-ALLIED.turn").string(), kLaterTurn), 1);
  EXPECT_NE(axis_.Stderr().find("does not follow ostrel-1-AXIS.turn"), std::string::npos)
      << axis_.Stderr();
  EXPECT_FALSE(fs::exists(In(axis_, "ostrel-2-AXIS.turn")));
}

}  // namespace
}  // namespace ostrel
