/*
 * Converts a unit record to and from its 32 saved bytes. ToBytes and FromBytes each spell out the
 * same offsets by hand, so a field moved in one must move in the other, or saved units come back
 * scrambled. Words pass through PutWord and GetWord, low byte first, which keeps the format
 * independent of the machine's byte order and struct padding.
 */
#include "state/unit_record.h"

namespace ostrel {
namespace {

void PutWord(std::array<uint8_t, 32>& out, int at, int16_t value) {
  // Going through unsigned keeps the bit pattern: -1 becomes 0xFFFF and is stored as FF FF.
  const auto u = static_cast<uint16_t>(value);
  out[at] = static_cast<uint8_t>(u & 0xFF);
  out[at + 1] = static_cast<uint8_t>(u >> 8);
}

int16_t GetWord(const uint8_t* in, int at) {
  // The cast back to signed restores negatives: FF FF reads as 65535 and becomes -1, as in
  // MovesLeft.
  return static_cast<int16_t>(static_cast<uint16_t>(in[at] | (in[at + 1] << 8)));
}

}  // namespace

std::array<uint8_t, 32> UnitRecord::ToBytes() const {
  std::array<uint8_t, 32> out{};
  PutWord(out, 0, SizeCode);
  // The two texts fill bytes 2..4 and 5..7 without terminators, so the words resume at 8.
  for (int i = 0; i < 3; ++i) {
    out[2 + i] = static_cast<uint8_t>(Designation[i]);
    out[5 + i] = static_cast<uint8_t>(Division[i]);
  }
  PutWord(out, 8, Nationality);
  PutWord(out, 10, UnitType);
  PutWord(out, 12, Column);
  PutWord(out, 14, Row);
  PutWord(out, 16, ArrivalTurn);
  PutWord(out, 18, Strength);
  PutWord(out, 20, MovePack);
  PutWord(out, 22, MovesLeft);
  PutWord(out, 24, StartHex);
  PutWord(out, 26, AttackState);
  PutWord(out, 28, Posture);
  out[30] = static_cast<uint8_t>(UndoFlag);
  out[31] = InitialStrength;
  return out;
}

// The caller must supply all 32 bytes, since no length is passed.
UnitRecord UnitRecord::FromBytes(const uint8_t* in) {
  UnitRecord u;
  u.SizeCode = GetWord(in, 0);
  for (int i = 0; i < 3; ++i) {
    u.Designation[i] = static_cast<char>(in[2 + i]);
    u.Division[i] = static_cast<char>(in[5 + i]);
  }
  u.Nationality = GetWord(in, 8);
  u.UnitType = GetWord(in, 10);
  u.Column = GetWord(in, 12);
  u.Row = GetWord(in, 14);
  u.ArrivalTurn = GetWord(in, 16);
  u.Strength = GetWord(in, 18);
  u.MovePack = GetWord(in, 20);
  u.MovesLeft = GetWord(in, 22);
  u.StartHex = GetWord(in, 24);
  u.AttackState = GetWord(in, 26);
  u.Posture = GetWord(in, 28);
  u.UndoFlag = static_cast<char>(in[30]);
  u.InitialStrength = in[31];
  return u;
}

}  // namespace ostrel
