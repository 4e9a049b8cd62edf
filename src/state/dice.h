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
    Counted counted{*this};
    return std::uniform_int_distribution<int>(0, n - 1)(counted);
  }
  // A die roll 1..6.
  int Roll() { return 1 + Next(6); }
  // Tests: the next calls of Next() return these values in order.
  void Queue(std::initializer_list<int> values) {
    queued_.insert(queued_.end(), values.begin(), values.end());
  }
  bool QueueEmpty() const { return queued_.empty(); }

 private:
  // The engine as the distribution draws from it, counting the draws.
  struct Counted {
    using result_type = std::mt19937::result_type;
    Dice& dice;
    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }
    result_type operator()() {
      ++dice.draws_;
      return dice.engine_();
    }
  };

  std::mt19937 engine_{1943};
  uint32_t seed_ = 1943;
  uint64_t draws_ = 0;
  std::deque<int> queued_;
};

}  // namespace ostrel
