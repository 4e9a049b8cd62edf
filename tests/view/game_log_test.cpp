// The game log's stamps and the lines the viewer shows.
#include "view/game_log.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Phases 0 and 5 have no name to show: the stamp then ends after the side, with no trailing blank.
TEST(GameLog, StampNamesTurnSideAndPhase) {
  Game g;
  FillStartupNames(g);
  const struct {
    int turn, side, phase;
    const char* want;
  } cases[] = {
      {1, kAxis, 2, "Turn 1 AXIS Movement"},
      {2, kAllied, 1, "Turn 2 ALLIED Reinforcements"},
      {17, kAllied, 4, "Turn 17 ALLIED Exploitation"},
      {3, kAxis, 3, "Turn 3 AXIS Combat"},
      {1, kAxis, 0, "Turn 1 AXIS"},  // before the first game
      {1, kAxis, 5, "Turn 1 AXIS"},
  };
  for (const auto& c : cases) {
    g.Turn = int16_t(c.turn);
    g.SideToMove = int16_t(c.side);
    g.Phase = int16_t(c.phase);
    EXPECT_EQ(LogStamp(g), c.want);
  }
}

// The text column starts at 30: "Turn 17 ALLIED Reinforcements" is 29 characters and still needs
// one blank before the text. An entry without lines still gets a row, its stamp alone and not
// padded.
TEST(GameLog, TheStampLeadsEachEntryItsFurtherLinesStandUnderTheText) {
  const std::deque<LogEntry> history = {
      {"Turn 1 AXIS Movement", {"Evacuating Unit"}},
      {"Turn 1 AXIS Combat", {"Final Combat Odds 2-1", "Attacker Loss: 1"}},
      {"Turn 2 ALLIED Movement", {}},
      {"Turn 17 ALLIED Reinforcements", {"ALLIED lands 45/3US at 1613"}},
  };
  const std::string pad(30, ' ');
  EXPECT_EQ(GameLogLines(history),
            (std::vector<std::string>{"Turn 1 AXIS Movement          Evacuating Unit",
                                      "Turn 1 AXIS Combat            Final Combat Odds 2-1",
                                      pad + "Attacker Loss: 1", "Turn 2 ALLIED Movement",
                                      "Turn 17 ALLIED Reinforcements ALLIED lands 45/3US at 1613"}));
}

// Rows hold 50 characters of text after the 30 of the stamp column, and a break falls at a blank,
// which is dropped. The first row ends at "180/45," with 46 characters, since " 11/78)" would make
// it 53.
TEST(GameLog, ALineLongerThanTheTextColumnGoesOnInTheRowsBelowIt) {
  const std::string words = "ALLIED attacks 1311 (T23, T46, 45/3US, 180/45, 11/78) at 3-1: D1R1, 1 CP lost";
  // With no blank to break at, the word is cut at the column's full width: 60 characters give rows
  // of 50 and 10.
  const std::string unbroken(60, 'x');
  const std::deque<LogEntry> history = {{"Turn 3 ALLIED Combat", {words, unbroken}}};
  const std::string pad(30, ' ');
  EXPECT_EQ(GameLogLines(history),
            (std::vector<std::string>{"Turn 3 ALLIED Combat          ALLIED attacks 1311 (T23, T46, 45/3US, 180/45,",
                                      pad + "11/78) at 3-1: D1R1, 1 CP lost", pad + std::string(50, 'x'),
                                      pad + std::string(10, 'x')}));
}

}  // namespace
}  // namespace ostrel
