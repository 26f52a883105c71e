#pragma once
// The programs' random numbers: one source, seeded once at start-up; tests seed it to
// get the same numbers every run.

#include <cstdint>

namespace frame::platform {

// Seeds the source from the clock (the programs' "Randomize").
void Randomize();
// Seeds the source with a fixed value.
void SeedRandom(uint32_t seed);
// The next number in [0, 1), as a single.
float Rnd();

}  // namespace frame::platform
