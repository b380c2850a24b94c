#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tactics {

/// What the program's switches say.
struct Options {
    std::string packagePath;
    std::string dataPath;
    /// Run in an empty scene, in place of the package's first scene and start module.
    std::string scriptPath;
    bool isHeadless = false;
    /// Nobody plays; the scripts may play by themselves.
    bool isUnattended = false;
    /// With it the clock is simulated: every frame takes this many seconds and nothing waits.
    std::optional<double> step;
    std::optional<int> frameLimit;
    int width = 1280;
    int height = 720;
    /// Where the last frame is saved, as a PNG file.
    std::string screenshotPath;
    /// Draws without showing a window even if there is a display. Only tests set it.
    bool isOffscreen = false;
    /// --help: print the usage and do nothing else.
    bool isHelp = false;
};

/// Bad usage is an Error. `arguments` is without the program's name. --help wins over every
/// other switch, and over their faults.
Options ParseOptions(std::span<const std::string_view> arguments);

std::string_view UsageText();

}  // namespace tactics
