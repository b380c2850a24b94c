/*
 * Turns a seed into a table of 55 numbers, then draws fractions by subtracting one entry from
 * another and storing the result back. The draws depend only on the seed and on how many came
 * before, so one extra or skipped call shifts the numbers that follow.
 */
#include "battle_rules/loop/seeded_random.h"

#include <cstdlib>

#include "platform/core/number.h"

namespace tactics {
namespace {

constexpr int kModulus = INT32_MAX;
constexpr int kSeedConstant = 161803398;
constexpr int kEntries = 55;

int Subtract(int a, int b) {
    const int difference = WrapSub(a, b);
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    // The absolute value of INT32_MIN does not fit an int, so that seed counts as INT32_MAX.
    int previous = kSeedConstant - (seed == INT32_MIN ? kModulus : std::abs(seed));
    table_[kEntries] = previous;
    int value = 1;
    for (int i = 1; i < kEntries; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on cover 1 to 54 once each.
        // Slot 55 was filled above.
        int& entry = table_[21 * i % kEntries];
        entry = value;
        value = Subtract(previous, value);
        previous = entry;
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= kEntries; ++i) {
            table_[i] = Subtract(table_[i], table_[1 + (i + 30) % kEntries]);
        }
    }
}

double SubtractiveRandom::Sample() {
    next_ = next_ % kEntries + 1;
    nextPartner_ = nextPartner_ % kEntries + 1;
    // A difference of INT32_MAX would divide to exactly 1; the cap keeps the result below that.
    table_[next_] = std::min(Subtract(table_[next_], table_[nextPartner_]), kModulus - 1);
    return static_cast<double>(table_[next_]) / kModulus;
}

}  // namespace tactics
