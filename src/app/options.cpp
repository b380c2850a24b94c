/*
 * Reads the command line in one pass from left to right, and checks the combination only at the
 * end, so that the order of the switches does not matter. A problem is thrown as an Error whose
 * message is meant for the user. When a switch is repeated, its last value counts.
 */
#include "app/options.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/render/texture.h"

namespace tactics {
namespace {

std::string DefaultDataPath() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return JoinPath(data, "tactics");
    }
    const char* home = std::getenv("HOME");
    // With HOME at /home/a this gives /home/a/.local/share/tactics; without HOME the folder lies
    // below the working directory.
    return JoinPath(home ? home : ".", ".local/share/tactics");
}

void ParseSize(std::string_view text, Options& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is not a number becomes 0, which the range check below refuses.
    options.width = TryParseInt(sides.front()).value_or(0);
    options.height = TryParseInt(sides.back()).value_or(0);
    // The count is needed too: "1280" alone is both front and back, and would otherwise pass as
    // 1280 by 1280.
    if (sides.size() != 2 || std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > Texture::kMaxSide) {
        throw Error("--size takes a width and a height up to {}, such as 1280x720",
                    Texture::kMaxSide);
    }
}

void Check(const Options& options) {
    if (options.packagePath.empty() && options.scriptPath.empty()) {
        throw Error("either --app or --script is needed");
    }
    // The package may be left out when a script is given, so only a path that was set is checked.
    if (!options.packagePath.empty() && !std::filesystem::is_directory(options.packagePath)) {
        throw Error("there is no folder {}", options.packagePath);
    }
    if (!options.scriptPath.empty() && !IsFile(options.scriptPath)) {
        throw Error("there is no file {}", options.scriptPath);
    }
    if (options.isHeadless && !options.screenshotPath.empty()) {
        throw Error("--headless draws nothing for --screenshot to save");
    }
    // An absent step counts as 1 here and so passes.
    if (options.step.value_or(1) <= 0) {
        throw Error("--step must be above 0");
    }
    // 0 is allowed, as is leaving the limit out.
    if (options.frameLimit.value_or(0) < 0) {
        throw Error("--frames cannot be negative");
    }
}

}  // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    // Help wins wherever it stands, even beside switches that would be refused, and returns before
    // the defaults and checks.
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        options.isHelp = true;
        return options;
    }
    options.dataPath = DefaultDataPath();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        // Moves the loop's own index on to the value, so that the loop's step then reaches the
        // next switch. For "--frames 3", i goes from 0 to 1 here and to 2 in the loop. The value
        // is taken as it is, even if it starts with dashes.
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
        } else if (name == "--unattended") {
            options.isUnattended = true;
        } else if (name == "--step") {
            options.step = ParseDouble(value());
        } else if (name == "--frames") {
            options.frameLimit = ParseInt(value());
        } else if (name == "--size") {
            ParseSize(value(), options);
        } else if (name == "--screenshot") {
            options.screenshotPath = value();
        } else {
            throw Error("unknown switch {}", name);
        }
    }
    Check(options);
    return options;
}

// The text ends with a line break, so callers print it without adding one.
std::string_view UsageText() {
    return R"(usage: tactics [switches]
  --app DIR          the application package: built-in scenes, resources, configuration
  --data DIR         the persistent data folder (default: tactics under XDG_DATA_HOME)
  --script FILE      run FILE in an empty scene in place of the start module
  --headless         no window, GL or sound device
  --unattended       nobody plays: the game may play by itself
  --step SECONDS     a simulated clock: every frame takes this long, and nothing waits
  --frames N         quit after N frames
  --size WxH         the screen's size (default: 1280x720)
  --screenshot FILE  save the last frame as a PNG; works with no display
  --help             print this and exit
)";
}

}  // namespace tactics
