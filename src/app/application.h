#pragma once

#include "app/options.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"

namespace tactics {

/// Describes every class to scripts and content, once a process.
void DescribeEverything();

/// The one place where the layers are wired together: a world that is ready for its first frame.
class Application {
public:
    explicit Application(Options options);

    /// Loads the package's first scene, or runs the script that stands in for it.
    void Start();
    /// Runs frames until something quits or the frame limit is reached. Returns the exit status.
    int Run();

private:
    void OpenWindow();

    Options options_;
    std::optional<Window> window_;  // outlasts the world, which draws with it
    World world_;
};

}  // namespace tactics
