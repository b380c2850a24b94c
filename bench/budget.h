#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace tactics {

/// Defines a group of measurements that `bench/run` runs: BUDGETS(Binding) { AtMost(...); }
#define BUDGETS(group)                                                           \
    void Measure##group();                                                       \
    const bool kHas##group = ::tactics::AddBudgetGroup(#group, &Measure##group); \
    void Measure##group()

bool AddBudgetGroup(std::string_view name, void (*measure)());

// Each prints a line with the figure beside its budget; a miss makes the run fail.
void AtMost(std::string_view what, double measured, double budget, std::string_view unit);
void AtLeast(std::string_view what, double measured, double budget, std::string_view unit);
/// A figure that has no budget.
void Report(std::string_view what, double measured, std::string_view unit);

/// The processor time that this thread spends in `work`, in seconds, as an unloaded machine would
/// spend it. Each of the `runs` is measured between two runs of a fixed reference workload, and the
/// least of the work's runs is scaled by what the least of the reference's runs took against its
/// cost on an unloaded machine: the other load of a shared machine slows both alike, and cancels.
double CpuSeconds(const std::function<void()>& work, int runs = 7);
/// The same by the processor time of every thread of the process, for work that has threads of
/// its own.
double ProcessCpuSeconds(const std::function<void()>& work, int runs = 7);
/// How many times its cost on an unloaded machine the reference workload takes now, at its best
/// of a few runs: what divides a figure measured by hand into its unloaded cost.
double LoadFactor();
/// The same by the wall clock.
double WallSeconds(const std::function<void()>& work, int runs = 1);
/// Of figures measured in turns: what a lucky or unlucky turn does not move.
double Median(std::vector<double> values);

/// How often this thread calls operator new during `work`.
int64_t CountAllocations(const std::function<void()>& work);
/// What the whole process has allocated and not freed.
double HeapMegabytes();
/// What our code holds through operator new, on any thread: the heap less what C libraries hold
/// themselves, such as the GL driver with the caches that it fills and empties as it likes.
double OwnHeapMegabytes();

}  // namespace tactics
