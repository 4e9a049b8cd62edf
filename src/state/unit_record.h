// The 32-byte unit record, as the saved game stores it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/unit_codes.h"

namespace ostrel {

struct UnitRecord {
  int16_t SizeCode = 0;
  std::array<char, 3> Designation{};  // blank-padded text; all zero when cleared
  std::array<char, 3> Division{};
  int16_t Nationality = 0;  // NationalityCode
  int16_t UnitType = 0;     // UnitTypeCode
  int16_t Column = 0;
  int16_t Row = 0;
  int16_t ArrivalTurn = 0;  // 0 none pending, kEvacuatedArrival
  int16_t Strength = 0;
  int16_t MovePack = 0;     // low byte allowance, high byte saved MovesLeft
  int16_t MovesLeft = 0;    // -1 = may not move this phase
  int16_t StartHex = 0;     // column * 256 + row
  int16_t AttackState = 0;  // AttackStateCode
  int16_t Posture = 0;      // PostureCode
  char UndoFlag = 0;        // 'Y' or 'N'
  uint8_t InitialStrength = 0;

  int Allowance() const { return MovePack & 0xFF; }
  int SavedMoves() const { return (MovePack >> 8) & 0xFF; }
  void SetSavedMoves(int moves) {
    MovePack = static_cast<int16_t>((MovePack & 0xFF) | ((moves & 0xFF) << 8));
  }
  bool OnMap() const { return !(Column == 0 && Row == 0); }
  std::string DesignationText() const { return std::string(Designation.data(), 3); }
  std::string DivisionText() const { return std::string(Division.data(), 3); }

  // Field by field, little-endian, bytes 0..31.
  std::array<uint8_t, 32> ToBytes() const;
  static UnitRecord FromBytes(const uint8_t* bytes);

  bool operator==(const UnitRecord&) const = default;
};

}  // namespace ostrel
