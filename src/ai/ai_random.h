// The computer player's own random stream, apart from the game's dice: its
// choices never shift a die roll. The same numbers on every platform. A
// side draws a fresh stream at the start of each phase, from the game's
// seed and the moment alone, so that a turn played in a program of its own
// (by e-mail) chooses as the same turn played on in one program.
#pragma once

#include <cstdint>

namespace ostrel {

class AiRandom {
 public:
  // A stream of its own for each seed and side.
  AiRandom(uint32_t seed, int side)
      : state_((uint64_t{seed} << 8) ^ (uint64_t(side) + 1) * 0x9E3779B97F4A7C15ull) {}
  // The side's stream for one phase of one turn.
  static AiRandom ForPhase(uint32_t seed, int side, int turn, int phase) {
    AiRandom r(seed, side);
    r.state_ ^= Mix((uint64_t(uint16_t(turn)) << 8 | uint8_t(phase)) + 0x5048415345ull);
    return r;
  }

  uint64_t Next() { return Mix(state_ += 0x9E3779B97F4A7C15ull); }
  // 0 .. n - 1 (0 when n < 1).
  int Below(int n) { return n < 1 ? 0 : static_cast<int>(Next() % uint64_t(n)); }

 private:
  // splitmix64's finaliser
  static uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};

}  // namespace ostrel
