/*
 * Checks the one-line text form of an action in both directions. ActionText turns an action into
 * words, and ParseAction turns a line back or returns nothing and leaves its reason in the error
 * string. One test sends sample actions out and back, another fixes the exact wording, and the
 * last feeds lines that have to be refused. A hex is written as two digits of column and two of
 * row, and a dash stands for an answer left open.
 */
#include "rules/action_text.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Every kind of action, with its answers given and left open: the text
// reads back to the same text.
TEST(ActionText, EveryKindReadsBack) {
  const Action actions[] = {
      SelectUnit{3, 5, std::nullopt, false},
      SelectUnit{12, 10, 17, true},
      SelectUnit{0, 7, -1, false},
      DropSelection{},
      DropSelection{true},
      MoveUnit{17, 12, 11},
      EvacuateUnit{3, 1, 2},
      DeclareAttack{100, 20, 15},
      UndoMove{4, true},
      UndoMove{4, false},
      UndoMove{4, std::nullopt},
      SetPosture{9, 3},
      SetPosture{9, -1},
      SetPosture{9, std::nullopt},
      ResolveCombat{12, 11, 3, true},
      ResolveCombat{12, 11, 1, false},
      ResolveCombat{12, 11, std::nullopt, std::nullopt},
      PickArrival{10},
      DropArrival{},
      LandArrival{9, 12},
      EndPhase{true, false, 2},
      EndPhase{false, true, 3},
      EndPhase{},
  };
  for (const Action& a : actions) {
    const std::string text = ActionText(a);
    std::string error;
    const std::optional<Action> back = ParseAction(text, error);
    ASSERT_TRUE(back) << text << ": " << error;
    // The kind is compared by its place in the variant and the fields by writing the result again,
    // so a field lost in reading shows as a different text.
    EXPECT_EQ(back->index(), a.index()) << text;
    EXPECT_EQ(ActionText(*back), text);
    EXPECT_TRUE(error.empty());
  }
}

TEST(ActionText, Forms) {
  // Column 3, row 5 becomes 0305. A unit of -1 and a unit left open are different values and stay
  // apart in the text, as -1 and a dash.
  const std::pair<Action, const char*> cases[] = {
      {SelectUnit{3, 5, std::nullopt, false}, "select 0305 - plain"},
      {SelectUnit{12, 10, 17, true}, "select 1210 17 chooser"},
      {SelectUnit{0, 0, -1, false}, "select 0000 -1 plain"},
      {DropSelection{true}, "drop keep"},
      {MoveUnit{17, 2, 11}, "move 17 0211"},
      {UndoMove{4, false}, "undo 4 no"},
      {ResolveCombat{12, 11, 2, std::nullopt}, "resolve 1211 attack -"},
      {EndPhase{std::nullopt, false, 1}, "end - nohotseat continue"},
      {EndPhase{}, "end - - -"},
  };
  for (const auto& [action, text] : cases) EXPECT_EQ(ActionText(action), text);
}

// What the reader refuses, and the start of what it says.
TEST(ActionText, StrictReading) {
  // Numbers have a single spelling, so 017, +17 and -0 are refused. The line with the zero byte
  // passes its length of 13, since a plain C string would end after "move 17". The land line has 5
  // + 60 = 65 characters, one over the limit.
  const std::pair<std::string, const char*> cases[] = {
      {"", "an empty line"},
      {"jump 1 0101", "unknown action \"jump\""},
      {"move 17  0211", "fields must stand one blank apart"},
      {" move 17 0211", "fields must stand one blank apart"},
      {"move 17 0211 ", "fields must stand one blank apart"},
      {"move 17 0211 x", "move takes 2 fields, not 3"},
      {"move 17", "move takes 2 fields, not 1"},
      {"move 0 0211", "unit \"0\" is not a number 1..100"},
      {"move 101 0211", "unit \"101\" is not a number 1..100"},
      {"move 017 0211", "unit \"017\""},
      {"move +17 0211", "unit \"+17\""},
      {"move 17 211", "hex \"211\" is not four digits"},
      {"move 17 02a1", "hex \"02a1\""},
      {"move 17 -211", "hex \"-211\""},
      {"select 0305 0 plain", "select: the unit must be 1..100, -1 or -"},
      {"select 0305 -2 plain", "select: the unit must be"},
      {"select 0305 - maybe", "\"maybe\" is not one of chooser, plain"},
      {"select 0305 - -", "select needs chooser or plain"},
      {"undo 4 ok", "\"ok\" is not one of yes, no"},
      {"posture 9 4", "posture \"4\" is not a number -1..3"},
      {"posture 9 -0", "posture \"-0\""},
      {"resolve 1211 charge -", "\"charge\" is not one of probe, attack, assault"},
      {"resolve 1211 probe fired", "\"fired\" is not one of fire, save"},
      {"pick 0", "slot \"0\" is not a number 1..10"},
      {"pick 11", "slot \"11\""},
      {"unpick now", "unpick takes 0 fields, not 1"},
      {"drop it", "drop takes nothing or keep"},
      {"drop -", "drop takes nothing or keep"},
      {"end proceed hotseat", "end takes 3 fields, not 2"},
      {"end go - -", "\"go\" is not one of proceed, cancel"},
      {"end - - again", "\"again\" is not one of continue, newgame, quit"},
      {"move 17 0211\n", "a character that is not printable"},
      {std::string("move 17\0 0211", 13), "a character that is not printable"},
      {"land " + std::string(60, '1'), "longer than 64 characters"},
  };
  for (const auto& [line, why] : cases) {
    std::string error;
    EXPECT_FALSE(ParseAction(line, error)) << line;
    // A prefix match: finding why at position 0 lets a row give just the start of a longer
    // message.
    EXPECT_EQ(error.rfind(why, 0), 0u) << '"' << line << "\": " << error;
  }
}

}  // namespace
}  // namespace ostrel
