// The game's one random source. Seeded at every new game (from the time of
// day, or from --seed); tests may queue the values Next() returns.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <random>

namespace ostrel {

// A seed from the time of day, for a game without --seed.
inline uint32_t TimeOfDaySeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

class Dice {
 public:
  void Seed(uint32_t seed) {
    engine_.seed(seed);
    seed_ = seed;
    draws_ = 0;
  }
  // The seed of the last Seed() (1943 before any): the computer player
  // derives its own streams from it.
  uint32_t LastSeed() const { return seed_; }
  // Where the dice stand: the seed and the engine's draws since. Restore()
  // puts them back there (a turn file's dice go on where they stood).
  uint64_t Draws() const { return draws_; }
  void Restore(uint32_t seed, uint64_t draws) {
    Seed(seed);
    engine_.discard(draws);
    draws_ = draws;
  }
  // A random integer 0 .. n - 1 (a queued value first, when tests set one).
  int Next(int n) {
    if (!queued_.empty()) {
      const int v = queued_.front();
      queued_.pop_front();
      return v;
    }
    return int(Below(uint32_t(n)));
  }
  // A die roll 1..6.
  int Roll() { return 1 + Next(6); }
  // Tests: the next calls of Next() return these values in order.
  void Queue(std::initializer_list<int> values) {
    queued_.insert(queued_.end(), values.begin(), values.end());
  }
  bool QueueEmpty() const { return queued_.empty(); }

 private:
  // 0 .. range - 1 from the 32-bit engine by Lemire's multiply-and-shift,
  // drawing again only to stay unbiased: what g++'s library does for
  // std::uniform_int_distribution, written out so that every standard
  // library (the browser build's too) rolls the same dice for a seed.
  uint32_t Below(uint32_t range) {
    uint64_t product = uint64_t(Draw()) * range;
    auto low = uint32_t(product);
    if (low < range) {
      const uint32_t threshold = uint32_t(-range) % range;
      while (low < threshold) {
        product = uint64_t(Draw()) * range;
        low = uint32_t(product);
      }
    }
    return uint32_t(product >> 32);
  }
  // One 32-bit value of the engine, counted.
  uint32_t Draw() {
    ++draws_;
    return uint32_t(engine_());
  }

  std::mt19937 engine_{1943};
  uint32_t seed_ = 1943;
  uint64_t draws_ = 0;
  std::deque<int> queued_;
};

}  // namespace ostrel
