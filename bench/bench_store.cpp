// A dialog's screen store: the whole 800 x 600 screen copied into a block
// and put back, as every message box and button dialog does.
#include <benchmark/benchmark.h>

#include "support/kit_fixture.h"

namespace ostrel {
namespace {

void Pattern(Kit& kit) {
  for (int y = 0; y < kScreenH; y += 4)
    for (int x = 0; x < kScreenW; x += 4) kit.FillBox(x, y, x + 3, y + 3, (x / 4 + y) % 256);
}

// Reserve, store, restore, release: one dialog's round.
void BM_DialogStoreRestore(benchmark::State& state) {
  test::TestBackend backend;
  Kit kit(backend);
  Pattern(kit);
  for (auto _ : state) {
    const int h = kit.XmsAlloc(480000);
    kit.StoreRect(0, 0, 800, 600, h);
    kit.RestoreRect(0, 0, h);
    kit.XmsFree(h);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DialogStoreRestore)->Unit(benchmark::kMicrosecond);

void BM_StoreWholeScreen(benchmark::State& state) {
  test::TestBackend backend;
  Kit kit(backend);
  Pattern(kit);
  const int h = kit.XmsAlloc(480000);
  for (auto _ : state) {
    kit.StoreRect(0, 0, 800, 600, h);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StoreWholeScreen)->Unit(benchmark::kMicrosecond);

void BM_RestoreWholeScreen(benchmark::State& state) {
  test::TestBackend backend;
  Kit kit(backend);
  Pattern(kit);
  const int h = kit.XmsAlloc(480000);
  kit.StoreRect(0, 0, 800, 600, h);
  for (auto _ : state) {
    kit.RestoreRect(0, 0, h);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RestoreWholeScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel

BENCHMARK_MAIN();
