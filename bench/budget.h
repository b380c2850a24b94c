#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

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

/// The processor time that this thread spends in `work`, in seconds: the least of `runs`, which
/// is the one that other load disturbed least.
double CpuSeconds(const std::function<void()>& work, int runs = 7);
/// The same by the wall clock.
double WallSeconds(const std::function<void()>& work, int runs = 1);

/// How often this thread calls operator new during `work`.
int64_t CountAllocations(const std::function<void()>& work);
/// What the whole process has allocated and not freed.
double HeapMegabytes();
/// What our code holds through operator new, on any thread: the heap less what C libraries hold
/// themselves, such as the GL driver with the caches that it fills and empties as it likes.
double OwnHeapMegabytes();

}  // namespace tactics
