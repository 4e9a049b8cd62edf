#include <gtest/gtest.h>

#include "scenario/scenario_items.h"

namespace ostrel {
namespace {

std::vector<std::string> AllItems(const std::string& text) {
  ItemReader in;
  in.SetText(text);
  std::vector<std::string> out;
  std::string item;
  while (in.Next(&item)) out.push_back(item);
  return out;
}

TEST(ScenarioItems, CommasAndLineEndsSeparateItems) {
  EXPECT_EQ(AllItems("a,b\r\nc\nd,e"),
            (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // An empty item between two commas is an item; a trailing line end is not.
  EXPECT_EQ(AllItems("a,,b\r\n"), (std::vector<std::string>{"a", "", "b"}));
  // Blank lines and a comma at a line end do not make items of their own.
  EXPECT_EQ(AllItems("a,\r\n\r\nb"), (std::vector<std::string>{"a", "b"}));
}

TEST(ScenarioItems, QuotedItemsAndLeadingBlanks) {
  EXPECT_EQ(AllItems("  x,\"a, b\",  \" c \" ,d  "),
            (std::vector<std::string>{"x", "a, b", " c ", "d  "}));
  EXPECT_EQ(AllItems("\"open"), (std::vector<std::string>{"open"}));
}

TEST(ScenarioItems, CountsAndEnd) {
  ItemReader in;
  in.SetText("1,2,3\r\n  \r\n");
  EXPECT_TRUE(in.Skip(2));
  EXPECT_EQ(in.Count(), 2);
  EXPECT_FALSE(in.AtEnd());
  std::string item;
  EXPECT_TRUE(in.Next(&item));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.Skip(1));
}

TEST(ScenarioItems, LeadingNumberRounded) {
  const std::pair<const char*, long> cases[] = {
      {"12", 12},   {"  7abc", 7}, {"2.5", 2},  {"3.5", 4},   {"-1.6", -2},
      {"+4", 4},    {"abc", 0},    {"", 0},     {".5", 0},    {"1.49", 1},
      {"999", 999}, {"1e3", 1},    {"- 3", 0},  {"99999999999999", 2000000000L}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ItemNumber(text), value) << text;
}

}  // namespace
}  // namespace ostrel
