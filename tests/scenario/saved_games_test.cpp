/*
 * Checks the saved game file from both ends: what SaveGame writes, and what LoadGame accepts,
 * restores or refuses. A game in mid-turn is saved into a temporary folder or encoded in memory,
 * its bytes are inspected or spoiled, and the result is loaded into a game that differs from it.
 * The file is a row of 128-byte records: a header, one record per unit, then the Allied control
 * hexes. Whatever the file leaves out, such as the other hexes' control and the attack targets,
 * has to be worked out again on loading. A refused or cancelled load must leave the running game
 * as it was.
 */
#include "scenario/saved_game_format.h"
#include "scenario/saved_games.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/scripted_player.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using Scripted = ostrel::test::ScriptedPlayer;

// A file that can't be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// Words are 16 bits, signed, with the low byte first. Word 8 of record 2 lies at 2 x 128 + 16 =
// 272; the bytes 7 and 4 there read as 4 x 256 + 7 = 1031.
int Word(const std::vector<uint8_t>& f, int record, int word) {
  const size_t at = static_cast<size_t>(record) * 128 + static_cast<size_t>(word) * 2;
  return static_cast<int16_t>(f[at] | (f[at + 1] << 8));
}
// The value is cut to 16 bits, so -1 becomes two bytes of 0xFF and reads back as -1. A packed hex
// such as 200 x 256 + 1 also fits, though Word would return it as a negative number.
void SetWord(std::vector<uint8_t>& f, int record, int word, int value) {
  const size_t at = static_cast<size_t>(record) * 128 + static_cast<size_t>(word) * 2;
  f[at] = static_cast<uint8_t>(value & 0xFF);
  f[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Everything a saved game holds or replaces.
struct Snapshot {
  // The whole table is kept, including slots beyond UnitCount, so a unit left behind by the
  // previous game shows up as a difference.
  std::array<UnitRecord, kMaxUnits + 1> units;
  std::array<std::array<int16_t, 3>, kMaxUnits + 1> orders;
  Layer control;
  // Compared by position. A new value in the state is only covered by the refusal tests once it is
  // added to this list.
  std::vector<int16_t> scalars;
  // Menu labels are not in the file. They are kept here to notice a load that touches them.
  std::array<std::array<std::string, kMenuSlots>, kMenuSlots> labels;
  Snapshot(const Game& g, const ScreenState& v)
      : units(g.Units), orders(g.AttackOrders), control(g.ControlMap),
        scalars{g.Turn, g.Phase, g.ActionIndex, g.SideToMove, v.ShowCenterDots,
                v.ShowHexsides, v.ShowHexNumbers, v.ShowMinimap, g.AlliedSupply,
                g.UnitCount, g.Hotseat, g.SelectedUnit},
        labels(v.MenuLabels) {}
  bool operator==(const Snapshot&) const = default;
};

class SavedGames : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep the folders of tests running at the same time
    // apart.
    dir_ = fs::temp_directory_path() /
           ("ostrel_sav_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run may have left under the same name, since several tests depend on
    // the file being absent at first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A game in the middle of turn 3 on a 30 x 20 map.
  Game MidGame() {
    Game g = test::MakeGame(30, 20);
    g.TerrainMap(0, 0) = kOcean;
    g.ControlMap.Fill(-1);
    // Ocean belongs to no side. The file lists Allied hexes only, so loading must give 0 back to
    // this hex and -1 to the unlisted land.
    g.ControlMap(0, 0) = 0;
    // The saved game takes its path from this base: "island" becomes "island.sav" in the test's
    // folder.
    g.ScenarioBase = (dir_ / "island").string();
    g.Turn = 3;
    g.Phase = 2;
    g.ActionIndex = 2;
    g.SideToMove = kAllied;
    g.AlliedSupply = 12;
    g.Hotseat = -1;
    g.UnitCount = 3;
    for (int n = 1; n <= 3; ++n) {
      UnitRecord& u = g.Units[n];
      u.SizeCode = 2;
      u.Designation = {'1', static_cast<char>('0' + n), ' '};
      u.Division = {' ', '1', 'A'};
      u.Nationality = n == 1 ? kGerman : kAmerican;
      u.UnitType = static_cast<int16_t>(n);
      u.Column = static_cast<int16_t>(4 + n);
      u.Row = 6;
      u.Strength = 5;
      u.InitialStrength = 7;
      // Two bytes in one word: the allowance 5 in the low byte and the saved moves 3 in the high
      // one.
      u.MovePack = 0x0305;
      u.MovesLeft = 2;
      // Packed as column x 256 + row, and set to row 5 while the unit stands in row 6, so the two
      // positions can't be confused.
      u.StartHex = static_cast<int16_t>(u.Column * 256 + 5);
      u.AttackState = static_cast<int16_t>(n);
      u.Posture = 1;
      u.UndoFlag = 'Y';
    }
    g.Units[3].ArrivalTurn = 7;
    // Column 0 and row 0 mean that the unit is not on the map; this one waits for turn 7.
    g.Units[3].Column = 0;
    g.Units[3].Row = 0;
    // Unit 2 stands on the map and has an arrival turn as well, so that both halves of its word 8
    // are filled.
    g.Units[2].ArrivalTurn = 7;
    g.AttackOrders[2] = {0, 607, 4};  // unit at (6, 6) attacks down
    // These three hexes are set in another order than the file lists them, so the order in the
    // file has to come from the walk over the map.
    g.ControlMap(3, 1) = 1;
    g.ControlMap(29, 19) = 1;
    g.ControlMap(2, 1) = 1;
    return g;
  }
  // Its screen: the centre dots on, the minimap off.
  static ScreenState MidScreen() {
    ScreenState v;
    v.ShowCenterDots = -1;
    v.ShowMinimap = 0;
    return v;
  }
  // The path used unless a test sets a write folder or puts a file of another spelling there.
  fs::path SavFile() const { return dir_ / "island.sav"; }
  // A load into the mid game (with a control hex of its own) that must
  // change nothing: the one message it shows ("" when not one).
  std::string RefusedLoad(const std::string& label = "") {
    Game g = MidGame();
    ScreenState gV = MidScreen();
    // The saved file does not list this hex. If a refused load had already reset the control map,
    // the comparison would show it.
    g.ControlMap(8, 8) = 1;
    const Snapshot before(g, gV);
    Scripted p;
    LoadGame(g, gV, p);
    EXPECT_TRUE(Snapshot(g, gV) == before) << label;
    EXPECT_EQ(p.messages.size(), 1u) << label;
    return p.messages.size() == 1 ? p.messages[0] : "";
  }

  fs::path dir_;
};

TEST_F(SavedGames, OpeningPhaseAsksAndCancelWritesNothing) {
  Game g = MidGame();
  ScreenState gV = MidScreen();
  // Turn 1 in phase 2 is early enough for the question; the same phase in turn 5 is saved without
  // one.
  g.Turn = 1;
  g.Phase = 2;
  Scripted p;
  p.dialogAnswers = {2};
  SaveGame(g, gV, p);
  EXPECT_FALSE(fs::exists(SavFile()));
  ASSERT_EQ(p.log.size(), 1u);
  EXPECT_EQ(p.log[0], "dialog:  Save Game as ostrel.sav? || => 2 CANCEL");
  p.dialogAnswers = {1};
  SaveGame(g, gV, p);
  EXPECT_TRUE(fs::exists(SavFile()));
  // Only one message after two calls: the cancelled save said nothing.
  EXPECT_EQ(p.messages, std::vector<std::string>{"Game saved as Ostrel.sav"});
}

TEST_F(SavedGames, NoQuestionInCombatOrLater) {
  for (auto [turn, phase] : {std::pair{1, 3}, {1, 4}, {2, 1}, {5, 2}}) {
    Game g = MidGame();
    ScreenState gV = MidScreen();
    g.Turn = static_cast<int16_t>(turn);
    g.Phase = static_cast<int16_t>(phase);
    Scripted p;
    SaveGame(g, gV, p);
    // The whole log is compared, so a dialog before the message would fail here.
    EXPECT_EQ(p.log, std::vector<std::string>{"message: Game saved as Ostrel.sav"});
    EXPECT_EQ(Word(ReadBytes(SavFile()), 0, 1), turn);
  }
}

TEST_F(SavedGames, RecordLayoutByteForByte) {
  Game g = MidGame();
  ScreenState gV = MidScreen();
  Scripted p;
  SaveGame(g, gV, p);
  const auto f = ReadBytes(SavFile());
  ASSERT_EQ(f.size(), 5u * 128);  // header, 3 units, one control record
  // In order: the mark -1, turn, phase, action, side to move, the four display switches, Allied
  // supply, unit count and the two-player switch. The selected unit is not among them.
  const int header[] = {-1, 3, 2, 2, 0, -1, 0, 0, 0, 12, 3, -1, 0, 0, 0, 0};
  for (int w = 0; w < 16; ++w) EXPECT_EQ(Word(f, 0, w), header[w]) << "word " << w;
  for (int n = 1; n <= 3; ++n) {
    auto expected = g.Units[n].ToBytes();
    // Word 8 of a unit record does double duty: the attack direction goes into the high byte and
    // the arrival turn into the low one. The rest of the record is what ToBytes gives.
    const int word8 = g.AttackOrders[n][2] * 256 + g.Units[n].ArrivalTurn;
    expected[16] = static_cast<uint8_t>(word8 & 0xFF);
    expected[17] = static_cast<uint8_t>(word8 >> 8);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), f.begin() + n * 128)) << n;
  }
  EXPECT_EQ(Word(f, 2, 8), 1031);  // direction 4, arrival turn 7
  EXPECT_EQ(Word(f, 3, 8), 7);
  EXPECT_EQ(g.Units[2].ArrivalTurn, 7);  // the table in memory is unchanged
  // Rows first, then columns: (2, 1), (3, 1), (29, 19).
  EXPECT_EQ(Word(f, 4, 0), -1);
  EXPECT_EQ(Word(f, 4, 1), 2 * 256 + 1);
  EXPECT_EQ(Word(f, 4, 2), 3 * 256 + 1);
  EXPECT_EQ(Word(f, 4, 3), 29 * 256 + 19);
  for (int w = 4; w < 16; ++w) EXPECT_EQ(Word(f, 4, w), 0);
  // Each record uses its first 32 bytes; the other 96 must be written as zeros.
  for (int r = 0; r < 5; ++r)
    for (int b = 32; b < 128; ++b) ASSERT_EQ(f[r * 128 + b], 0) << r << " " << b;
}

TEST_F(SavedGames, ControlRecordCounts) {
  struct Case {
    int allied;
    // A control record holds the mark -1 and up to 15 hexes. The list ends with a record that is
    // not full, so 15 hexes need a second, empty one and 30 need a third: hexes / 15 + 1.
    size_t records;
  } cases[] = {{0, 1}, {14, 1}, {15, 2}, {16, 2}, {30, 3}};
  for (const Case& c : cases) {
    Game g = MidGame();
    ScreenState gV = MidScreen();
    g.ControlMap.Fill(-1);
    // Starting in row 5 keeps each packed hex different from 0, which stands for an unused word.
    for (int i = 0; i < c.allied; ++i) g.ControlMap(i % 30, 5 + i / 30) = 1;
    const auto f = EncodeSavedGame(g, gV);
    ASSERT_EQ(f.size(), (4 + c.records) * 128) << c.allied;
    // Records 0 to 3 are the header and the three units, so the last control record has the index
    // 3 + records.
    const int last = static_cast<int>(3 + c.records);
    EXPECT_EQ(Word(f, last, 0), -1);
    const int inLast = c.allied % 15;
    for (int w = 1; w <= 15; ++w)
      EXPECT_EQ(Word(f, last, w) != 0, w <= inLast) << c.allied << " word " << w;
  }
}

TEST_F(SavedGames, TwoSavesGiveIdenticalFiles) {
  Game g = MidGame();
  ScreenState gV = MidScreen();
  Scripted p;
  SaveGame(g, gV, p);
  const auto first = ReadBytes(SavFile());
  SaveGame(g, gV, p);
  EXPECT_EQ(ReadBytes(SavFile()), first);
  // The temporary file has to be gone after a successful save.
  EXPECT_FALSE(fs::exists(dir_ / "island.sav.tmp"));
}

// The saved game is matched without regard to case like the scenario files:
// a file written elsewhere as ISLAND.SAV is loaded, and a save replaces it
// instead of putting a second file beside it.
TEST_F(SavedGames, FileNameMatchedWithoutRegardToCase) {
  const Game saved = MidGame();
  const ScreenState savedV = MidScreen();
  const fs::path upper = dir_ / "ISLAND.SAV";
  WriteBytes(upper, EncodeSavedGame(saved, savedV));
  Game other = MidGame();
  ScreenState otherV = MidScreen();
  // Any turn other than the saved 3 will do; it makes the load visible.
  other.Turn = 9;
  Scripted p;
  LoadGame(other, otherV, p);
  EXPECT_TRUE(p.messages.empty());
  EXPECT_EQ(other.Turn, 3);

  other.Turn = 5;
  SaveGame(other, otherV, p);
  // The save has to find and replace the existing file; a second one under the usual spelling
  // would leave two candidates for the next load.
  EXPECT_FALSE(fs::exists(SavFile()));
  EXPECT_EQ(ReadBytes(upper), EncodeSavedGame(other, otherV));
}

// An installed game saves into the player's folder, made at the first save,
// says where, and loads from there; nothing lands beside the scenario.
TEST_F(SavedGames, InThePlayersFolderWhenTheGameWritesThere) {
  Game saved = MidGame();
  ScreenState savedV = MidScreen();
  const fs::path user = dir_ / "player" / "ostrel";
  saved.Places.WriteDir = user.string();
  Scripted p;
  SaveGame(saved, savedV, p);
  // With a write folder set, the message gives the full path in place of the fixed name. The file
  // keeps the scenario's base name.
  EXPECT_EQ(p.messages, std::vector<std::string>{"Game saved as " + (user / "island.sav").string()});
  EXPECT_EQ(ReadBytes(user / "island.sav"), EncodeSavedGame(saved, savedV));
  EXPECT_FALSE(fs::exists(SavFile()));

  Game other = MidGame();

  ScreenState otherV = MidScreen();
  other.Places.WriteDir = user.string();
  other.Turn = 9;
  Scripted q;
  LoadGame(other, otherV, q);
  EXPECT_TRUE(q.messages.empty());
  EXPECT_EQ(other.Turn, 3);
}

TEST_F(SavedGames, RoundTripIntoAnotherGame) {
  Game saved = MidGame();
  ScreenState savedV = MidScreen();
  Scripted p;
  SaveGame(saved, savedV, p);

  Game other = MidGame();  // a different game running on the same map
  ScreenState otherV = MidScreen();
  other.Turn = 9;
  other.Phase = 4;
  other.SideToMove = kAxis;
  otherV.ShowMinimap = -1;
  // The running game has more units than the file. Units 4 and 5 must not survive the load, which
  // the last check confirms for unit 4.
  other.UnitCount = 5;
  other.Units[4].Nationality = kBritish;
  other.Units[4].Column = 9;
  other.Units[4].Row = 9;
  other.Units[1].Strength = 1;
  // The file stores only the direction of an attack. From (6, 6) and direction 4 the load must
  // rebuild the target 607, column 6 and row 7.
  other.AttackOrders[2] = {0, 0, 0};
  // An order that the file does not contain; loading has to clear it.
  other.AttackOrders[1] = {0, 506, 1};
  other.ControlMap.Fill(1);
  other.ControlMap(0, 0) = 0;
  other.SelectedUnit = 2;
  Scripted q;
  LoadGame(other, otherV, q);
  EXPECT_TRUE(q.messages.empty());
  // The selection is not saved, and a load ends with no unit selected although the running game
  // had unit 2.
  saved.SelectedUnit = 0;
  EXPECT_EQ(Snapshot(other, otherV).units, Snapshot(saved, savedV).units);
  EXPECT_EQ(other.AttackOrders, saved.AttackOrders);  // target (6, 7) below the unit
  EXPECT_EQ(other.ControlMap, saved.ControlMap);      // every other land hex AXIS again
  EXPECT_EQ(Snapshot(other, otherV).scalars, Snapshot(saved, savedV).scalars);
  EXPECT_EQ(other.Units[4], UnitRecord{});
}

// Loading only fills the state: the menus and the derived layers are the
// caller's (the LOAD command).
TEST_F(SavedGames, LoadingLeavesTheMenusAndTheDerivedLayers) {
  Game saved = MidGame();
  ScreenState savedV = MidScreen();
  Scripted p;
  SaveGame(saved, savedV, p);
  Game other = MidGame();
  ScreenState otherV = MidScreen();
  otherV.ShowCenterDots = 0;
  // A value that a rebuild of the stacks would overwrite. It must still be there after loading, so
  // the caller has to rebuild the derived layers.
  other.StackMap.Fill(5);
  otherV.MenuLabels[1][3] = "untouched";
  ASSERT_TRUE(LoadGame(other, otherV, p));
  EXPECT_EQ(otherV.ShowCenterDots, -1);
  EXPECT_EQ(otherV.MenuLabels[1][3], "untouched");
  EXPECT_EQ(other.StackMap(5, 6), 5);
  p.dialogAnswers = {2};
  // The result tells the caller whether the state was replaced, and with it whether that
  // rebuilding is due.
  EXPECT_FALSE(LoadGame(other, otherV, p));  // CANCEL
}

TEST_F(SavedGames, DisplaySwitchesFromTheMapFileLoadAsSaved) {
  Game saved = MidGame();
  ScreenState savedV = MidScreen();
  savedV.ShowHexNumbers = 1;  // a map data file may hold 1: the numbers stay off
  // The display switches take any value, unlike the two-player switch in word 11, where a value
  // other than -1 and 0 is refused.
  savedV.ShowHexsides = 7;
  Scripted p;
  SaveGame(saved, savedV, p);
  Game other = MidGame();
  ScreenState otherV = MidScreen();
  LoadGame(other, otherV, p);
  EXPECT_EQ(otherV.ShowHexNumbers, 1);
  EXPECT_EQ(otherV.ShowHexsides, 7);
  EXPECT_EQ(other.Turn, saved.Turn);
}

TEST_F(SavedGames, LoadsAFileWrittenByHand) {
  // Four records: the header, two units and one control record that is not full and so ends the
  // list.
  std::vector<uint8_t> f(4 * 128, 0);
  const int header[] = {-1, 6, 3, 1, 1, 0, -1, -1, 0, -1, 2, 0};  // supply can run negative
  for (int w = 0; w < 12; ++w) SetWord(f, 0, w, header[w]);
  // Unit 1: German TANK at (10, 4), attack direction 2 (NE), arrival 0.
  const int unit1[] = {3, 0, 0, 0, 1, 4, 10, 4, 2 * 256, 8, 0x0406, 3, 10 * 256 + 4, 2, 0};
  for (int w = 0; w < 15; ++w) SetWord(f, 1, w, unit1[w]);
  // The text goes in after the numbers, because words 1 and 2 cover these bytes and the loop above
  // fills them with zeros.
  f[128 + 2] = 'G';
  f[128 + 3] = 'D';
  f[128 + 4] = ' ';
  f[128 + 30] = 'N';
  // The last byte of the 32 is the initial strength, here 9 against a current strength of 8.
  f[128 + 31] = 9;
  // Unit 2: British INF waiting for turn 8.
  SetWord(f, 2, 4, 4);
  SetWord(f, 2, 5, 1);
  SetWord(f, 2, 8, 8);
  SetWord(f, 2, 9, 6);
  SetWord(f, 2, 14, 3);
  f[2 * 128 + 31] = 6;
  SetWord(f, 3, 0, -1);
  SetWord(f, 3, 1, 7 * 256 + 12);
  SetWord(f, 3, 2, 200 * 256 + 1);  // outside the map: ignored
  WriteBytes(SavFile(), f);

  Game g = MidGame();

  ScreenState gV = MidScreen();
  // The listed hex is a town, so the load must accept control on land that is not Clear.
  g.TerrainMap(7, 12) = kTown;  // the file's ALLIED hex
  Scripted p;
  LoadGame(g, gV, p);
  EXPECT_EQ(g.Turn, 6);
  EXPECT_EQ(g.Phase, 3);
  EXPECT_EQ(g.SideToMove, kAxis);
  EXPECT_EQ(gV.ShowHexsides, -1);
  EXPECT_EQ(gV.ShowHexNumbers, -1);
  EXPECT_EQ(gV.ShowMinimap, 0);
  EXPECT_EQ(g.AlliedSupply, -1);
  EXPECT_EQ(g.UnitCount, 2);
  const UnitRecord& u = g.Units[1];
  EXPECT_EQ(u.DesignationText(), "GD ");
  EXPECT_EQ(u.UnitType, kTank);
  EXPECT_EQ(u.ArrivalTurn, 0);
  EXPECT_EQ(u.Strength, 8);
  // 0x0406 split into its two bytes: allowance 6, saved moves 4.
  EXPECT_EQ(u.Allowance(), 6);
  EXPECT_EQ(u.SavedMoves(), 4);
  EXPECT_EQ(u.UndoFlag, 'N');
  EXPECT_EQ(u.InitialStrength, 9);
  // Rebuilt from direction 2 and the unit's hex (10, 4): the target is (11, 3), stored as column x
  // 100 + row = 1103.
  EXPECT_EQ(g.AttackOrders[1][1], 11 * 100 + 3);  // NE of an even column: one row up
  EXPECT_EQ(g.AttackOrders[1][2], 2);
  EXPECT_EQ(g.Units[2].ArrivalTurn, 8);
  EXPECT_EQ(g.Units[2].Posture, 3);
  EXPECT_EQ(g.ControlMap(7, 12), 1);
  // Allied in the running game and missing from the file, so it falls to the Axis.
  EXPECT_EQ(g.ControlMap(3, 1), -1);
  EXPECT_EQ(g.ControlMap(0, 0), 0);
}

TEST_F(SavedGames, DamagedFilesAreRefusedAndChangeNothing) {
  Game source = MidGame();
  ScreenState sourceV = MidScreen();
  const auto good = EncodeSavedGame(source, sourceV);
  // Each case spoils one thing in a file that is otherwise good, so the fault named must be the
  // one introduced. The good file has 5 records, 640 bytes. Column 30 is the first one beyond the
  // 30-column map, and three units need 4 x 128 = 512 bytes, more than the 424 of the short case.
  // In the target case row 0 passes as a position, but direction 1 points up from it and leaves
  // the map.
  struct Case {
    std::string name;
    std::function<void(std::vector<uint8_t>&)> spoil;
    std::string fault;
  } cases[] = {
      {"empty", [](auto& f) { f.clear(); }, "too short for the header"},
      {"short", [](auto& f) { f.resize(3 * 128 + 40); }, "too short for its 3 units"},
      {"count 0", [](auto& f) { SetWord(f, 0, 10, 0); }, "unit count 0 outside 1..100"},
      {"count 101", [](auto& f) { SetWord(f, 0, 10, 101); }, "unit count 101 outside 1..100"},
      {"phase", [](auto& f) { SetWord(f, 0, 2, 7); }, "phase 7 out of range"},
      {"side", [](auto& f) { SetWord(f, 0, 4, 2); }, "side to move out of range"},
      {"switch", [](auto& f) { SetWord(f, 0, 11, 5); }, "neither -1 nor 0"},
      {"posture", [](auto& f) { SetWord(f, 2, 14, 4); }, "unit 2 posture out of range"},
      {"nationality", [](auto& f) { SetWord(f, 1, 4, 9); }, "unit 1 nationality out of range"},
      {"column", [](auto& f) { SetWord(f, 3, 6, 30); }, "unit 3 placed outside the map"},
      {"row", [](auto& f) { SetWord(f, 1, 7, -1); }, "unit 1 placed outside the map"},
      {"direction", [](auto& f) { SetWord(f, 1, 8, 7 * 256); }, "unit 1 attack direction out of range"},
      {"target", [](auto& f) { SetWord(f, 1, 7, 0); SetWord(f, 1, 8, 256); },
       "unit 1 attacks a hex outside the map"},
      {"tail", [](auto& f) { f.resize(f.size() + 10); }, "ends inside a control record"},
      {"a byte short", [](auto& f) { f.pop_back(); }, "ends inside a control record"},
      {"no control record", [](auto& f) { f.resize(4 * 128); }, "its last control record is missing"},
  };
  for (const Case& c : cases) {
    auto bytes = good;
    c.spoil(bytes);
    WriteBytes(SavFile(), bytes);
    const std::string message = RefusedLoad(c.name);
    // The message must name the file as well as the fault, so the player knows which one was
    // refused.
    EXPECT_EQ(message.rfind("Game not loaded: ", 0), 0u) << message;
    EXPECT_NE(message.find(SavFile().string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << c.name << ": " << message;
  }
  fs::remove(SavFile());
  const std::string missing = RefusedLoad();
  EXPECT_NE(missing.find("can not open " + SavFile().string()), std::string::npos) << missing;
  // CANCEL reads nothing.
  Game g = MidGame();
  ScreenState gV = MidScreen();
  Scripted p;
  p.dialogAnswers = {2};
  LoadGame(g, gV, p);
  // The file has been removed above, so an attempt to read it would have put an error message
  // after this dialog.
  EXPECT_EQ(p.log.back(),
            "dialog:   Load Saved Game ?  |     Ostrel.sav      | => 2 CANCEL");
}

TEST_F(SavedGames, AFileCutAtARecordBoundaryIsRefused) {
  Game source = MidGame();
  ScreenState sourceV = MidScreen();
  // With the three hexes of the mid-turn game this makes 23, so the first control record is full
  // with 15 and the second holds the remaining 8.
  for (int c = 0; c < 20; ++c) source.ControlMap(c, 3) = 1;  // a full record and one of 5
  auto bytes = EncodeSavedGame(source, sourceV);
  ASSERT_EQ(bytes.size(), (1 + 3 + 2) * 128u);
  // What remains ends exactly at a record boundary, so the length alone looks right. The full last
  // record gives the cut away, since a complete list ends with one that is not full.
  bytes.resize(bytes.size() - 128);
  WriteBytes(SavFile(), bytes);
  EXPECT_EQ(RefusedLoad(), "Game not loaded: " + SavFile().string() +
                               " is cut short: its last control record is missing");
}

TEST_F(SavedGames, InterruptedOrFailedSaveKeepsTheOldFile) {
  Game g = MidGame();
  ScreenState gV = MidScreen();
  Scripted p;
  SaveGame(g, gV, p);
  const auto old = ReadBytes(SavFile());
  // Makes the new contents differ from the old ones; otherwise a replaced file would look like a
  // kept one.
  g.Turn = 4;
  std::string error;
  // The callback runs before the old file is replaced. Throwing from it stands for a stop at the
  // worst moment, when the new contents have not yet taken the old file's place.
  EXPECT_THROW(WriteFileReplacing(SavFile().string(), EncodeSavedGame(g, gV), &error,
                                  [] { throw std::runtime_error("power cut"); }),
               std::runtime_error);
  EXPECT_EQ(ReadBytes(SavFile()), old);
  // The temporary file cannot be created: the save says so.
  fs::remove(dir_ / "island.sav.tmp");
  // A directory under the temporary name makes creating that file fail. A leftover file of that
  // name is removed first, as it would block the directory.
  fs::create_directory(dir_ / "island.sav.tmp");
  Scripted q;
  SaveGame(g, gV, q);
  ASSERT_EQ(q.messages.size(), 1u);
  EXPECT_EQ(q.messages[0].rfind("Game not saved: can not create ", 0), 0u) << q.messages[0];
  EXPECT_EQ(ReadBytes(SavFile()), old);
}

}  // namespace
}  // namespace ostrel
