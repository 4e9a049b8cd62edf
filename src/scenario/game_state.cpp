/*
 * Packs the state of a game into a fixed layout of bytes, reads it back and hashes it.
 * EncodeGameState and ApplyGameState must go through the fields in the same order, and
 * ExpectedSize must agree with both. ApplyGameState checks format and size first, decodes into a
 * scratch Game while testing ranges, and copies to the real one only when no fault was found.
 * GameStateHash digests the encoded bytes, so it covers just what the encoding holds.
 */
#include "scenario/game_state.h"

#include <algorithm>

#include "scenario/saved_game_format.h"
#include "state/hex_code.h"

namespace ostrel {
namespace {

// Draws of the dice a game can reach, with a wide margin: restoring them
// steps the engine through every one.
constexpr uint64_t kMaxDiceDraws = 100'000'000;

// The scalars in their order in the bytes.
std::array<int16_t*, 12> Scalars(Game& g) {
  // Pointers let one list serve writing, reading and the final copy. A change of order or number
  // changes the byte layout, and the 12 is also counted in ExpectedSize.
  return {&g.Turn,         &g.Phase,           &g.SideToMove,      &g.ActionIndex,
          &g.SelectedUnit, &g.AlliedSupply,    &g.NothingMovedYet, &g.NavyFireUsed,
          &g.Hotseat,      &g.UnitCount,       &g.LastReachUnit,   &g.LastExploitUnit};
}

// Appends numbers low byte first, whatever the byte order of the machine: 300 becomes 2C 01 and -1
// becomes FF FF.
class Writer {
 public:
  void U8(int v) { bytes_.push_back(uint8_t(v)); }
  void I16(int v) {
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(int((v >> (8 * i)) & 0xFF));
  }
  void U64(uint64_t v) {
    U32(uint32_t(v & 0xFFFFFFFFu));
    U32(uint32_t(v >> 32));
  }
  void Bytes(const uint8_t* p, size_t n) { bytes_.insert(bytes_.end(), p, p + n); }
  // Moves the buffer out, so this is the last call on a Writer.
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads what Writer wrote, in the same order. It keeps a reference, so the bytes must outlive it,
// and it does not test for the end: the caller has to check the size beforehand.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  int U8() { return bytes_[at_++]; }
  int16_t I16() {
    // The low byte gets its own statement because C++ does not fix which operand of | is evaluated
    // first; U64 does the same with its halves.
    const int lo = U8();
    return int16_t(lo | (U8() << 8));
  }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(U8()) << (8 * i);
    return v;
  }
  uint64_t U64() {
    const uint64_t lo = U32();
    return lo | (uint64_t(U32()) << 32);
  }
  const uint8_t* Here() const { return bytes_.data() + at_; }
  void Skip(size_t n) { at_ += n; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
};

// Format, scalars, units with their orders, reinforcements, map size,
// control map, dice seed and draws.
size_t ExpectedSize(const Game& g) {
  const size_t cells = size_t(g.MapColumns) * size_t(g.MapRows);
  // Each unit takes 32 bytes of record and 4 of attack order, and each map cell one byte. The rest
  // is fixed: 1 + 24 + 22 + 4 + 4 + 8 = 63 bytes.
  return 1 + 2 * 12 + kMaxUnits * (32 + 4) + 2 * 11 + 4 + cells + 4 + 8;
}

std::string CheckScalars(const Game& s) {
  if (s.Turn < 1 || s.Turn > 255) return "the turn is out of range";
  if (s.Phase < kPhaseReinforcements || s.Phase > kPhaseExploitation)
    return "the phase is out of range";
  if (s.SideToMove != kAxis && s.SideToMove != kAllied) return "the side to move is out of range";
  if (s.ActionIndex != kActionSelectUnit && s.ActionIndex != kActionSelectHex)
    return "the action index is out of range";
  // This has to pass before the unit numbers below are compared with the count, and before
  // ReadUnits relies on it.
  if (s.UnitCount < 1 || s.UnitCount > kMaxUnits) return "the unit count is out of range";
  for (int16_t unit : {s.SelectedUnit, s.LastReachUnit, s.LastExploitUnit})
    if (unit < 0 || unit > s.UnitCount) return "a unit number is out of range";
  for (int16_t flag : {s.NothingMovedYet, s.NavyFireUsed, s.Hotseat})
    if (flag != 0 && flag != -1) return "a switch is neither -1 nor 0";
  return "";
}

bool ValidHexNumber(const Game& g, int hex) {
  // 0 stands for no target and passes on a map of any size.
  return hex == 0 || (hex > 0 && HexCodeColumn(hex) < g.MapColumns && HexCodeRow(hex) < g.MapRows);
}

// Reads the units and their attack orders into `s`; the fault, or "".
std::string ReadUnits(Reader& in, Game& s) {
  for (int n = 1; n <= kMaxUnits; ++n) {
    s.Units[n] = UnitRecord::FromBytes(in.Here());
    in.Skip(32);
    const int16_t target = in.I16(), direction = in.I16();
    // Slot 0 of an order is not stored, so it comes back as 0.
    s.AttackOrders[n] = {0, target, direction};
    const bool counted = n <= s.UnitCount;
    // Records past the unit count are still in the bytes, but must be blank and without orders.
    if (!counted && (!(s.Units[n] == UnitRecord{}) || target != 0 || direction != 0))
      return "unit " + std::to_string(n) + " lies beyond the unit count";
    if (!counted) continue;
    if (std::string fault = CheckUnit(s, s.Units[n], direction); !fault.empty())
      return "unit " + std::to_string(n) + " " + fault;
    if (!ValidHexNumber(s, target)) return "unit " + std::to_string(n) + " attacks off the map";
  }
  return "";
}

std::string ReadRest(Reader& in, Game& s, uint32_t* seed, uint64_t* draws) {
  for (int16_t& v : s.ReinforcementList) v = in.I16();
  // Slot 0 is the count and the other ten are unit numbers, where 0 passes as an empty slot.
  if (s.ReinforcementList[0] < 0 || s.ReinforcementList[0] > 10)
    return "the count of arrived reinforcements is out of range";
  for (size_t i = 1; i < s.ReinforcementList.size(); ++i)
    if (s.ReinforcementList[i] < 0 || s.ReinforcementList[i] > s.UnitCount)
      return "an arrived reinforcement is no unit";
  const int columns = in.I16(), rows = in.I16();
  // The size check sees only the number of cells, so a 10 by 20 map would pass for a 20 by 10 one
  // without this test.
  if (columns != s.MapColumns || rows != s.MapRows) return "its map is not this scenario's";
  for (int r = 0; r < s.MapRows; ++r)
    for (int c = 0; c < s.MapColumns; ++c) {
      const int side = in.U8();
      if (side > 2) return "its control map holds a bad side";
      // Sides are stored one higher to fit an unsigned byte: 0, 1, 2 stand for -1, 0, 1.
      s.ControlMap(c, r) = int16_t(side - 1);
    }
  *seed = in.U32();
  *draws = in.U64();
  if (*draws > kMaxDiceDraws) return "its dice have drawn more than a game does";
  return "";
}

}  // namespace

std::vector<uint8_t> EncodeGameState(const Game& game) {
  Writer out;
  out.U8(kGameStateFormat);
  // The cast is needed because Scalars hands out mutable pointers; the values are only read here.
  for (int16_t* v : Scalars(const_cast<Game&>(game))) out.I16(*v);
  for (int n = 1; n <= kMaxUnits; ++n) {
    const auto bytes = game.Units[n].ToBytes();
    out.Bytes(bytes.data(), bytes.size());
    out.I16(game.AttackOrders[n][1]);
    out.I16(game.AttackOrders[n][2]);
  }
  for (int16_t v : game.ReinforcementList) out.I16(v);
  out.I16(game.MapColumns);
  out.I16(game.MapRows);
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c) out.U8(game.ControlMap(c, r) + 1);
  // The dice are kept as a seed and a number of draws, from which Restore brings them back.
  out.U32(game.dice.LastSeed());
  out.U64(game.dice.Draws());
  return out.Take();
}

bool ApplyGameState(Game& game, const std::vector<uint8_t>& bytes, std::string* fault) {
  // The test for empty comes first, so that bytes[0] exists. On failure the text goes to `fault`,
  // which must not be null, and the comma expression returns false.
  if (bytes.empty() || bytes[0] != kGameStateFormat)
    return *fault = "the game state is of an unknown format", false;
  // Reader relies on this test to stay inside the buffer.
  if (bytes.size() != ExpectedSize(game))
    return *fault = "the game state's size does not fit this scenario's map", false;
  // Read into a copy of the rules' part, so that a fault changes nothing.
  Game s;
  // The scratch game needs the map size for the hex checks, and a control map of the right size
  // before ReadRest writes its cells.
  s.MapColumns = game.MapColumns;
  s.MapRows = game.MapRows;
  s.ControlMap = game.ControlMap;
  Reader in(bytes);
  in.Skip(1);
  for (int16_t* v : Scalars(s)) *v = in.I16();
  std::string bad = CheckScalars(s);
  // Each stage runs only if the one before found no fault, as it uses values already checked.
  if (bad.empty()) bad = ReadUnits(in, s);
  uint32_t seed = 0;
  uint64_t draws = 0;
  if (bad.empty()) bad = ReadRest(in, s, &seed, &draws);
  if (!bad.empty()) return *fault = "the game state: " + bad, false;
  // Both arrays list the fields in the same order, so equal indexes pair up. Fields not copied
  // from here on, such as StackMap and ZocMap, keep what they held before.
  const std::array<int16_t*, 12> from = Scalars(s), to = Scalars(game);
  for (size_t i = 0; i < from.size(); ++i) *to[i] = *from[i];
  game.Units = s.Units;
  game.AttackOrders = s.AttackOrders;
  game.ReinforcementList = s.ReinforcementList;
  game.ControlMap = s.ControlMap;
  game.dice.Restore(seed, draws);
  return true;
}

Sha256Digest GameStateHash(const Game& game) {
  const std::vector<uint8_t> bytes = EncodeGameState(game);
  return Sha256(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace ostrel
