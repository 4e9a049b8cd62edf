// The computer's memory as text: what a side remembers after real turns
// comes back whole, and a damaged text is refused with its line named.
#include <gtest/gtest.h>

#include <string>

#include "ai/side_controller.h"
#include "ai/side_memory_text.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

// Plays real turns, encodes what the AXIS controller remembers, decodes it and compares the result
// field by field with Same, which checks the sizes of the hex tables first because its loop
// indexes both by the length of one. The second test skips the game and feeds hand-written texts
// to the decoder, checking the named line of each fault and that a refusal leaves the caller's
// outputs as they were. Both pass the decoder the number of hexes on the map, which bounds the hex
// numbers it accepts.
bool Same(const SideMemory& a, const SideMemory& b) {
  if (a.sight.byHex.size() != b.sight.byHex.size()) return false;
  for (size_t h = 0; h < a.sight.byHex.size(); ++h) {
    const SightMemory::Seen &x = a.sight.byHex[h], &y = b.sight.byHex[h];
    if (x.strength != y.strength || x.armour != y.armour || x.turn != y.turn || x.coastal != y.coastal)
      return false;
  }
  return a.departed == b.departed && a.objective == b.objective && a.startedAt == b.startedAt &&
         a.cameFrom == b.cameFrom;
}

TEST(SideMemoryText, WhatEachLevelRemembersComesBackWhole) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  for (const char* level : {"normal", "hard"}) {
    Game game;
    ASSERT_TRUE(test::LoadBundledGame(game, 11));
    auto axis = MakeSideController(level, kAxis, 11);
    auto allied = MakeSideController("easy", kAllied, 11);
    // Hard gets a turn limit of 1 because its look-ahead is slow. The std::string makes this
    // compare characters, where two plain pointers would compare addresses.
    test::PlayGame(game, *axis, *allied, level == std::string("hard") ? 1 : 6, false);
    // A vector of SideMemory* does not convert to one of const pointers, so they are copied
    // singly. They point into axis, which must outlive them.
    std::vector<const SideMemory*> kept;
    for (const SideMemory* m : axis->Memories()) kept.push_back(m);
    ASSERT_FALSE(kept.empty()) << level;
    const std::string text = EncodeSideMemories(axis->Kind(), kept);
    // The leading newline matches only at the start of a line. Without these two checks, an empty
    // memory could pass the round trip unnoticed.
    EXPECT_NE(text.find("\nseen "), std::string::npos) << text;
    EXPECT_NE(text.find("\nobjective "), std::string::npos) << text;
    std::string kind, fault;
    std::vector<SideMemory> back;
    ASSERT_TRUE(DecodeSideMemories(text, game.MapColumns * game.MapRows, &kind, &back, &fault)) << fault;
    EXPECT_EQ(kind, axis->Kind());
    ASSERT_EQ(back.size(), kept.size());
    for (size_t i = 0; i < back.size(); ++i) EXPECT_TRUE(Same(back[i], *kept[i])) << level << " " << i;
    EXPECT_EQ(EncodeSideMemories(kind, {&back.front()}), EncodeSideMemories(kind, {kept.front()}));
  }
}

TEST(SideMemoryText, ADamagedMemoryIsRefusedWithItsLine) {
  const std::string head = "kind normal\nmemories 1\nmemory 100\n";
  const struct {
    std::string text, fault;
  } cases[] = {
      {"", "line 0: the controller's kind expected"},
      {"kind Normal\nmemories 1\n", "line 1: the controller's kind expected"},
      {"kind normal\nmemories 9\n", "line 2: the number of memories expected"},
      {"kind normal\nmemories 1\nmemory 99\ndone\n", "line 3: a memory of the map's 100 hexes expected"},
      {head + "seen 100 1 0 1 0\ndone\n", "line 4: seen: "},
      {head + "seen 5 1 0 1 0\nseen 5 1 0 1 0\ndone\n", "line 5: seen: "},
      {head + "seen 5 01 0 1 0\ndone\n", "line 4: seen: "},
      {head + "seen 5 1 0 1 2\ndone\n", "line 4: seen: "},
      {head + "started 3 100\ndone\n", "line 4: unit and hex pairs expected"},
      {head + "started 0 10\ndone\n", "line 4: unit and hex pairs expected"},
      {head + "started 3\ndone\n", "line 4: unit and hex pairs expected"},
      {head + "came 3 4\nstarted 3 4\ndone\n", "line 5: an unknown or misplaced line"},
      {head + "departed 3 x\ndone\n", "line 4: departed: "},
      {head + "seen 5 1 0 1 0\n", "line 4: the memory is cut short"},
      {head + "done", "line 3: the memory is cut short"},
      {head + "done\nmore\n", "line 5: nothing expected after the last memory"},
  };
  for (const auto& c : cases) {
    std::string kind = "kept", fault;
    // Filled beforehand, like kind, so that a decoder writing its outputs before it has accepted
    // the whole text is caught.
    std::vector<SideMemory> out(2);
    EXPECT_FALSE(DecodeSideMemories(c.text, 100, &kind, &out, &fault)) << c.text;
    // Only the prefix is compared: after "seen: " the decoder may word the detail freely.
    EXPECT_EQ(fault.substr(0, c.fault.size()), c.fault) << c.text;
    EXPECT_EQ(kind, "kept");
    EXPECT_EQ(out.size(), 2u);
  }
  std::string kind, fault;
  std::vector<SideMemory> out;
  ASSERT_TRUE(DecodeSideMemories(head + "seen 5 1 0 1 0\nseen 7 -1 0 -100 1\ndeparted 3 4\nobjective 3 99\n"
                                        "started 3 4\ncame 3 5\ndone\n",
                                 100, &kind, &out, &fault))
      << fault;
  EXPECT_EQ(out[0].sight.byHex[7].coastal, true);
  // A departed line lists units, so 3 and 4 are both units here, while an objective line pairs
  // unit 3 with hex 99.
  EXPECT_EQ(out[0].departed[4], 1);
  EXPECT_EQ(out[0].objective[3], 99);
  EXPECT_EQ(out[0].cameFrom[3], 5);
}

}  // namespace
}  // namespace ostrel
