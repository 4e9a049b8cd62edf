// The computer player's own random stream, apart from the game's dice: its
// choices never shift a die roll. The same numbers on every platform.
#pragma once

#include <cstdint>

namespace ostrel {

class AiRandom {
 public:
  // A stream of its own for each seed and side.
  AiRandom(uint32_t seed, int side)
      : state_((uint64_t{seed} << 8) ^ (uint64_t(side) + 1) * 0x9E3779B97F4A7C15ull) {}

  uint64_t Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n - 1 (0 when n < 1).
  int Below(int n) { return n < 1 ? 0 : static_cast<int>(Next() % uint64_t(n)); }

 private:
  uint64_t state_;
};

}  // namespace ostrel
