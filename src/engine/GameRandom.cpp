/*
 * Turns clock ticks into a seed; the odd multiplier keeps different ticks distinct modulo 2^64.
 */
#include "engine/GameRandom.h"

#include <chrono>

namespace engine {

void GameRandom::seedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    reseed(static_cast<std::uint64_t>(now) * 0xBF58476D1CE4E5B9ull);
}

} // namespace engine
