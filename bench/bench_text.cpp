// Text on the screen: a panel of 25 full rows, as the help viewer draws at
// every key, and short labels over the map.
#include <benchmark/benchmark.h>

#include <string>

#include "support/kit_fixture.h"

namespace ostrel {
namespace {

std::string Row(int r) {
  std::string s;
  for (int i = 0; i < 93; ++i) s += static_cast<char>(32 + (r * 7 + i) % 95);
  return s;
}

// 25 rows of 93 characters in the 8x16 font, over their background.
void BM_TextPanel(benchmark::State& state) {
  test::TestKit t;
  t.kit.SelectFont(1);
  for (auto _ : state) {
    for (int r = 0; r < 25; ++r) t.kit.DrawText(55, 71 + 16 * r, Row(r), 0, 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextPanel)->Unit(benchmark::kMicrosecond);

// 200 labels of three characters in the 8x8 font, the background showing.
void BM_TextLabels(benchmark::State& state) {
  test::TestKit t;
  t.kit.SelectFont(0);
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) t.kit.DrawText(i * 37 % 770, i * 53 % 590, "15G", 1, -1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel

BENCHMARK_MAIN();
