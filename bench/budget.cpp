#include "budget.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace tactics {
namespace {

thread_local int64_t allocationCount = 0;
std::atomic<int64_t> ownBytes = 0;
int missCount = 0;

std::map<std::string_view, void (*)()>& Groups() {
    static std::map<std::string_view, void (*)()> groups;
    return groups;
}

void Print(std::string_view what, double measured, std::string_view unit,
           std::string_view verdict) {
    fmt::print("  {:<62} {:>10.4g} {:<8} {}\n", what, measured, unit, verdict);
    std::fflush(stdout);
}

void Judge(std::string_view what, double measured, std::string_view unit, std::string_view budget,
           bool isMet) {
    missCount += isMet ? 0 : 1;
    Print(what, measured, unit, fmt::format("{:<16} {}", budget, isMet ? "ok" : "MISSED"));
}

double Now(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double LeastSeconds(clockid_t clock, const std::function<void()>& work, int runs) {
    double least = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const double start = Now(clock);
        work();
        least = std::min(least, Now(clock) - start);
    }
    return least;
}

/// The kind of work that our frames do, fixed once and for all: nodes made, found and freed through
/// pointers, strings formatted, and a sort.
uint64_t ReferenceWork() {
    constexpr int kSteps = 6'000;
    std::map<uint32_t, std::string> names;
    std::vector<uint32_t> values;
    uint32_t seed = 12'345;
    for (int i = 0; i < kSteps; ++i) {
        seed = seed * 1'664'525U + 1'013'904'223U;
        names[seed % 1'500] = fmt::format("unit {}", seed % 997);
        values.push_back(seed >> 8);
        if (i % 4 == 0) {
            names.erase(names.begin());
        }
    }
    std::sort(values.begin(), values.end());
    uint64_t sum = values[values.size() / 2];
    for (const auto& [key, name] : names) {
        sum += key + name.size();
    }
    return sum;
}

/// What one run of the reference takes on an unloaded machine of this kind, in seconds: the least
/// of many runs while little else ran.
constexpr double kReferenceSeconds = 0.95e-3;

/// One run of the reference, by this thread's clock.
double ReferenceSeconds() {
    const double start = Now(CLOCK_THREAD_CPUTIME_ID);
    const uint64_t result = ReferenceWork();
    const double seconds = Now(CLOCK_THREAD_CPUTIME_ID) - start;
    // Keeps the work from being left out.
    asm volatile("" : : "r"(result));
    return seconds;
}

/// The least of `runs` of the work, each after a run of the reference and the last one followed
/// by one more, scaled from the load that the reference met at its best in between.
double ScaledSeconds(clockid_t clock, const std::function<void()>& work, int runs) {
    double reference = ReferenceSeconds();
    double least = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        least = std::min(least, LeastSeconds(clock, work, 1));
        reference = std::min(reference, ReferenceSeconds());
    }
    return least * kReferenceSeconds / reference;
}

}  // namespace

bool AddBudgetGroup(std::string_view name, void (*measure)()) {
    return Groups().emplace(name, measure).second;
}

void AtMost(std::string_view what, double measured, double budget, std::string_view unit) {
    Judge(what, measured, unit, fmt::format("at most {:g}", budget), measured <= budget);
}

void AtLeast(std::string_view what, double measured, double budget, std::string_view unit) {
    Judge(what, measured, unit, fmt::format("at least {:g}", budget), measured >= budget);
}

void Report(std::string_view what, double measured, std::string_view unit) {
    Print(what, measured, unit, "");
}

double CpuSeconds(const std::function<void()>& work, int runs) {
    return ScaledSeconds(CLOCK_THREAD_CPUTIME_ID, work, runs);
}

double ProcessCpuSeconds(const std::function<void()>& work, int runs) {
    return ScaledSeconds(CLOCK_PROCESS_CPUTIME_ID, work, runs);
}

double LoadFactor() {
    constexpr int kRuns = 5;
    double least = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run) {
        least = std::min(least, ReferenceSeconds());
    }
    return least / kReferenceSeconds;
}

double WallSeconds(const std::function<void()>& work, int runs) {
    return LeastSeconds(CLOCK_MONOTONIC, work, runs);
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        throw std::invalid_argument("no figures to take the median of");
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

int64_t CountAllocations(const std::function<void()>& work) {
    const int64_t before = allocationCount;
    work();
    return allocationCount - before;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double OwnHeapMegabytes() {
    return static_cast<double>(ownBytes.load()) / (1 << 20);
}

}  // namespace tactics

void* operator new(size_t size) {
    ++tactics::allocationCount;
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) {
        tactics::ownBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(memory)),
                                    std::memory_order_relaxed);
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    tactics::ownBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(memory)),
                                std::memory_order_relaxed);
    std::free(memory);
}

/// The arguments are the groups to run; with none, all.
int main(int argc, char** argv) {
    for (const auto& [name, measure] : tactics::Groups()) {
        if (argc == 1 || std::find(argv + 1, argv + argc, name) != argv + argc) {
            fmt::print("{}\n", name);
            try {
                measure();
            } catch (const std::exception& error) {
                // The group's remaining budgets go unmeasured: a miss, and the others still run.
                fmt::print("  failed: {}\n", error.what());
                ++tactics::missCount;
            }
        }
    }
    fmt::print(
        "processor figures are scaled to an unloaded machine: the reference workload "
        "takes {:.3g} times its unloaded cost now\n",
        tactics::LoadFactor());
    fmt::print("{} missed\n", tactics::missCount);
    return tactics::missCount == 0 ? 0 : 1;
}
