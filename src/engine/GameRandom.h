#pragma once

#include <cstdint>

namespace engine {

// Uniform random numbers for the drawings: a 64-bit linear congruential generator whose top 24
// bits give a Single in [0, 1). Fast, and deterministic once seeded, so tests can replay a game.
class GameRandom {
  public:
    explicit GameRandom(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed) {
        m_state = seed ^ 0x9E3779B97F4A7C15ull;
        next24();
    }
    // Seeds from the clock, as each drawing does when it starts.
    void seedFromClock();

    // 24 random bits, 0 .. 2^24 - 1.
    std::uint32_t next24() {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(m_state >> 40);
    }
    // A uniform Single 0 <= u < 1 (exactly next24 / 2^24).
    float nextSingle() { return static_cast<float>(next24()) * (1.0f / 16777216.0f); }

    // The next number rounded to 4 decimals (a half to even), as q = r * 10000, 0 .. 10000.
    int nextRounded4() { return rounded4(next24()); }
    // u = m / 2^24 rounded to 4 decimals, as q = r * 10000. Exact integer arithmetic.
    static int rounded4(std::uint32_t m) {
        const std::uint64_t t = std::uint64_t(m) * 10000u;
        std::uint32_t q = static_cast<std::uint32_t>(t >> 24);
        const std::uint32_t rest = static_cast<std::uint32_t>(t & 0xFFFFFFu);
        constexpr std::uint32_t half = 1u << 23;
        q += (rest > half) | ((rest == half) & (q & 1u));
        return static_cast<int>(q);
    }

  private:
    std::uint64_t m_state = 0;
};

} // namespace engine
