/*
 * Pins down the 32-byte form of a unit record, the two values packed into MovePack, and the side
 * and name lookups made through a Game.
 */
#include "state/unit_record.h"

#include <gtest/gtest.h>

#include "state/game.h"

namespace ostrel {
namespace {

TEST(UnitRecord, BytesAreLittleEndianFieldByField) {
  UnitRecord u;
  u.SizeCode = 2;
  u.Designation = {'1', '5', ' '};
  u.Division = {' ', '1', 'A'};
  u.Nationality = 3;
  u.UnitType = 1;
  u.Column = 14;
  u.Row = 12;
  u.ArrivalTurn = 7;
  u.Strength = -2;
  u.MovePack = 0x0305;
  u.MovesLeft = -1;
  // Column in the high byte, row in the low one, so the bytes come out as 12, 14.
  u.StartHex = 14 * 256 + 12;
  u.AttackState = 3;
  u.Posture = 3;
  u.UndoFlag = 'Y';
  u.InitialStrength = 200;
  const auto b = u.ToBytes();
  const std::array<uint8_t, 32> expected = {
      2, 0, '1', '5', ' ', ' ', '1', 'A', 3, 0, 1, 0, 14, 0, 12, 0,
      7, 0, 0xFE, 0xFF, 5, 3, 0xFF, 0xFF, 12, 14, 3, 0, 3, 0, 'Y', 200};
  EXPECT_EQ(b, expected);
  EXPECT_EQ(UnitRecord::FromBytes(b.data()), u);
}

// 200 sets the top bit of the high byte; read as signed it would come back as -56.
TEST(UnitRecord, SavedMovesUseTheHighByteUnsigned) {
  UnitRecord u;
  u.MovePack = 6;
  u.SetSavedMoves(200);
  EXPECT_EQ(u.Allowance(), 6);
  EXPECT_EQ(u.SavedMoves(), 200);
}

TEST(GameState, UnitSideAndName) {
  Game g;
  EXPECT_EQ(UnitSide(g, 0), kNoSide);
  g.Units[1].Nationality = kItalian;
  g.Units[2].Nationality = kCanadian;
  g.Units[2].Designation = {'1', ' ', ' '};
  g.Units[2].Division = {' ', '1', 'C'};
  EXPECT_EQ(UnitSide(g, 1), kAxis);
  EXPECT_EQ(UnitSide(g, 2), kAllied);
  // Padding next to the slash is dropped on both sides.
  EXPECT_EQ(UnitName(g, 2), "1/1C");
  EXPECT_EQ(UnitName(g, 0), "");
  // Flags use -1 for true, so ~ toggles them between -1 and 0.
  int16_t flag = -1;
  flag = static_cast<int16_t>(~flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(static_cast<int16_t>(~flag), -1);
  EXPECT_EQ(kAxis ^ 1, kAllied);
}

}  // namespace
}  // namespace ostrel
