#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "budget.h"
#include "platform/core/error.h"
#include "support/project_paths.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

/// Seconds from starting the sample's client headless, on its real clock, until it writes this
/// on its standard error; then it is stopped.
double SecondsUntilLogged(const std::string& data, std::string_view awaited) {
    const std::string client = BuildPath("bin/tactics");
    const std::string app = BuildPath("sample/app");
    const std::vector<const char*> command = {client.c_str(), "--app",      app.c_str(), "--data",
                                              data.c_str(),   "--headless", nullptr};
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw Error("no pipe for the client");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool isStarted = posix_spawn(&child, client.c_str(), &actions, nullptr,
                                       const_cast<char**>(command.data()), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string heard;
    pollfd readable{.fd = ends[0], .events = POLLIN, .revents = 0};
    char buffer[4096];
    // Generous, for a machine under heavy load; a start that takes this long has missed anyway.
    constexpr int kPatienceMilliseconds = 30'000;
    while (isStarted && heard.find(awaited) == std::string::npos &&
           poll(&readable, 1, kPatienceMilliseconds) == 1) {
        const ssize_t count = read(ends[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        heard.append(buffer, static_cast<size_t>(count));
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    close(ends[0]);
    int status = 0;
    if (isStarted) {
        kill(child, SIGTERM);
        waitpid(child, &status, 0);
    }
    if (heard.find(awaited) == std::string::npos) {
        throw Error("the client never logged \"{}\" ({:.1f} s, exit status {:#x}); it said: {}",
                    awaited, seconds.count(), status, heard);
    }
    return seconds.count();
}

BUDGETS(Startup) {
    const ScratchFolder scratch;
    const std::string data = scratch.Path("data");
    // A warm cache: all the sample's content, as a finished update leaves it.
    std::filesystem::copy(BuildPath("sample/server/1"), data,
                          std::filesystem::copy_options::recursive);
    // The start module logs this once its first pass is over, so its first line ran before.
    constexpr std::string_view kStarted = "The sample has started";
    SecondsUntilLogged(data, kStarted);
    double least = 1e9;
    for (int run = 0; run < 5; ++run) {
        least = std::min(least, SecondsUntilLogged(data, kStarted));
    }
    AtMost("a warm headless start until the start module's first pass ran", least * 1000, 200,
           "ms");
}

}  // namespace
}  // namespace tactics
