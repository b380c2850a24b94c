#pragma once

#include <cstdint>
#include <string>

namespace tactics {

/// A small generator with our own range reduction, so that a seed draws the same everywhere.
class RandomSource {
public:
    explicit RandomSource(int seed = 0) { Seed(seed); }

    void Seed(int seed);
    /// From 0 up to but not including 1.
    float Value();
    /// From `from` towards `to`, which is never drawn; `from` when the two are equal.
    int Range(int from, int to);
    /// From `low` to `high`, both included, all the way up to the largest int; `low` when `high`
    /// is not above it.
    int Between(int low, int high);
    float Range(float from, float to);

private:
    uint32_t Next();

    uint64_t state_ = 0;
};

/// Seeded with each battle and used for picking targets. Nothing that depends on the frame rate
/// may draw from it.
RandomSource& GlobalRandom();

/// For everything that is only looks: shakes, particles, scrambled text.
RandomSource& LooksRandom();

/// A name that nothing else has, in the usual 36 characters. It draws from neither source.
std::string NewGuid();

}  // namespace tactics
