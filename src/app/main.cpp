/*
 * Turns the command line into a run and each failure into an exit status: 2 with the usage text
 * for bad switches, 1 for an exception while the application is set up or runs.
 */
#include <fmt/core.h>

#include <vector>

#include "app/application.h"

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

}  // namespace

int main(int argc, char** argv) {
    using namespace tactics;
    Options options;
    try {
        // Skips the program's own name.
        options = ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "tactics: {}\n{}", error.what(), UsageText());
        return kBadUsage;
    }
    if (options.isHelp) {
        fmt::print("{}", UsageText());
        return 0;
    }
    try {
        Application application(options);
        application.Start();
        return application.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "tactics: {}\n", error.what());
        return kFailure;
    }
}
