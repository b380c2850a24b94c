/*
 * Measures downloading, unpacking and receiving messages by the wall clock, since much of that
 * work happens outside this thread. The first two are driven from Lua and raced against curl and
 * unzip on the same files, with a limit on the memory they add. The last has a local server send a
 * million prepared frames and times how fast a Lua handler counts them.
 */
#include <filesystem>
#include <fstream>

#include "budget.h"
#include "connectivity/link/frames.h"
#include "platform/core/random.h"
#include "servers/game_server.h"
#include "support/nginx.h"

namespace tactics {
namespace {

/// Half noise, so that it compresses about as content does.
void WriteLargeFile(const std::string& path, int megabytes) {
    RandomSource random;
    // One random megabyte is repeated through the file. Deflate looks back only 32 KB, so the
    // repeats do not make the file compress better.
    Bytes block(1 << 20, '\0');
    for (char& byte : block) {
        byte = static_cast<char>(random.Range(0, 16));
    }
    std::ofstream file(path, std::ios::binary);
    for (int i = 0; i < megabytes; ++i) {
        file << block;
    }
}

void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        throw Error("this failed: {}", command);
    }
}

/// The most memory that the process has had resident since this was last asked.
double TakePeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    // The number is read only once its label has matched, which also ends the loop; without the
    // label the result is 0.
    for (std::string word; status >> word && !(word == "VmHWM:" && status >> kilobytes);) {
    }
    // On Linux, writing 5 here resets the peak to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes / 1024;
}

/// Times the script, which ends by calling done(true), against the command. Both make `output`.
void Compare(Sandbox& sandbox, std::string_view what, const std::string& script,
             const std::string& command, const std::string& output) {
    double ours = 1e9;
    double theirs = 1e9;
    // The first call drops the peak of earlier work, so that the second gives the present level.
    // The commands are processes of their own, so their memory is not counted.
    TakePeakMegabytes();
    const double before = TakePeakMegabytes();
    for (int round = 0; round < 3; ++round) {
        theirs = std::min(theirs, WallSeconds([&] { Shell(command); }));
        std::filesystem::remove(output);
        ours = std::min(
            ours, WallSeconds([&] {
                sandbox.Lua("result = nil function done(good) result = good end " + script);
                // Waits for any result but nil, so a reported failure ends the wait too, and the
                // assert below then raises it.
                sandbox.RunUntil([&] { return sandbox.Eval<bool>("result ~= nil"); }, 300);
            }));
        sandbox.Lua("assert(result)");
        std::filesystem::remove(output);
    }
    // Best of three against best of three: 2 s for the command and 2.5 s for ours gives 0.8, which
    // just passes.
    AtLeast(what, theirs / ours, 0.8, "x");
    AtMost("memory that it adds", TakePeakMegabytes() - before, 32, "MB");
}

BUDGETS(Update) {
    Sandbox sandbox;
    const std::string home = sandbox.Scratch().Path();
    const std::string output = home + "/data/large";
    const Nginx nginx(home);
    WriteLargeFile(home + "/large", 1024);
    Compare(sandbox, "speed of a 1 GB download, against curl",
            fmt::format(
                R"(local job = Game.CMgrHot.Instance:Create("{}/large", nil, 300, "{}", false, true)
                           job:OnFinish(function() done(not job.IsError) end)
                           Game.CMgrHot.Instance:Add(job))",
                nginx.Url(), output),
            fmt::format("curl --silent --fail --output {} {}/large", output, nginx.Url()), output);

    WriteLargeFile(home + "/large", 256);
    Shell(fmt::format("cd {} && zip -q -1 large.zip large", home));
    Compare(sandbox, "speed of unpacking 256 MB, against unzip",
            fmt::format("Game.CMgrHot.Instance:UnZipFirstAsset('{}/large.zip', nil, done)", home),
            fmt::format("cd {} && unzip -q -d data large.zip", home), output);
}

BUDGETS(Link) {
    constexpr int kMessages = 1'000'000;
    Bytes stream;
    // The frames are built before the clock starts. Each text is padded to 64 characters, 64 MB in
    // all before framing.
    for (int i = 0; i < kMessages; ++i) {
        stream += AssembleFrame(1, i, 2, fmt::format("{:64}", i));
    }
    Sandbox sandbox;
    const TcpServer server([&](const TcpConnection& client) { client.Send(stream); });
    const double seconds = WallSeconds([&] {
        sandbox.Lua(fmt::format(R"(count = 0
            Game.CMgrNet.Instance:ConnectServer("{}", assert)
            Game.CMgrNet.Instance:RegisterReceive(function() count = count + 1 end))",
                                server.Gate()));
        sandbox.RunUntil([&] { return sandbox.Eval<int>("count") == kMessages; });
    });
    // The budget allows five seconds for the million messages, connecting included.
    AtLeast("messages of 64 bytes handed to Lua", sandbox.Eval<int>("count") / seconds, 200'000,
            "a second");
}

}  // namespace
}  // namespace tactics
