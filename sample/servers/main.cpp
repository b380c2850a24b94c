/*
 * Starts the sample's servers, makes a package copy that names them, and runs the client on it as
 * a child process. The client's exit status becomes this program's own, and the copy is deleted
 * whether or not the run succeeded.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "platform/core/error.h"
#include "servers/servers.h"

namespace {

// Global because a signal handler is a plain function and cannot capture it.
pid_t client = 0;

/// Runs the client to its end and returns its exit status.
int RunClient(std::vector<char*> command, std::string package) {
    std::string packageSwitch = "--app";
    // The switch goes right after the program's name, so "client --frames 3" becomes "client --app
    // PACKAGE --frames 3".
    command.insert(command.begin() + 1, {packageSwitch.data(), package.data()});
    command.push_back(nullptr);
    if (posix_spawn(&client, command[0], nullptr, nullptr, command.data(), environ) != 0) {
        throw tactics::Error("cannot run {}", command[0]);
    }
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(stop, [](int signal) { kill(client, signal); });
    }
    int status = 0;
    // A forwarded signal may interrupt the wait, which then goes on until the client has ended.
    TEMP_FAILURE_RETRY(waitpid(client, &status, 0));
    // A client killed by a signal gives 128 plus its number, as shells do: 130 for SIGINT, which
    // is 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

/// Runs the client with the sample's package, for which the sample's servers run just as long.
int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: with_servers BUILT_SAMPLE_FOLDER CLIENT [switches]\n");
        return 2;
    }
    const std::string sample = argv[1];
    // The process id keeps the copies of simultaneous runs apart.
    const std::string package = fmt::format("{}/running-{}", sample, getpid());
    int status = 1;
    try {
        const tactics::SampleServers servers(sample + "/server");
        servers.MakePackage(sample + "/app", package);
        status = RunClient({argv + 2, argv + argc}, package);
    } catch (const std::exception& error) {
        fmt::print(stderr, "with_servers: {}\n", error.what());
    }
    // With an error code, remove_all does not throw, so a failed clean-up leaves the status as it
    // is.
    std::error_code ignored;
    std::filesystem::remove_all(package, ignored);
    return status;
}
