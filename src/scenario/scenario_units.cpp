// The unit list file: a 9-item header, then records of 8 items (size code,
// designation, division, nationality, type, location, strength, movement
// allowance) up to a record whose first item is "999" or the file's end.
#include "scenario/scenario_units.h"

#include <array>
#include <string>

#include "scenario/scenario_items.h"
#include "scenario/scenario_names.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

constexpr int kHeaderItems = 9;
constexpr int kRecordItems = 8;

// The code is the letter's place in the list counted from 1, so "G" gives 1 and "B" gives 4. An
// unlisted letter is not an error and gives kNone.
int16_t NationalityCode(const std::string& letter) {
  static const std::array<std::string, 5> kLetters = {"G", "I", "A", "B", "C"};
  for (size_t i = 0; i < kLetters.size(); ++i)
    if (letter == kLetters[i]) return static_cast<int16_t>(i + 1);
  return kNone;
}

// The order must match the UnitTypeNames table, which the code indexes: "INF" gives 1 and "COST"
// gives 6, shown there as "CD". An unknown keyword gives 0, the empty name.
int16_t TypeCode(const std::string& keyword) {
  static const std::array<std::string, 6> kKeywords = {"INF", "PARA", "RANG",
                                                       "TANK", "MECH", "COST"};
  for (size_t i = 0; i < kKeywords.size(); ++i)
    if (keyword == kKeywords[i]) return static_cast<int16_t>(i + 1);
  return 0;
}

// The field has no terminating null, so all three characters are text.
void CopyText(const std::string& text, std::array<char, 3>& field) {
  const std::string fitted = FitWidth(text, 3);
  for (int i = 0; i < 3; ++i) field[i] = fitted[i];
}

// Holds references, not copies, so it must not outlive the record's item strings.
struct RecordContext {
  const std::string& file;
  int record;
  const std::string& designation;
  std::string Where() const {
    return file + ": record" + Num(record) + " (unit \"" + designation + "\")";
  }
};

// The upper limit is what InitialStrength, a single byte, can hold.
bool ByteField(const RecordContext& at, const std::string& name, int item,
               long value, std::string* error) {
  if (value >= 0 && value <= 255) return true;
  *error = at.Where() + ": " + name + Num(value) + " is outside 0..255 (item" +
           Num(item) + ")";
  return false;
}

// Location L: 0 nothing, 1..99 arrival turn, from 100 the map hex
// (column = L / 100 - 1, row = L mod 100 - column mod 2).
bool PlaceUnit(const Game& game, const RecordContext& at, long location,
               UnitRecord& unit, std::string* error) {
  if (location == 0) return true;
  if (location >= 1 && location < 100) {
    unit.ArrivalTurn = static_cast<int16_t>(location);
    return true;
  }
  // Location 1205 gives column 11 and row 5 - 1 = 4; 1105 gives column 10 and row 5. The
  // odd-column correction means 1200 comes out as row -1 and is refused. MapColumns and MapRows
  // must already describe the scenario's map when this runs.
  const long column = location / 100 - 1;
  const long row = location % 100 - column % 2;
  // Only location 100 gives column 0, row 0, and it is accepted whatever the map's size.
  const bool offMap = column == 0 && row == 0;
  const bool inside = location > 0 && column < game.MapColumns && row >= 0 &&
                      row < game.MapRows;
  if (!offMap && !inside) {
    *error = at.Where() + ": location" + Num(location) + " (column" +
             Num(column) + ", row" + Num(row) + ") is outside the" +
             Num(game.MapColumns) + " x" + Num(game.MapRows) + " map";
    return false;
  }
  unit.Column = static_cast<int16_t>(column);
  unit.Row = static_cast<int16_t>(row);
  return true;
}

bool ParseRecord(const Game& game, const std::string& file, int record,
                 const std::array<std::string, kRecordItems>& item, int firstItem,
                 UnitRecord& unit, std::string* error) {
  const RecordContext at{file, record, item[1]};
  unit = UnitRecord{};
  unit.SizeCode = static_cast<int16_t>(ItemNumber(item[0]));
  CopyText(item[1], unit.Designation);
  CopyText(item[2], unit.Division);
  unit.Nationality = NationalityCode(item[3]);
  unit.UnitType = TypeCode(item[4]);
  if (!PlaceUnit(game, at, ItemNumber(item[5]), unit, error)) return false;
  const long strength = ItemNumber(item[6]);
  const long allowance = ItemNumber(item[7]);
  // Messages give the item's place in the file: with firstItem 10, the strength, item[6], is
  // reported as item 16.
  if (!ByteField(at, "strength", firstItem + 6, strength, error) ||
      !ByteField(at, "movement allowance", firstItem + 7, allowance, error))
    return false;
  unit.Strength = static_cast<int16_t>(strength);
  unit.InitialStrength = static_cast<uint8_t>(strength);
  unit.MovePack = static_cast<int16_t>(allowance);
  unit.Posture = kPostureStandfast;
  return true;
}

void SetCounterColours(Kit& kit) {
  kit.SetPaletteEntry(191, 43, 43, 43);
  kit.SetPaletteEntry(192, 60, 60, 0);
  kit.SetPaletteEntry(193, 0, 43, 0);
  kit.SetPaletteEntry(194, 59, 39, 0);
  kit.SetPaletteEntry(195, 59, 39, 0);
  for (int i = 196; i <= 199; ++i) kit.SetPaletteEntry(i, 0, 0, 0);
  kit.SetPaletteEntry(200, 63, 63, 63);
}

}  // namespace

bool LoadUnitList(Game& game, Kit& kit, std::string* error) {
  const std::string file = ScenarioFile(game.ScenarioBase, ".csv");
  ItemReader in;
  if (!in.Open(file)) {
    *error = file + ": the unit list cannot be read";
    return false;
  }
  if (!in.Skip(kHeaderItems)) {
    *error = file + ": the file ends inside its" + Num(kHeaderItems) + "-item header";
    return false;
  }
  // Records collect in a local table so that a fault part way through leaves the game's units
  // alone. Entry 0 is never filled, since unit numbers start at 1.
  std::array<UnitRecord, kMaxUnits + 1> units{};
  int n = 0;
  // The table's size ends the loop too: after 100 records nothing further is read.
  while (n < kMaxUnits) {
    std::array<std::string, kRecordItems> item;
    const int firstItem = in.Count() + 1;
    if (in.AtEnd()) break;  // a list of no records at all
    for (int k = 0; k < kRecordItems; ++k) {
      if (!in.Next(&item[k])) {
        *error = file + ": the file ends in the middle of record" + Num(n + 1) +
                 " (it has" + Num(k) + " of" + Num(kRecordItems) + " items)";
        return false;
      }
    }
    // The test comes after all eight items are read, so the end record must be as long as any
    // other; a bare "999" at the end of the file is reported as an incomplete record.
    if (item[0] == "999") break;
    if (!ParseRecord(game, file, n + 1, item, firstItem, units[n + 1], error)) return false;
    ++n;
    if (in.AtEnd()) break;
  }
  // Nothing can fail from here on, so game and palette change together. Attack orders are indexed
  // by unit number and would otherwise pass to whichever new unit took the old number.
  game.Units = units;
  for (auto& order : game.AttackOrders) order = {0, 0, 0};
  game.UnitCount = static_cast<int16_t>(n);
  FillUnitTypeNames(game);
  SetCounterColours(kit);
  return true;
}

}  // namespace ostrel
