#include "app/options.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/error.h"
#include "platform/core/file.h"

namespace tactics {
namespace {

std::string DefaultDataPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return JoinPath(data, "tactics");
    }
    const char* home = std::getenv("HOME");
    return JoinPath(home ? home : ".", ".local/share/tactics");
}

void Check(const Options& options) {
    if (options.packagePath.empty() && options.scriptPath.empty()) {
        throw Error("either --app or --script is needed");
    }
    if (!options.packagePath.empty() && !std::filesystem::is_directory(options.packagePath)) {
        throw Error("there is no folder {}", options.packagePath);
    }
    if (!options.scriptPath.empty() && !IsFile(options.scriptPath)) {
        throw Error("there is no file {}", options.scriptPath);
    }
    if (options.step.value_or(1) <= 0) {
        throw Error("--step must be above 0");
    }
    if (options.frameLimit.value_or(0) < 0) {
        throw Error("--frames cannot be negative");
    }
}

}  // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    options.dataPath = DefaultDataPath();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const auto value = [&] {
            if (++i == arguments.size()) {
                throw Error("{} needs a value", name);
            }
            return arguments[i];
        };
        if (name == "--app") {
            options.packagePath = value();
        } else if (name == "--data") {
            options.dataPath = value();
        } else if (name == "--script") {
            options.scriptPath = value();
        } else if (name == "--headless") {
            options.isHeadless = true;
        } else if (name == "--step") {
            options.step = ParseDouble(value());
        } else if (name == "--frames") {
            options.frameLimit = ParseInt(value());
        } else {
            throw Error("unknown switch {}", name);
        }
    }
    Check(options);
    return options;
}

std::string_view UsageText() {
    return R"(usage: tactics [switches]
  --app DIR          the application package: built-in scenes, resources, configuration
  --data DIR         the persistent data folder (default: tactics under XDG_DATA_HOME)
  --script FILE      run FILE in an empty scene in place of the start module
  --headless         no window, GL or sound device
  --step SECONDS     a simulated clock: every frame takes this long, and nothing waits
  --frames N         quit after N frames
)";
}

}  // namespace tactics
