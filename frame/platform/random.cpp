#include "random.h"

#include <chrono>
#include <random>

namespace frame::platform {
namespace {
std::mt19937& engine()
{
    static std::mt19937 e(12345u);
    return e;
}
}  // namespace

void Randomize()
{
    engine().seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void SeedRandom(uint32_t seed) { engine().seed(seed); }

float Rnd()
{
    // 24 random bits make every float in [0, 1) that a single can tell apart equally likely.
    return static_cast<float>(engine()() >> 8) / 16777216.0f;
}

}  // namespace frame::platform
