// Showing a page: the palette conversion of the 800 x 600 page to ARGB, and
// the whole present of the window backend (page copy, conversion, upload,
// scaled copy, cursor): on SDL's offscreen driver with the software renderer
// unless SDL_VIDEODRIVER / SDL_RENDER_DRIVER say otherwise (x11 under Xvfb).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/page_convert.h"
#ifdef OSTREL_BENCH_SDL
#include "platform/sdl/sdl_backend.h"
#endif

namespace ostrel {
namespace {

Page PatternPage() {
  Page page;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) page.px[y * kScreenW + x] = uint8_t(x ^ y);
  return page;
}

Palette SomePalette() {
  Palette pal{};
  for (int i = 0; i < 256; ++i) pal[i] = Rgb{uint8_t(i % 64), uint8_t((i / 4) % 64), uint8_t(63 - i % 64)};
  return pal;
}

void BM_ConvertPage(benchmark::State& state) {
  const Page page = PatternPage();
  const Palette pal = SomePalette();
  std::vector<uint32_t> out(size_t(kScreenW) * kScreenH);
  for (auto _ : state) {
    ConvertPage(page, MakeArgbTable(pal), out.data(), kScreenW * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ConvertPage)->Unit(benchmark::kMicrosecond);

#ifdef OSTREL_BENCH_SDL
void BM_SdlPresent(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);  // SDL_VIDEODRIVER=x11 under Xvfb measures X11
  setenv("SDL_RENDER_DRIVER", "software", 0);
  std::string error;
  auto backend = SdlBackend::Open(SdlOptions{}, &error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  Page page = PatternPage();
  const Palette pal = SomePalette();
  CursorView cursor{true, 400, 300};
  for (auto _ : state) {
    page.px[0] ^= 1;
    backend->Present(page, pal, cursor);
  }
}
BENCHMARK(BM_SdlPresent)->Unit(benchmark::kMicrosecond);

// Only the cursor moves: the page is not converted again.
void BM_SdlPresentCursorOnly(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  std::string error;
  auto backend = SdlBackend::Open(SdlOptions{}, &error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  const Page page = PatternPage();
  const Palette pal = SomePalette();
  CursorView cursor{true, 400, 300};
  for (auto _ : state) {
    cursor.x = (cursor.x + 1) % kScreenW;
    backend->Present(page, pal, cursor);
  }
}
BENCHMARK(BM_SdlPresentCursorOnly)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace ostrel

BENCHMARK_MAIN();
