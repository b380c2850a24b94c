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

double LeastSeconds(clockid_t clock, const std::function<void()>& work, int runs) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    double least = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const double start = now();
        work();
        least = std::min(least, now() - start);
    }
    return least;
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
    return LeastSeconds(CLOCK_THREAD_CPUTIME_ID, work, runs);
}

double WallSeconds(const std::function<void()>& work, int runs) {
    return LeastSeconds(CLOCK_MONOTONIC, work, runs);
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
    fmt::print("{} missed\n", tactics::missCount);
    return tactics::missCount == 0 ? 0 : 1;
}
