// The game's one random source. Seeded at every new game (from the time of
// day, or from --seed); tests may queue the values Next() returns.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace ostrel {

class Dice {
 public:
  void Seed(uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
  }
  // The seed of the last Seed() (1943 before any): the computer player
  // derives its own streams from it.
  uint32_t LastSeed() const { return seed_; }
  // A random integer 0 .. n - 1 (a queued value first, when tests set one).
  int Next(int n) {
    if (!queued_.empty()) {
      const int v = queued_.front();
      queued_.pop_front();
      return v;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
  }
  // A die roll 1..6.
  int Roll() { return 1 + Next(6); }
  // Tests: the next calls of Next() return these values in order.
  void Queue(std::initializer_list<int> values) {
    queued_.insert(queued_.end(), values.begin(), values.end());
  }
  bool QueueEmpty() const { return queued_.empty(); }

 private:
  uint32_t seed_ = 1943;
  std::mt19937 engine_{1943};
  std::deque<int> queued_;
};

}  // namespace ostrel
