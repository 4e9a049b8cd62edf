// The record layout of the saved game, both ways.
#include "scenario/saved_game_format.h"

#include <string>

#include "base/hex_steps.h"
#include "state/hex_code.h"

namespace ostrel {
namespace {

// Stores a word low byte first and cuts the value to 16 bits, so -1 becomes FF FF. Word 8 of
// record 2 lands at byte 2 * 128 + 16 = 272. The record must already have been added, because
// nothing here grows the file.
void PutWord(std::vector<uint8_t>& file, size_t record, int word, int value) {
  const auto u = static_cast<uint16_t>(static_cast<int16_t>(value));
  const size_t at = record * kSaveRecordBytes + static_cast<size_t>(word) * 2;
  file[at] = static_cast<uint8_t>(u & 0xFF);
  file[at + 1] = static_cast<uint8_t>(u >> 8);
}

// The inverse of PutWord; the cast back to int16_t restores the sign, so FF FF reads as -1. The
// caller must have checked that the file is long enough.
int16_t GetWord(const std::vector<uint8_t>& file, size_t record, int word) {
  const size_t at = record * kSaveRecordBytes + static_cast<size_t>(word) * 2;
  return static_cast<int16_t>(static_cast<uint16_t>(file[at] | (file[at + 1] << 8)));
}

// Appends a zeroed record and returns its index. The zeros matter: DecodeSavedGame takes a zero
// control word as an unused entry. Callers keep the index and not a pointer, since the resize may
// move the buffer.
size_t AddRecord(std::vector<uint8_t>& file) {
  file.resize(file.size() + kSaveRecordBytes, 0);
  return file.size() / kSaveRecordBytes - 1;
}

// Word 0 holds -1 and words 1 to 11 the values. Their order is the file layout, and the fields
// list in DecodeSavedGame must name the same values in the same order.
void EncodeHeader(const Game& g, const ScreenState& v, std::vector<uint8_t>& file) {
  const size_t r = AddRecord(file);
  const int16_t words[] = {-1,
                           g.Turn,
                           g.Phase,
                           g.ActionIndex,
                           g.SideToMove,
                           v.ShowCenterDots,
                           v.ShowHexsides,
                           v.ShowHexNumbers,
                           v.ShowMinimap,
                           g.AlliedSupply,
                           g.UnitCount,
                           g.Hotseat};
  for (int w = 0; w < 12; ++w) PutWord(file, r, w, words[w]);
}

// Unit n must land in record n, which holds only because the header alone has been written before
// it as record 0.
void EncodeUnits(const Game& g, std::vector<uint8_t>& file) {
  for (int n = 1; n <= g.UnitCount; ++n) {
    const size_t r = AddRecord(file);
    const auto bytes = g.Units[n].ToBytes();
    std::copy(bytes.begin(), bytes.end(), file.begin() + r * kSaveRecordBytes);
    // Word 8 carries the attack direction above the arrival turn.
    PutWord(file, r, 8, g.AttackOrders[n][2] * 256 + g.Units[n].ArrivalTurn);
  }
}

// Lists only the Allied hexes, row by row; ApplySavedGame makes the other land hexes Axis. Word 0
// of each record is -1 and words 1 to 15 hold the entries, with column 12, row 7 stored as 12 *
// 256 + 7 = 3079.
void EncodeControl(const Game& g, std::vector<uint8_t>& file) {
  size_t r = AddRecord(file);
  PutWord(file, r, 0, -1);
  int entries = 0;
  for (int row = 0; row < g.MapRows; ++row) {
    for (int col = 0; col < g.MapColumns; ++col) {
      if (g.ControlMap(col, row) != kAlliedControl) continue;
      PutWord(file, r, ++entries, col * 256 + row);
      // The next record is opened as soon as one fills, not when another entry turns up. With
      // exactly 15 Allied hexes an empty record therefore follows the full one, and the decoder
      // relies on this to tell a complete file from a cut one.
      if (entries == kControlEntriesPerRecord) {
        r = AddRecord(file);
        PutWord(file, r, 0, -1);
        entries = 0;
      }
    }
  }
}

bool IsSwitch(int v) { return v == 0 || v == -1; }

// "" when the header values are in their value sets.
std::string CheckHeader(const SavedGame& s) {
  if (s.Turn < 1 || s.Turn > 255) return "turn " + std::to_string(s.Turn) + " out of range";
  if (s.Phase < kPhaseReinforcements || s.Phase > kPhaseExploitation)
    return "phase " + std::to_string(s.Phase) + " out of range";
  if (s.ActionIndex < kActionSelectUnit || s.ActionIndex > kActionSelectHex)
    return "action index out of range";
  if (s.SideToMove != kAxis && s.SideToMove != kAllied) return "side to move out of range";
  // The display switches come from the map data file, which may hold any
  // value there (only -1 switches the overlays on); a game saved with such
  // a map must load again, so only the hotseat switch is checked.
  if (!IsSwitch(s.Hotseat)) return "the hotseat switch is neither -1 nor 0";
  // The count must be checked before it is used: DecodeSavedGame derives the unit records' extent
  // from it, and ApplySavedGame fills slots 1 to kMaxUnits.
  if (s.UnitCount < 1 || s.UnitCount > kMaxUnits)
    return "unit count " + std::to_string(s.UnitCount) + " outside 1..100";
  return "";
}

std::string Describe(int n, const std::string& fault) {
  return "unit " + std::to_string(n) + " " + fault;
}

}  // namespace

// Reports the first fault found. Direction 0 means no attack and 1 to 6 name a neighbour; the
// unit's own record does not hold it once the decoder has split word 8, so it is passed
// separately.
std::string CheckUnit(const Game& g, const UnitRecord& u, int direction) {
  if (u.Nationality < 0 || u.Nationality > 5) return "nationality out of range";
  if (u.UnitType < 0 || u.UnitType > 6) return "unit type out of range";
  if (u.Strength < 0 || u.Strength > 255) return "strength out of range";
  if (u.MovesLeft < -1 || u.MovesLeft > 255) return "movement points out of range";
  if (u.AttackState < kEngaged || u.AttackState > kUnseen) return "attack state out of range";
  if (u.Posture < kPostureAttack || u.Posture > kPostureStandfast) return "posture out of range";
  if (u.UndoFlag != 'Y' && u.UndoFlag != 'N' && u.UndoFlag != 0) return "undo flag out of range";
  if (direction < 0 || direction > 6) return "attack direction out of range";
  // Applies to units that are not on the map too, so their column and row must also be within its
  // size. DecodeSavedGame asks OnMap() separately, and only for units that attack.
  if (u.Column < 0 || u.Row < 0 || u.Column >= g.MapColumns || u.Row >= g.MapRows)
    return "placed outside the map";
  return "";
}

// The order of the three calls fixes where each section starts, and the decoder finds them by
// position. With 20 units the control records begin at record 21, byte 2688.
std::vector<uint8_t> EncodeSavedGame(const Game& game, const ScreenState& screen) {
  std::vector<uint8_t> file;
  EncodeHeader(game, screen, file);
  EncodeUnits(game, file);
  EncodeControl(game, file);
  return file;
}

// Everything is gathered in a local SavedGame and moved to *out only after the last check, so a
// refused file leaves *out as it was. The limits come from the map of `game`, which must be loaded
// first.
bool DecodeSavedGame(const Game& game, const std::vector<uint8_t>& bytes, SavedGame* out,
                     std::string* error) {
  if (bytes.size() < static_cast<size_t>(kSaveDataBytes)) {
    *error = "too short for the header";
    return false;
  }
  SavedGame s;
  int16_t* fields[] = {&s.Turn,         &s.Phase,          &s.ActionIndex,  &s.SideToMove,
                       &s.ShowCenterDots, &s.ShowHexsides, &s.ShowHexNumbers, &s.ShowMinimap,
                       &s.AlliedSupply, &s.UnitCount,      &s.Hotseat};
  // Starts at word 1; the -1 in word 0 is neither kept nor checked.
  for (int w = 0; w < 11; ++w) *fields[w] = GetWord(bytes, 0, w + 1);
  if (std::string fault = CheckHeader(s); !fault.empty()) {
    *error = fault;
    return false;
  }
  // One record more than the units, for the header: 20 units need 21 * 128 = 2688 bytes.
  const size_t unitEnd = static_cast<size_t>(s.UnitCount + 1) * kSaveRecordBytes;
  if (bytes.size() < unitEnd) {
    *error = "too short for its " + std::to_string(s.UnitCount) + " units";
    return false;
  }
  for (int n = 1; n <= s.UnitCount; ++n) {
    UnitRecord u = UnitRecord::FromBytes(bytes.data() + static_cast<size_t>(n) * kSaveRecordBytes);
    // Made unsigned before the shift so that a set top bit gives a large direction, which
    // CheckUnit refuses, and not a negative one. 780 splits into direction 3 and arrival turn 12.
    const int word8 = static_cast<uint16_t>(u.ArrivalTurn);
    const int direction = word8 >> 8;
    u.ArrivalTurn = static_cast<int16_t>(word8 & 0xFF);
    if (std::string fault = CheckUnit(game, u, direction); !fault.empty()) {
      *error = Describe(n, fault);
      return false;
    }
    std::array<int16_t, 2> order{0, static_cast<int16_t>(direction)};
    if (direction > 0) {
      int c = 0, r = 0;
      // HexStep takes a direction as a single bit, so direction 3 is passed as 1 << 2 = 4.
      HexStep(1 << (direction - 1), u.Column, u.Row, c, r);
      // A valid direction can still point over the map's edge from a border hex, so the target is
      // tested before its code is stored.
      if (!u.OnMap() || c < 0 || r < 0 || c >= game.MapColumns || r >= game.MapRows) {
        *error = Describe(n, "attacks a hex outside the map");
        return false;
      }
      order[0] = static_cast<int16_t>(HexCode(c, r));
    }
    s.units.push_back(u);
    s.attackOrders.push_back(order);
  }
  // Whole records, and the last one not full: the writer ends the file with
  // one record of fewer than 15 entries (possibly none), so a file cut at a
  // record boundary ends with a full one, or with none at all.
  const size_t controlRecords = (bytes.size() - unitEnd) / kSaveRecordBytes;
  if ((bytes.size() - unitEnd) % kSaveRecordBytes != 0) {
    *error = "ends inside a control record";
    return false;
  }
  // The count is tested first because with no control records the index would name the last unit's
  // record. With 20 units and 2 control records, the word read is the last entry of record 22.
  if (controlRecords == 0 ||
      GetWord(bytes, s.UnitCount + controlRecords, kControlEntriesPerRecord) != 0) {
    *error = "is cut short: its last control record is missing";
    return false;
  }
  for (size_t r = s.UnitCount + 1; r * kSaveRecordBytes + kSaveDataBytes <= bytes.size(); ++r) {
    for (int w = 1; w <= kControlEntriesPerRecord; ++w) {
      const int16_t entry = GetWord(bytes, r, w);
      // Zero is an unused entry. Negative words are skipped as well, so the column and row below
      // cannot be negative; 3079 gives back column 12, row 7.
      if (entry <= 0) continue;
      const int16_t col = static_cast<int16_t>(entry / 256), row = static_cast<int16_t>(entry % 256);
      // An entry outside the map is ignored.
      if (col < game.MapColumns && row < game.MapRows) s.alliedHexes.push_back({col, row});
    }
  }
  *out = std::move(s);
  return true;
}

// Repeats none of the checks, so `s` must come from a successful DecodeSavedGame against the map
// that `g` still has.
void ApplySavedGame(Game& g, ScreenState& v, const SavedGame& s) {
  g.Turn = s.Turn;
  g.Phase = s.Phase;
  g.ActionIndex = s.ActionIndex;
  g.SideToMove = s.SideToMove;
  v.ShowCenterDots = s.ShowCenterDots;
  v.ShowHexsides = s.ShowHexsides;
  v.ShowHexNumbers = s.ShowHexNumbers;
  v.ShowMinimap = s.ShowMinimap;
  g.AlliedSupply = s.AlliedSupply;
  g.UnitCount = s.UnitCount;
  g.Hotseat = s.Hotseat;
  // The selection and the units beyond the count belong to the game replaced.
  g.SelectedUnit = 0;
  for (int n = 1; n <= kMaxUnits; ++n) {
    const bool saved = n <= s.UnitCount;
    // Units and AttackOrders count from 1, the saved vectors from 0.
    g.Units[n] = saved ? s.units[n - 1] : UnitRecord{};
    g.AttackOrders[n] = {0, saved ? s.attackOrders[n - 1][0] : int16_t{0},
                         saved ? s.attackOrders[n - 1][1] : int16_t{0}};
  }
  // The file names only Allied hexes, so land is first reset to Axis; otherwise hexes the Allies
  // held in the replaced game would stay theirs. Ocean hexes keep their value in this pass. The
  // Allied hexes must be set afterwards.
  for (int row = 0; row < g.MapRows; ++row)
    for (int col = 0; col < g.MapColumns; ++col)
      if (g.TerrainMap(col, row) != kOcean) g.ControlMap(col, row) = kAxisControl;
  for (const auto& [col, row] : s.alliedHexes) g.ControlMap(col, row) = kAlliedControl;
}

}  // namespace ostrel
