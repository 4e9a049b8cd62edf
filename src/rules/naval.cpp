#include "rules/naval.h"

#include "base/text_util.h"
#include "rules/hex_adjacency.h"
#include "state/hex_code.h"

namespace ostrel {

namespace {

template <size_t N>
bool NextToAny(const UnitRecord& u, const std::array<NavalHex, N>& hexes) {
  bool found = false;
  for (const NavalHex& h : hexes)
    if (HexesAdjacent(u.Column, u.Row, h.column, h.row)) found = true;
  return found;
}

// The once-per-turn question; true when the player fires.
bool AskOffensiveFire(Player& player) {
  const int answer = player.ButtonDialog(
      {" US Navy Offensive fire can ", " only be used once per turn.",
       " To you wish to use it now? ", ""},
      {"  FIRE!  ", " Save It "});
  return answer == 1;
}

}  // namespace

int NavalSupport(Game& game, Player& player, int defender, std::optional<bool>& fire) {
  if (defender < 1 || defender > kMaxUnits) return 0;
  const UnitRecord& u = game.Units[defender];
  int m = 0;
  if (u.Nationality == kAmerican) {
    if (NextToAny(u, kDefenceSupportHexes)) {
      m = -4;
      player.MessageBox("American Unit receives |Naval support (+4 Cps)",
                        game.ShortMessageSeconds);
    }
  } else if (u.Nationality < kAmerican && game.NavyFireUsed == 0) {
    if (NextToAny(u, kOffensiveFireHexes)) {
      m = 6;
      if (!fire) fire = AskOffensiveFire(player);
      if (*fire)
        game.NavyFireUsed = -1;
      else
        m = 0;
    }
  }
  return m;
}

std::string StrengthBandText(int strength) {
  if (strength == 0) return "Estimated Enemy Strength: 0";
  if (strength >= 1 && strength <= 3) return "Estimated Enemy Strength: 2";
  if (strength >= 4 && strength <= 8) return "Estimated Enemy Strength: 6 ";
  if (strength >= 9 && strength <= 15) return "Estimated Enemy Strength: 12 ";
  return "Estimated Enemy Strength: 20 ";
}

void StrengthEstimate(Game& game, Player& player, int column, int row) {
  const int target = HexCode(column, row);
  long attacking = 0;
  // Hex (0, 0) packs to 0, the code of "no order": nothing attacks it.
  for (int n = 1; n <= game.UnitCount && n <= kMaxUnits; ++n)
    if (target > 0 && game.AttackOrders[n][1] == target) attacking += game.Units[n].Strength;
  // The strength sum is the high byte of the stack cell; a sum that ran
  // past the signed word reads negative and falls into the top band.
  const int inHex =
      game.StackMap.Inside(column, row) ? game.StackMap(column, row) / 256 : 0;
  std::string text = StrengthBandText(inHex);
  if (attacking > 0) text += "|Total Attacking Strength:" + NumText(attacking);
  player.MessageBox(text, 0);
}

}  // namespace ostrel
