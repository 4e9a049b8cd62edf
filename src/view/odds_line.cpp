/*
 * Turns the odds estimate for the selected unit against the hex under the pointer into one line of
 * text and draws it.
 */
#include "view/odds_line.h"

#include "base/text_util.h"
#include "rules/odds_estimate.h"
#include "state/phase.h"

namespace ostrel {

namespace {
// Below the hex information's three lines, left of the status panel.
constexpr int kX = 0, kY = 88, kWidth = 40;
}  // namespace

std::string OddsLineText(const Game& game, const ScreenState& screen) {
  if (game.ActionIndex != kActionSelectHex) return "";
  const auto e = EstimateOdds(game, game.SelectedUnit, screen.HexColumn, screen.HexRow);
  return e ? OddsEstimateText(*e) : "";
}

void OddsLine::Show(Kit& kit, const std::string& text) {
  // An empty text still goes through once after a shown one, to clear it.
  if (text.empty() && !shown_) return;
  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.SelectFont(1);
  kit.DrawText(kX, kY, FitWidth(text, kWidth), 3, 0);
  shown_ = !text.empty();
}

}  // namespace ostrel
