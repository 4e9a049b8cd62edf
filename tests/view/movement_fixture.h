// The map fixture for the movement, exploitation and undo tests: all Clear,
// AXIS control everywhere, no reach yet, and the player's clicks.
#pragma once

#include "rules/recording_player.h"
#include "rules/reach.h"
#include "rules/actions.h"
#include "support/map_fixture.h"
#include "view/click_actions.h"

namespace ostrel::test {

class MovementMap : public MapFixture {
 public:
  // 26 x 10 hexes, so both AXIS supply sources, (8, 3) and (24, 3), lie
  // on the map.
  explicit MovementMap(int columns = 26, int rows = 10) : MapFixture(columns, rows) {
    game.ReachMap.Fill(-1);
  }

  void Refresh() { RefreshMaps(game, player, game.SelectedUnit); }
  // The clicks as the screen turns them into actions.
  void Click(int buttons, int c, int r) {
    MovementMapClick(game, player, buttons, c, r, player.shift);
  }
  void ExploitClick(int buttons, int c, int r) {
    ExploitationMapClick(game, player, buttons, c, r, player.shift);
  }
  void Select(int unit) {
    const UnitRecord& u = game.Units[unit];
    Click(1, u.Column, u.Row);
  }
  const UnitRecord& U(int n) const { return game.Units[n]; }

  RecordingPlayer player;
};

}  // namespace ostrel::test
