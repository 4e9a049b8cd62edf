// The bundled scenario, as the build places it: it loads, its rule hexes
// stand on the terrain their roles need, its order of battle is legal and
// its tables and colours make sense.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "scenario/scenario_crt.h"
#include "scenario/scenario_map.h"
#include "scenario/scenario_units.h"
#include "base/hex_steps.h"
#include "platform/gif_decode.h"
#include "platform/indexed_picture.h"
#include "support/kit_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

// Column first, then row, both as indexes into the map layers.
struct HexRC {
  int c, r;
};

// The scenario is loaded once for the whole suite and shared through static members. The tests
// read it through the const accessors G() and V(), so their order does not matter.
class BundledScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    kit_ = new test::TestKit;
    game_ = new Game;
    screen_ = new ScreenState;
    game_->ScenarioBase = std::string(OSTREL_GAME_DIR) + "/ostrel/ostrel";
    test::ScriptedPlayer player;
    std::string error;
    // The && chain stops at the first reader that fails, so `error` holds that reader's message
    // and later readers do not run on a half-loaded game.
    loaded_ = LoadCrtFile(*game_, player, &error) && LoadMap(*game_, *screen_, kit_->kit, player, &error) &&
              LoadUnitList(*game_, kit_->kit, &error);
    error_ = error;
    // The player is local to this function, so its log is copied out for the test that expects no
    // messages.
    shown_ = player.log;
  }
  static void TearDownTestSuite() {
    delete game_;
    delete screen_;
    delete kit_;
  }
  // A failed load fails each test here with the reader's message, before a test body can look at
  // incomplete data.
  void SetUp() override { ASSERT_TRUE(loaded_) << error_; }

  const Game& G() const { return *game_; }
  const ScreenState& V() const { return *screen_; }
  int T(int c, int r) const { return G().TerrainMap(c, r); }
  bool OnMap(int c, int r) const { return G().TerrainMap.Inside(c, r); }
  // True when at least one neighbour is sea. A neighbour off the map counts as sea too, so a land
  // hex on the map's edge is coastal.
  bool Coastal(int c, int r) const {
    for (int d : kDirections) {
      int nc = 0, nr = 0;
      HexStep(d, c, r, nc, nr);
      if (!OnMap(nc, nr) || T(nc, nr) == kOcean) return true;
    }
    return false;
  }
  // The counterpart of Coastal for sea hexes. Here a neighbour off the map does not count, since
  // nothing is known to be land there.
  bool NextToLand(int c, int r) const {
    for (int d : kDirections) {
      int nc = 0, nr = 0;
      HexStep(d, c, r, nc, nr);
      if (OnMap(nc, nr) && T(nc, nr) != kOcean) return true;
    }
    return false;
  }

  static test::TestKit* kit_;
  static Game* game_;
  static ScreenState* screen_;
  static bool loaded_;
  static std::string error_;
  static std::vector<std::string> shown_;
};

test::TestKit* BundledScenario::kit_ = nullptr;
Game* BundledScenario::game_ = nullptr;
ScreenState* BundledScenario::screen_ = nullptr;
bool BundledScenario::loaded_ = false;
std::string BundledScenario::error_;
std::vector<std::string> BundledScenario::shown_;

TEST_F(BundledScenario, LoadsWithoutMessagesAndFitsTheView) {
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(shown_.empty()) << shown_.front();
  EXPECT_NE(G().GridOrientation, 0);
  EXPECT_EQ(G().HexColumnWidth, 48);
  EXPECT_EQ(G().HexRowHeight, 56);
  EXPECT_EQ(V().AHexValue, 8);
  EXPECT_GT(V().MaxScrollX, 0);
  EXPECT_GT(V().MaxScrollY, 0);
  // The scroll limit plus the view's size is the far edge of what can be shown. It must stay
  // within the 1600 x 1200 pixels that the four map pictures cover together.
  EXPECT_LE(V().MaxScrollX + 750, 1600);
  EXPECT_LE(V().MaxScrollY + 460, 1200);
}

TEST_F(BundledScenario, RuleHexesFitTheirRoles) {
  for (const HexRC& h : {HexRC{24, 3}, HexRC{8, 3}}) {
    EXPECT_EQ(T(h.c, h.r), kCity) << h.c << "," << h.r;
    EXPECT_TRUE(Coastal(h.c, h.r)) << h.c << "," << h.r;
  }
  const HexRC ports[] = {{8, 3}, {1, 3}, {7, 9}, {1, 6}, {10, 11}, {14, 12}, {22, 11}, {21, 9}, {20, 7}};
  for (const HexRC& p : ports) {
    EXPECT_TRUE(T(p.c, p.r) == kTown || T(p.c, p.r) == kCity) << p.c << "," << p.r;
    EXPECT_TRUE(Coastal(p.c, p.r)) << p.c << "," << p.r;
  }
  // The evacuation point beside the city (8, 3), and more at the
  // north-east tip near (24, 3).
  EXPECT_EQ(T(9, 2), kEvacuate);
  int nc = 0, nr = 0;
  // Direction 2 from (8, 3) leads to column 9, row 2, written as 9 * 100 + 2 = 902. This ties the
  // evacuation hex checked above to the city beside it.
  HexStep(2, 8, 3, nc, nr);
  EXPECT_EQ(nc * 100 + nr, 902);
  int tip = 0;
  for (int c = 0; c < G().MapColumns; ++c)
    for (int r = 0; r < G().MapRows; ++r)
      if (T(c, r) == kEvacuate) {
        EXPECT_TRUE(Coastal(c, r)) << c << "," << r;
        // Counts only the evacuation hexes in the north-east corner. The one at (9, 2) is left out
        // by its column.
        if (c >= 23 && r <= 4) ++tip;
      }
  EXPECT_GE(tip, 2);
  // Naval support and offensive fire on or next to the south coast.
  for (const HexRC& h : {HexRC{9, 11}, HexRC{10, 11}, HexRC{13, 12}, HexRC{14, 13}, HexRC{9, 10},
                         HexRC{11, 11}, HexRC{14, 12}, HexRC{15, 12}}) {
    // A listed hex may be sea or land. A sea hex must touch land and a land hex must touch the
    // sea, so both kinds lie on the shoreline.
    const bool coast = T(h.c, h.r) == kOcean ? NextToLand(h.c, h.r) : Coastal(h.c, h.r);
    EXPECT_TRUE(coast) << h.c << "," << h.r;
  }
  EXPECT_EQ(T(14, 13), kOcean);
}

TEST_F(BundledScenario, TerrainOfTheIsland) {
  // Operator [] starts a missing terrain at 0, so a kind that is absent from the map fails its
  // minimum below instead of needing a separate check.
  std::map<int, int> count;
  int southBeaches = 0, inlandAirports = 0;
  for (int c = 0; c < G().MapColumns; ++c)
    for (int r = 0; r < G().MapRows; ++r) {
      ++count[T(c, r)];
      if (T(c, r) == kBeach) {
        EXPECT_TRUE(Coastal(c, r)) << c << "," << r;
        if (r >= 9) ++southBeaches;
      }
      if (T(c, r) == kAirport && !Coastal(c, r)) ++inlandAirports;
      if (T(c, r) == kVolcano) {
        EXPECT_GE(c, 15);
      }
    }
  EXPECT_EQ(count[kVolcano], 1);
  EXPECT_GE(southBeaches, 10);
  EXPECT_GE(inlandAirports, 3);
  EXPECT_GE(count[kHill], 20);
  EXPECT_GE(count[kMountain], 10);
  EXPECT_GE(count[kTown], 10);
  // Roads and rivers are set on both sides of each hexside.
  int roads = 0, rivers = 0;
  for (int c = 0; c < G().MapColumns; ++c)
    for (int r = 0; r < G().MapRows; ++r)
      for (int d : kDirections) {
        int nc = 0, nr = 0;
        HexStep(d, c, r, nc, nr);
        // Gives the same hexside as seen from the neighbour. Opposite directions are a factor of 8
        // apart: 2 becomes 16, and 16 becomes 2 again.
        const int back = d < 8 ? d * 8 : d / 8;
        if (G().RoadMap(c, r) & d) {
          // Each road link is met twice, once from either end, so the minimum of 100 below means
          // 50 links. Rivers are counted the same way, 20 standing for 10 hexsides.
          ++roads;
          // Must be an ASSERT: it ends the test before the next lines read a layer outside the
          // map.
          ASSERT_TRUE(OnMap(nc, nr));
          EXPECT_TRUE(G().RoadMap(nc, nr) & back);
          EXPECT_NE(T(nc, nr), kOcean);
        }
        if (G().RiverMap(c, r) & d) {
          ++rivers;
          ASSERT_TRUE(OnMap(nc, nr));
          EXPECT_TRUE(G().RiverMap(nc, nr) & back);
        }
      }
  EXPECT_GE(roads, 100);
  EXPECT_GE(rivers, 20);
}

TEST_F(BundledScenario, OrderOfBattle) {
  // Bounds the count before the loop uses it as an index into Units. Units are numbered from 1, so
  // the loop runs up to and including UnitCount.
  ASSERT_GE(G().UnitCount, 40);
  ASSERT_LE(G().UnitCount, 100);
  std::map<int, std::pair<int, int>> stacks;  // hex -> units, side
  std::set<int> alliedNations;
  int axisOnMap = 0, axisPara = 0, axisBySea = 0, alliedLater = 0, contact = 0;
  for (int n = 1; n <= G().UnitCount; ++n) {
    const UnitRecord& u = G().Units[n];
    EXPECT_GE(u.SizeCode, 1);
    EXPECT_LE(u.SizeCode, 3);
    EXPECT_NE(u.Nationality, 0) << UnitName(G(), n);
    EXPECT_NE(u.UnitType, 0) << UnitName(G(), n);
    EXPECT_GT(u.Strength, 0);
    EXPECT_LE(u.Strength, 8);
    EXPECT_GT(u.Allowance(), 0);
    const int side = UnitSide(G(), n);
    if (u.OnMap()) {
      EXPECT_NE(T(u.Column, u.Row), kOcean) << UnitName(G(), n);
      EXPECT_EQ(u.ArrivalTurn, 0);
      // Binds references into the map entry, which starts as {0, 0} for a hex not met before. The
      // side is therefore compared only once a unit has been counted there, as a fresh 0 says
      // nothing about who holds the hex.
      auto& [units, s] = stacks[u.Column * 100 + u.Row];
      if (units > 0) {
        EXPECT_EQ(s, side) << "both sides in the hex of " << UnitName(G(), n);
      }
      ++units;
      s = side;
      if (side == kAxis) ++axisOnMap;
      else alliedNations.insert(u.Nationality);
    } else {
      // A unit that is not on the map must be a reinforcement, due from turn 2 to turn 16. Units
      // already on the map have arrival turn 0.
      EXPECT_GE(u.ArrivalTurn, 2) << UnitName(G(), n);
      EXPECT_LT(u.ArrivalTurn, 17) << UnitName(G(), n);
      if (side == kAxis) (u.UnitType == kPara ? axisPara : axisBySea)++;
      else ++alliedLater;
    }
  }
  // Three units in a hex is the stacking limit, the same one that the scenario builder enforces on
  // its sources.
  for (const auto& [hex, stack] : stacks) EXPECT_LE(stack.first, 3) << "hex " << hex;
  // The first wave is ashore next to the AXIS units that counter-attack.
  for (const auto& [hex, stack] : stacks) {
    if (stack.second != kAllied) continue;
    for (int d : kDirections) {
      int nc = 0, nr = 0;
      // Undoes the key made above: 902 gives column 9 and row 2.
      HexStep(d, hex / 100, hex % 100, nc, nr);
      const auto it = stacks.find(nc * 100 + nr);
      // The OnMap test is needed because a key made off the map can look like another hex: column
      // 9, row -1 gives 899, which reads as column 8, row 99. Pairs of hexes are counted, so one
      // AXIS hex next to two ALLIED hexes adds 2.
      if (OnMap(nc, nr) && it != stacks.end() && it->second.second == kAxis) ++contact;
    }
  }
  EXPECT_GE(axisOnMap, 20);
  // Set equality asks for all three nations and for no other among the units that start on the
  // map.
  EXPECT_EQ(alliedNations, (std::set<int>{kAmerican, kBritish, kCanadian}));
  EXPECT_GE(axisPara, 2);
  EXPECT_GE(axisBySea, 2);
  EXPECT_GE(alliedLater, 8);
  EXPECT_GE(contact, 8);
}

// How good a result is for the attacker.
double Worth(const std::string& cell) {
  // The weights only have to rank results against each other. A cell is the sum of its codes, so
  // "D4R2" is worth 5 + 2 = 7 and "NE  " is worth 0.
  static const std::map<std::string, double> kCodes = {
      {"AE", -4}, {"A2", -2}, {"A1", -1}, {"NE", 0}, {"R1", 1}, {"D1", 1.5},
      {"R2", 2},  {"D2", 3},  {"D4", 5}};
  double sum = 0;
  // Reads two characters at a time. An empty cell gives 0, and an odd last character is passed
  // over.
  for (size_t i = 0; i + 1 < cell.size(); i += 2) {
    const std::string code = cell.substr(i, 2);
    if (code == "  ") continue;
    const auto it = kCodes.find(code);
    EXPECT_NE(it, kCodes.end()) << "unknown code " << code;
    // An unknown code has already failed the test; it is skipped here so that the end iterator is
    // not read.
    if (it != kCodes.end()) sum += it->second;
  }
  return sum;
}

TEST_F(BundledScenario, CombatTableFavoursHighOddsAndLowRolls) {
  for (int col = 1; col <= 11; ++col)
    for (int roll = 1; roll <= 8; ++roll) {
      const double w = Worth(G().CrtTable[col][roll]);
      if (roll > 1) {
        // Within a column a higher roll may equal the one before it but not beat it. Across
        // columns, below, higher odds may not be worse at the same roll. Ties are allowed in both
        // directions.
        EXPECT_LE(w, Worth(G().CrtTable[col][roll - 1])) << col << "/" << roll;
      }
      if (col > 1) {
        EXPECT_GE(w, Worth(G().CrtTable[col - 1][roll])) << col << "/" << roll;
      }
    }
  // Labels are padded with blanks to four characters, hence the blank after 1-3.
  EXPECT_EQ(G().CrtTable[1][0], "1-3 ");
  EXPECT_EQ(G().CrtTable[11][0], "9-1 ");
  for (int row = 0; row < 5; ++row) {
    const std::string& losses = G().AttackerLossTable[row];
    ASSERT_EQ(losses.size(), 8u);
    for (int k = 0; k < 8; ++k) {
      EXPECT_TRUE(losses[k] >= '0' && losses[k] <= '9');
      if (k > 0) {
        // The digits are compared as characters, which orders them like numbers because '0' to '9'
        // are consecutive. Losses may not fall from left to right, nor from one row to the next.
        EXPECT_GE(losses[k], losses[k - 1]);
      }
      if (row > 0) {
        EXPECT_GE(losses[k], G().AttackerLossTable[row - 1][k]);
      }
    }
  }
}

TEST_F(BundledScenario, ArrowsAndColours) {
  for (int k = 1; k <= 6; ++k) {
    const Image& a = V().ArrowImages[k];
    ASSERT_EQ(a.w, 20);
    // Two opposite corners have colour 0 while the middle does not, which shows that the arrow was
    // cut from the right place and not from blank picture.
    EXPECT_EQ(a.At(0, 0), 0);
    EXPECT_EQ(a.At(19, 19), 0);
    EXPECT_NE(a.At(10, 10), 0) << k;
  }
  // The palette file and the pictures agree, apart from the game's own
  // entries that the readers set.
  IndexedPicture pic;
  std::string fault;
  ASSERT_TRUE(DecodeGifFile(G().ScenarioBase + "01.gif", &pic, &fault)) << fault;
  ASSERT_EQ(pic.colours.size(), 256u);
  for (int i = 0; i < 256; ++i)
    if (i != 207) {
      EXPECT_EQ(kit_->kit.PaletteEntry(i), pic.colours[size_t(i)]) << i;
    }
  // Text on panels: 0, 3 and 4 are read on one another.
  auto lum = [&](int i) {
    // Relative luminance as used for web contrast: each channel is scaled to 0..1, taken out of
    // the sRGB curve and weighted by how bright the eye finds it.
    const Rgb c = kit_->kit.PaletteEntry(i);
    auto lin = [](int v) {
      const double s = Expand6(uint8_t(v)) / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
  };
  auto contrast = [&](int a, int b) {
    // The lighter colour always goes on top, so the order of the arguments does not matter. The
    // ratio runs from 1 for equal colours to 21 for black and white.
    const double x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
  };
  EXPECT_GE(contrast(0, 3), 7.0);
  EXPECT_GE(contrast(0, 4), 4.0);
  EXPECT_GE(contrast(3, 4), 4.0);
}

TEST_F(BundledScenario, HelpFileForTheViewer) {
  // Opened as binary so that no platform turns CR LF into LF before the line ends are checked.
  std::ifstream in(G().ScenarioBase + "hp.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::string line;
  std::vector<std::string> topics;
  while (std::getline(in, line)) {
    // An empty string here means a bare LF. It is tested first because back() may not be called on
    // it.
    ASSERT_FALSE(line.empty() || line.back() != '\r') << "lines end in CR LF";
    line.pop_back();
    if (!line.empty() && line[0] == '*') topics.push_back(line);
    else EXPECT_LT(line.size(), 60u) << line;
  }
  EXPECT_LE(topics.size(), 35u);
  for (const char* t : {"*Sequence of play", "*Terrain costs", "*Zones of control", "*Stacking",
                        "*Supply", "*ALLIED supply points", "*Combat", "*Result codes",
                        "*Postures", "*Retreats and losses", "*Naval support",
                        "*Reinforcements phase", "*Evacuation", "*Victory", "*Menus and keys",
                        "*AXIS first game", "*ALLIED first game", "*The computer opponent",
                        "*Recordings and replays", "*E-mail play"})
    EXPECT_NE(std::find(topics.begin(), topics.end(), std::string(t)), topics.end()) << t;
}

}  // namespace
}  // namespace ostrel
