#pragma once

#include <cstdint>

namespace engine {

// A small seedable random source (SplitMix64). The same seed yields the same sequence on every platform, so
// a run started with the launcher's --seed repeats itself exactly.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    // The engine-wide source; effects that need their own stream take a seed from it.
    static Random& shared();

    void seed(std::uint64_t seed) { state_ = seed; }
    std::uint64_t next();
    // Uniform in [0, 1).
    float uniform01();
    // Uniform in [-1, 1).
    float uniformSigned() { return uniform01() * 2 - 1; }

  private:
    std::uint64_t state_;
};

}  // namespace engine
