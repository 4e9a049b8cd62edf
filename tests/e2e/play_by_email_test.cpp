// Play by e-mail between two game folders, as players play it: each turn
// ends in a turn file, whose actions the other player's program plays again
// (checking where it starts and ends) before that player's own turn.
// Changed, out-of-order, renamed, replayed and oversized files are refused,
// naming the file, and nothing is overwritten; the installed game keeps its
// turn files in the player's data folder wherever it is started.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "pbem/turn_file.h"
#include "platform/sha256.h"
#include "support/game_run.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The first turn: the credits, PROCEED without a move, the turn's end.
constexpr const char* kFirstTurn =
    "key Enter\nwait 0.3\nkey F2\nwait 0.3\nkey Space\nwait 0.2\nkey Enter\nwait 5\nkey F2\n"
    "wait 5\nkey Enter\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 12\n";
// A later turn: the opponent's turn played again, "Your turn", the rest as above.
constexpr const char* kLaterTurn =
    "wait 2\nkey Enter\nwait 1\nkey F2\nwait 1\nkey F2\nwait 0.3\nkey Space\nwait 0.2\nkey Enter\n"
    "wait 5\nkey F2\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 12\n";

std::string Read(const fs::path& p) { return test::GameRun::Text(p); }
void Write(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}
// `text` with `from` replaced by `to` and the check made anew: what a player
// who edits a file by hand sends.
std::string Forged(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return WithFreshCheck(text.replace(at, from.size(), to));
}

// Runs the program as a shell command line in `cwd`; the exit status, and
// the peak memory of the program in KB.
int Shell(const fs::path& cwd, const std::string& command, long* peakKb = nullptr) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(cwd.c_str()) != 0) ::_exit(127);
    ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  if (peakKb) *peakKb = usage.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PlayByEmail : public ::testing::Test {
 protected:
  PlayByEmail() : axis_("pbem-axis"), allied_("pbem-allied") {}
  void SetUp() override {
    if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  }
  // Plays one turn in `run`'s folder from the turn file `from` (none: a new game).
  static int Turn(test::GameRun& run, const std::string& from, const char* script,
                  const std::string& extra = "") {
    const std::string file = from.empty() ? "" : " '" + from + "'";
    return run.Run(script, "--seed 77 " + extra + " --pbem" + file);
  }
  static fs::path In(const test::GameRun& run, const std::string& name) {
    return run.GameDir() / name;
  }
  // AXIS's turn 1 and ALLIED's turn 2, each in its own folder.
  void TwoTurns() {
    ASSERT_EQ(Turn(axis_, "", kFirstTurn), 0) << axis_.Stderr();
    ASSERT_EQ(Turn(allied_, In(axis_, "ostrel-1-AXIS.turn"), kLaterTurn), 0) << allied_.Stderr();
  }
  bool Refused(test::GameRun& run, const std::string& from, const std::string& says) {
    const int status = Turn(run, from, kLaterTurn);
    EXPECT_EQ(status, 1) << run.Stderr();
    EXPECT_NE(run.Stderr().find(says), std::string::npos) << run.Stderr();
    return status == 1 && run.Stderr().find(says) != std::string::npos;
  }
  test::GameRun axis_, allied_;
};

TEST_F(PlayByEmail, TurnFilesGoBackAndForth) {
  ASSERT_EQ(Turn(axis_, "", kFirstTurn), 0) << axis_.Stderr();
  ASSERT_TRUE(fs::exists(In(axis_, "ostrel-1-AXIS.turn")));
  // The message names the folder the file is in.
  bool named = false;
  for (const std::string& line : axis_.Log()) {
    const std::string head = "message: Turn file ostrel-1-AXIS.turn written|in ";
    if (line.rfind(head, 0) != 0) continue;
    const std::string folder = line.substr(head.size(), line.find(":|") - head.size());
    named = fs::equivalent(folder, In(axis_, "ostrel-1-AXIS.turn").parent_path()) &&
            line.substr(line.find(":|")) == ":|send it to your opponent";
  }
  EXPECT_TRUE(named);
  // The file names its format and the rules' version, not the program's.
  const std::string first = Read(In(axis_, "ostrel-1-AXIS.turn"));
  EXPECT_EQ(first.rfind("ostrel turn file\nformat 2\nrules 1\nturn 1\nside AXIS\nfollows none\n", 0), 0u);
  EXPECT_EQ(first.find("version"), std::string::npos);
  EXPECT_NE(first.find("\nend proceed - -\nstate "), std::string::npos);

  ASSERT_EQ(Turn(allied_, In(axis_, "ostrel-1-AXIS.turn"), kLaterTurn), 0) << allied_.Stderr();
  ASSERT_TRUE(fs::exists(In(allied_, "ostrel-2-ALLIED.turn")));
  EXPECT_TRUE(allied_.Logged("message: Your turn, ALLIED"));
  // The opponent's turn was played again first: its messages are in the log.
  EXPECT_TRUE(allied_.Logged("message:  5 reinforcements are available"));
  TurnFile reply;
  std::string fault;
  ASSERT_TRUE(DecodeTurnFile(Read(In(allied_, "ostrel-2-ALLIED.turn")), &reply, &fault)) << fault;
  EXPECT_EQ(reply.follows, DigestHex(Sha256(first)));

  ASSERT_EQ(Turn(axis_, In(allied_, "ostrel-2-ALLIED.turn"), kLaterTurn), 0) << axis_.Stderr();
  EXPECT_TRUE(fs::exists(In(axis_, "ostrel-2-AXIS.turn"))) << axis_.Stderr();
  EXPECT_TRUE(axis_.Logged("message: Your turn, AXIS"));
}

TEST_F(PlayByEmail, ChangedRepeatedAndStrayFilesAreRefused) {
  TwoTurns();
  const fs::path first = In(axis_, "ostrel-1-AXIS.turn");
  const fs::path reply = In(allied_, "ostrel-2-ALLIED.turn");
  const std::string text = Read(reply);
  const std::string firstText = Read(first);
  const fs::path mail = axis_.Dir();

  // A byte changed: the check finds it.
  std::string damaged = text;
  damaged[damaged.find("end ")] = 'E';
  Write(mail / "damaged.turn", damaged);
  EXPECT_TRUE(Refused(axis_, (mail / "damaged.turn").string(), "damaged.turn: its check does not match"));

  // Changed with a new check: the start (the dice drawn so far, the last
  // bytes of the state), an action, the end.
  TurnFile turn;
  std::string fault;
  ASSERT_TRUE(DecodeTurnFile(text, &turn, &fault)) << fault;
  TurnFile dice = turn;
  dice.start[dice.start.size() - 8] ^= 1;
  Write(mail / "dice.turn", EncodeTurnFile(dice));
  EXPECT_TRUE(Refused(axis_, (mail / "dice.turn").string(),
                      "dice.turn does not start where your last turn ended"));
  Write(mail / "action.turn", Forged(text, "end proceed - -", "end cancel - -"));
  EXPECT_TRUE(Refused(axis_, (mail / "action.turn").string(), "action.turn line "));
  Write(mail / "end.turn", Forged(text, "\nend " + turn.end.substr(0, 4), "\nend 0000"));
  EXPECT_TRUE(Refused(axis_, (mail / "end.turn").string(),
                      "end.turn: its actions, played again, do not end in the state it names"));
  // Renamed to another turn's name; a folder; a file far too long.
  Write(mail / "ostrel-9-ALLIED.turn", text);
  EXPECT_TRUE(Refused(axis_, (mail / "ostrel-9-ALLIED.turn").string(),
                      "holds ALLIED's turn 2, not the turn its name says"));
  fs::create_directories(mail / "ostrel-3-ALLIED.turn");
  EXPECT_TRUE(Refused(axis_, (mail / "ostrel-3-ALLIED.turn").string(), "is a folder, not a file"));
  EXPECT_FALSE(fs::exists(In(axis_, "ostrel-2-AXIS.turn")));

  // Played once; the same turn again is refused, the file left as it is.
  const fs::path next = In(axis_, "ostrel-2-AXIS.turn");
  ASSERT_EQ(Turn(axis_, reply.string(), kLaterTurn), 0) << axis_.Stderr();
  const std::string nextText = Read(next);
  EXPECT_TRUE(Refused(axis_, reply.string(), "ostrel-2-AXIS.turn exists already"));
  EXPECT_EQ(Read(next), nextText);

  // A reply that follows another game's first turn does not follow ours.
  test::GameRun other("pbem-other");
  ASSERT_EQ(other.Run(kFirstTurn, "--seed 78 --pbem"), 0) << other.Stderr();
  test::GameRun otherAllied("pbem-other-allied");
  ASSERT_EQ(Turn(otherAllied, In(other, "ostrel-1-AXIS.turn").string(), kLaterTurn), 0);
  fs::remove(next);
  EXPECT_TRUE(Refused(axis_, In(otherAllied, "ostrel-2-ALLIED.turn").string(),
                      "does not follow ostrel-1-AXIS.turn"));
  EXPECT_EQ(Read(first), firstText);
  EXPECT_FALSE(fs::exists(next));
}

// Every file of a game folder with its bytes (the scenario, the saved
// game, the turn files).
std::map<std::string, std::string> FolderBytes(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) out[fs::relative(entry.path(), dir).string()] = Read(entry.path());
  return out;
}

TEST_F(PlayByEmail, EachRefusalNamesTheFileAndLeavesTheFolderAsItWas) {
  TwoTurns();
  const std::string first = Read(In(axis_, "ostrel-1-AXIS.turn"));
  const std::string reply = Read(In(allied_, "ostrel-2-ALLIED.turn"));
  TurnFile firstTurn, replyTurn;
  std::string fault;
  ASSERT_TRUE(DecodeTurnFile(first, &firstTurn, &fault)) << fault;
  ASSERT_TRUE(DecodeTurnFile(reply, &replyTurn, &fault)) << fault;
  // The reply with its last end of phase (the action and its state line) cut.
  TurnFile cut = replyTurn;
  cut.lines.resize(cut.lines.size() - 2);
  // AXIS's first turn as a new game of other scenario files would start it.
  TurnFile otherStart = firstTurn;
  otherStart.start[40] ^= 1;
  // The reply passed off as ALLIED's turn 3, and as a game's first turn.
  TurnFile later = replyTurn;
  later.turn = 3;
  TurnFile unanchored = replyTurn;
  unanchored.follows = "none";
  test::GameRun fresh("pbem-fresh");
  struct Refusal {
    test::GameRun* receiver;
    const char* file;
    std::string text;
    std::string says;
  };
  const std::vector<Refusal> refusals = {
      {&axis_, "rules.turn", Forged(reply, "\nrules 1\n", "\nrules 2\n"),
       "rules.turn was played under the rules of version 2; this program plays version 1"},
      {&axis_, "later.turn", EncodeTurnFile(later), "later.turn follows ostrel-2-AXIS.turn, which is not in the game folder"},
      {&axis_, "question.turn", Forged(reply, "end proceed - -", "end - - -"),
       "question.turn: its actions leave open a question the rules asked"},
      {&axis_, "cut.turn", EncodeTurnFile(cut), "cut.turn: its actions end before the turn does"},
      {&fresh, "stray.turn", reply, "stray.turn follows ostrel-1-AXIS.turn, which is not in the game folder"},
      {&fresh, "unanchored.turn", EncodeTurnFile(unanchored),
       "unanchored.turn follows no turn file, yet is not the game's first turn"},
      {&fresh, "other.turn", EncodeTurnFile(otherStart),
       "other.turn does not start as a new game of this scenario does"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.file);
    const fs::path path = r.receiver->Dir() / r.file;
    Write(path, r.text);
    const auto before = FolderBytes(r.receiver->GameDir());
    EXPECT_TRUE(Refused(*r.receiver, path.string(), r.says));
    EXPECT_TRUE(FolderBytes(r.receiver->GameDir()) == before) << "the game folder changed";
  }
  // The player's own last turn file, damaged: named, and nothing written.
  std::string own = first;
  own[own.find("\nside ") + 1] = 'S';
  Write(In(axis_, "ostrel-1-AXIS.turn"), own);
  const auto before = FolderBytes(axis_.GameDir());
  EXPECT_TRUE(Refused(axis_, In(allied_, "ostrel-2-ALLIED.turn").string(),
                      "ostrel-1-AXIS.turn (your last turn, in "));
  EXPECT_TRUE(FolderBytes(axis_.GameDir()) == before) << "the game folder changed";
}

TEST_F(PlayByEmail, AnOversizedFileIsRefusedUnreadWithLittleMemory) {
  ASSERT_EQ(Turn(axis_, "", kFirstTurn), 0) << axis_.Stderr();
  const fs::path big = allied_.Dir() / "ostrel-1-AXIS.turn";
  {
    std::ofstream out(big, std::ios::binary);
    out << Read(In(axis_, "ostrel-1-AXIS.turn"));
    const std::string line(1 << 20, 'a');
    for (int i = 0; i < 99; ++i) out << line;
  }
  long peakKb = 0;
  Write(allied_.Dir() / "empty.txt", "");
  const int status = Shell(allied_.Dir(),
                           "'" OSTREL_BINARY "' --script empty.txt --dir game --pbem '" +
                               big.string() + "' 2>stderr.txt",
                           &peakKb);
  EXPECT_EQ(status, 1);
  EXPECT_NE(allied_.Stderr().find("is longer than 1 MB"), std::string::npos) << allied_.Stderr();
  EXPECT_LT(allied_.Stderr().size(), 400u);
  EXPECT_LT(peakKb, 64 * 1024) << "peak " << peakKb << " KB";  // not the file's 99 MB
  std::cout << "peak memory refusing a 99 MB turn file: " << peakKb << " KB\n";
}

TEST_F(PlayByEmail, TheReplayWritesNothingOfTheReceiver) {
  // ALLIED keeps a saved game of its own; AXIS saves (F7) and takes a
  // snapshot (F8) during its turn.
  const std::string credits = "key Enter\nwait 0.3\n";
  const std::string save = credits + "key F7\nwait 0.3\nkey Enter\nwait 4\nkey F8\nwait 4\n" +
                           std::string(kFirstTurn).substr(credits.size());
  ASSERT_EQ(Turn(axis_, "", save.c_str()), 0) << axis_.Stderr();
  ASSERT_TRUE(fs::exists(In(axis_, "ostrel/ostrel.sav")));
  ASSERT_TRUE(fs::exists(In(axis_, "Snapshot.bmp")));
  ASSERT_EQ(Turn(allied_, "", save.c_str()), 0) << allied_.Stderr();
  fs::remove(In(allied_, "ostrel-1-AXIS.turn"));
  const std::string savedBefore = Read(In(allied_, "ostrel/ostrel.sav"));
  fs::remove(In(allied_, "Snapshot.bmp"));
  ASSERT_EQ(Turn(allied_, In(axis_, "ostrel-1-AXIS.turn"), kLaterTurn), 0) << allied_.Stderr();
  EXPECT_EQ(Read(In(allied_, "ostrel/ostrel.sav")), savedBefore);
  EXPECT_FALSE(fs::exists(In(allied_, "Snapshot.bmp")));
}

TEST_F(PlayByEmail, ATornFileOfTheTurnCountsAsNone) {
  ASSERT_EQ(Turn(axis_, "", kFirstTurn), 0) << axis_.Stderr();
  // What a kill in the middle of an older program's write left.
  Write(In(allied_, "ostrel-2-ALLIED.turn"), "ostrel turn file\nformat 2\nrul");
  ASSERT_EQ(Turn(allied_, In(axis_, "ostrel-1-AXIS.turn"), kLaterTurn), 0) << allied_.Stderr();
  TurnFile reply;
  std::string fault;
  EXPECT_TRUE(DecodeTurnFile(Read(In(allied_, "ostrel-2-ALLIED.turn")), &reply, &fault)) << fault;
}

// The installed game: the program in PREFIX/bin, the scenario in
// PREFIX/share/ostrel, started from a mail folder with turn files in it.
class InstalledPlayByEmail : public PlayByEmail {
 protected:
  void SetUp() override {
    PlayByEmail::SetUp();
    for (const auto* run : {&axis_, &allied_}) {
      const fs::path prefix = run->Dir() / "prefix";
      fs::create_directories(prefix / "bin");
      fs::create_directories(prefix / "share");
      fs::copy_file(OSTREL_BINARY, prefix / "bin" / "ostrel");
      fs::copy(run->GameDir() / "ostrel", prefix / "share" / "ostrel", fs::copy_options::recursive);
      fs::create_directories(run->Dir() / "mail");
    }
  }
  static int Play(const test::GameRun& run, const std::string& from, const char* script,
                  const std::string& dataHome = "") {
    Write(run.Dir() / "script.txt", script);
    const std::string data = dataHome.empty() ? (run.Dir() / "data").string() : dataHome;
    return Shell(run.Dir() / "mail", "env XDG_DATA_HOME='" + data + "' '" +
                                         (run.Dir() / "prefix/bin/ostrel").string() +
                                         "' --script ../script.txt --log ../log.txt --seed 77 --pbem " +
                                         from + " >../stdout.txt 2>../stderr.txt");
  }
  static fs::path Data(const test::GameRun& run, const std::string& name) {
    return run.Dir() / "data" / "ostrel" / name;
  }
};

TEST_F(InstalledPlayByEmail, ThreeTurnsFromAnotherFolderWithAPlantedFile) {
  ASSERT_EQ(Play(axis_, "", kFirstTurn), 0) << axis_.Stderr();
  ASSERT_TRUE(fs::exists(Data(axis_, "ostrel-1-AXIS.turn")));
  // A turn file of another game in the folder AXIS starts from is no anchor.
  test::GameRun other("pbem-planted");
  ASSERT_EQ(other.Run(kFirstTurn, "--seed 78 --pbem"), 0) << other.Stderr();
  fs::copy_file(In(other, "ostrel-1-AXIS.turn"), axis_.Dir() / "mail" / "ostrel-1-AXIS.turn");

  fs::copy_file(Data(axis_, "ostrel-1-AXIS.turn"), allied_.Dir() / "mail" / "ostrel-1-AXIS.turn");
  ASSERT_EQ(Play(allied_, "ostrel-1-AXIS.turn", kLaterTurn), 0) << allied_.Stderr();
  ASSERT_TRUE(fs::exists(Data(allied_, "ostrel-2-ALLIED.turn")));

  // ALLIED's reply to the other game is refused, ALLIED's own is played.
  test::GameRun otherAllied("pbem-planted-allied");
  ASSERT_EQ(Turn(otherAllied, In(other, "ostrel-1-AXIS.turn").string(), kLaterTurn), 0);
  fs::copy_file(In(otherAllied, "ostrel-2-ALLIED.turn"), axis_.Dir() / "mail" / "stray.turn");
  EXPECT_EQ(Play(axis_, "stray.turn", kLaterTurn), 1);
  EXPECT_NE(axis_.Stderr().find("does not follow ostrel-1-AXIS.turn"), std::string::npos)
      << axis_.Stderr();
  fs::copy_file(Data(allied_, "ostrel-2-ALLIED.turn"), axis_.Dir() / "mail" / "ostrel-2-ALLIED.turn");
  ASSERT_EQ(Play(axis_, "ostrel-2-ALLIED.turn", kLaterTurn), 0) << axis_.Stderr();
  EXPECT_TRUE(fs::exists(Data(axis_, "ostrel-2-AXIS.turn")));
  EXPECT_FALSE(fs::exists(axis_.Dir() / "mail" / "ostrel-2-AXIS.turn"));
}

TEST_F(InstalledPlayByEmail, AFolderThatCannotBeWrittenIsFoundAtTheStart) {
  Write(axis_.Dir() / "not-a-folder", "");
  EXPECT_EQ(Play(axis_, "", kFirstTurn, (axis_.Dir() / "not-a-folder").string()), 1);
  EXPECT_NE(axis_.Stderr().find("cannot be written"), std::string::npos) << axis_.Stderr();
  EXPECT_NE(axis_.Stderr().find("nothing was changed"), std::string::npos) << axis_.Stderr();
  EXPECT_FALSE(fs::exists(axis_.Dir() / "log.txt") && !Read(axis_.Dir() / "log.txt").empty());
}

}  // namespace
}  // namespace ostrel
