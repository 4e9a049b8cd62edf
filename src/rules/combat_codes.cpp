// Result codes: the probe rule, the defender's posture, and their effect.
#include "rules/combat_codes.h"

#include "rules/combat_gather.h"

namespace ostrel {

namespace {

// Replaces `from` by `to`, with its message.
void Convert(Player& player, const Game& game, std::string& code, const char* from,
             const char* to, const std::string& message) {
  // `code` changes in place, so consecutive calls can chain, each showing its own message.
  if (code != from) return;
  code = to;
  player.MessageBox(message, game.ShortMessageSeconds);
}

}  // namespace

// The probe rule runs before the posture, and the posture sees its result: a probe's D2 becomes
// D1, then R1, and a defender in Standfast turns that back into D1.
void ApplyResultCode(Player& player, const Game& game, std::string code, int choice,
                     int posture, const std::string& name, CombatTally& tally) {
  if (choice == kProbe) {
    // The order matters: D2 has to become D1 before the D1 line is tried, or a probe would leave
    // it at D1.
    Convert(player, game, code, "D2", "D1", "Probe reduces D2 to D1");
    Convert(player, game, code, "D1", "R1", "Probe reduces D1 to R1");
    Convert(player, game, code, "R2", "R1", "Probe reduces R2 to R1");
  }
  switch (posture) {
    case kPostureAttack:
      Convert(player, game, code, "D1", "D2", name + " is unprepared|D1 -> D2");
      Convert(player, game, code, "R1", "R2", name + " is unprepared|R1 -> R2");
      break;
    case kPostureDelay:
      Convert(player, game, code, "D1", "R1", name + " withdraws D1->R1");
      Convert(player, game, code, "D2", "R2", name + " withdraws D2->R2");
      break;
    case kPostureStandfast:
      Convert(player, game, code, "R1", "D1", name + " stand fasts R1->D1");
      Convert(player, game, code, "R2", "D2", name + " stand fasts R2->D2");
      break;
    default:
      break;
  }
  // Losses add up over the two codes of a cell, while a later retreat code replaces an earlier
  // one. An empty or unlisted code leaves the tally as it is.
  if (code == "AE") tally.attackerLoss += 4;
  else if (code == "A1") tally.attackerLoss += 1;
  else if (code == "A2") tally.attackerLoss += 2;
  else if (code == "R1") tally.retreat = 1;  // a retreat code sets the length
  else if (code == "R2") tally.retreat = 2;
  else if (code == "D1") tally.defenderLoss += 1;
  else if (code == "D2") tally.defenderLoss += 2;
  else if (code == "D4") tally.defenderLoss += 4;
}

}  // namespace ostrel
