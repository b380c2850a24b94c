/*
 * Draws reproducible numbers from a 64-bit state that each draw advances, and formats identifiers
 * from a separate engine. The two shared sources start from seed 0 and keep their states apart, so
 * draws from one never shift the other's sequence.
 */
#include "platform/core/random.h"

#include <fmt/core.h>

#include <random>

namespace tactics {

void RandomSource::Seed(int seed) {
    state_ = static_cast<uint32_t>(seed);
}

// SplitMix64; the upper half of each result.
uint32_t RandomSource::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, so the largest value is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

int RandomSource::Range(int from, int to) {
    const int64_t span = int64_t{to} - from;
    const auto width = static_cast<uint64_t>(span < 0 ? -span : span);
    // Scales 32 random bits to 0..width - 1 by multiplying and shifting: Range(5, 2) has width 3
    // and gives 5, 4 or 3. Equal ends still use up a draw.
    const auto offset = static_cast<int64_t>(Next() * width >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

int RandomSource::Between(int low, int high) {
    // Returns without a draw, so the sequence does not advance.
    if (high <= low) {
        return low;
    }
    // The same draw as Range(low, high + 1), without that sum overflowing at the top.
    const auto width = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(Next() * width >> 32));
}

float RandomSource::Range(float from, float to) {
    return from + (to - from) * Value();
}

RandomSource& GlobalRandom() {
    static RandomSource source;
    return source;
}

RandomSource& LooksRandom() {
    static RandomSource source;
    return source;
}

std::string NewGuid() {
    static std::mt19937_64 bits(std::random_device{}());
    const uint64_t high = bits();
    const uint64_t low = bits();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFF);
}

}  // namespace tactics
