#pragma once

#include <array>

namespace tactics {

/// Knuth's subtractive generator. A server that replays a battle draws the same numbers.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);

    /// From 0 up to but not including 1.
    double Sample();

private:
    std::array<int, 56> table_{};  // entry 0 is not used
    int next_ = 0;
    int nextPartner_ = 21;
};

}  // namespace tactics
