#pragma once

#include <optional>
#include <string>

#include "platform/core/json.h"

namespace tactics {

/// What the program knows of where and how it runs. A service.
struct Device {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;

    /// The application package, as a full path; it may not exist.
    std::string packagePath;
    /// Where the application keeps what must outlast a run, as a full path.
    std::string persistentDataPath;
    /// The package's "app.json"; an empty object without one.
    Json configuration{Json::MemberList()};
    /// No window, GL or sound device.
    bool isHeadless = true;
    /// Frames take a fixed time and nothing waits for the real clock.
    bool isClockSimulated = false;
    /// Nobody is there to play: the scripts may walk through the game by themselves.
    bool isUnattended = false;

    int targetFrameRate = 60;                // 0 or less: as fast as it goes
    int sleepTimeout = kSystemSleepTimeout;  // seconds until the screen sleeps
    /// Once set, the run ends after the current frame.
    std::optional<int> exitStatus;

    std::string Version() const;
    bool IsDebugBuild() const;
    /// The first status asked for holds.
    void Quit(int status);
};

}  // namespace tactics
