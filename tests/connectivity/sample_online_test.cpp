/*
 * Runs the sample's update and login scripts against servers that the fixture starts over a small
 * set of content. Publish() packs a version into the served folder, Play() runs a script in a
 * client inside the test, and RunClient() runs the update in a separate process that can be
 * killed. Both kinds of client use the same app and data folders under `home`, so one run finds
 * the cache that the run before it left. Tests that need an empty cache delete the data folder
 * first.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "frame/content/resources.h"
#include "pack/packer.h"
#include "platform/core/file.h"
#include "servers/servers.h"
#include "support/game_test.h"
#include "support/project_paths.h"

namespace tactics {
namespace {

namespace fs = std::filesystem;

/// The sample's update and login scripts against its servers, over a little content that changes.
class SampleOnline : public testing::Test {
protected:
    // The parent folders are made first because fs::copy does not create them. Without a recursive
    // option it copies the files directly in a folder and leaves deeper ones out. Version 1 is
    // packed before the servers start on that folder.
    SampleOnline() {
        for (const char* folder : {"Lua/Core", "Lua/Online", "Protocol"}) {
            fs::create_directories(home.Path("content/ABOriginal/") + folder);
            fs::copy(BuildPath("sample/content/ABOriginal/") + folder,
                     home.Path("content/ABOriginal/") + folder);
        }
        DescribeEverything();
        Publish(1, "first");
        servers.emplace(home.Path("server"));
        servers->MakePackage(BuildPath("sample/app"), home.Path("app"));
    }

    // Late.txt has the same content in every version, so a new version differs in its news and its
    // number. The doubled braces are fmt's way of writing single ones.
    void Publish(int version, const char* news) {
        home.Write("content/pack.json",
                   fmt::format(R"({{"version": {}, "fetchLater": ["Late"]}})", version));
        home.Write("content/News.txt", news);
        home.Write("content/Late.txt", "late");
        PackContent(home.Path("content"), home.Path("server"));
    }

    /// Starts the client and runs `body` as a task, for at most so many frames. Gives its result.
    std::string Play(const char* body, int frames = INT32_MAX) {
        // `result` becomes the body's return value, or the error's text when it raises one, so a
        // failed update can be compared like any other result. The body must return something:
        // with no value, select() gives nothing and tostring() itself fails, leaving `result`
        // unset.
        Sandbox client([this](Options& options) {
            options.packagePath = home.Path("app");
            options.dataPath = home.Path("data");
        });
        client.Lua(fmt::format(R"(require "Core/Task".Start(function()
            result = tostring(select(2, pcall(function() {} end))) end))",
                               body));
        // When the frames run out first, `result` is still nil and reads as an empty string, which
        // callers take to mean that the run was cut short. The client is torn down on return, in
        // the middle of whatever it was doing.
        client.RunUntil([&] { return frames-- == 0 || client.Eval<bool>("result ~= nil"); });
        EXPECT_EQ(TakeUncaughtCount(), 0) << client.TakeLog();
        return client.Eval<std::string>("result");
    }

    /// Runs the update in a client process of its own, which is killed after `killAfter` unless it
    /// has ended by then. Returns its exit status, or -1 when it was killed; and how long it ran.
    std::pair<int, std::chrono::duration<double>> RunClient(
        std::chrono::duration<double> killAfter) {
        // Exit status 3 marks an update that failed by itself, apart from 0 for success and the -1
        // given for a kill.
        const std::string script = home.Write("update.lua", R"(
            require "Core/Task".Start(function()
                local succeeded, problem = pcall(require "Online/Update".Run, function() end)
                Engine.Quit(succeeded and 0 or 3)
            end))");
        std::string words[] = {
            BuildPath("bin/tactics"), "--headless", "--app", home.Path("app"), "--data",
            home.Path("data"),        "--script",   script};
        // The pointers refer to the strings in `words`, which must stay alive and unchanged until
        // the process has been spawned. The list has to end with a null pointer.
        std::vector<char*> command;
        for (std::string& word : words) {
            command.push_back(word.data());
        }
        command.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t client = 0;
        const auto start = std::chrono::steady_clock::now();
        const int failure =
            posix_spawn(&client, command[0], &quiet, nullptr, command.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (failure != 0) {
            throw Error("cannot run the client");
        }
        int status = 0;
        // waitpid gives 0 while the client still runs. After a kill the second, blocking call
        // reaps it, so it no longer writes to the data folder when the next run begins. If it
        // ended just before the signal, its real exit status is returned and not -1.
        while (waitpid(client, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - start > killAfter) {
                kill(client, SIGKILL);
                waitpid(client, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                std::chrono::steady_clock::now() - start};
    }

    /// The files of the local version list whose content does not have the listed hash.
    std::string SpoiledFiles() {
        // A file counts as spoiled when it is missing or when its hash differs from the listed
        // one. An empty result means that the list and the files agree.
        return Play(R"(
            local spoiled, hot = "", Game.CMgrHot.Instance
            for _, entry in pairs(hot:GetLocalVer().list) do
                local path = Game.CMgrRes.Instance:GetResPath(entry.lowName)
                if not Game.Files.FileExists(path)
                        or Game.Vexo.VexoUtil.Get(Engine.FileStream(path)) ~= entry.hash then
                    spoiled = spoiled .. entry.lowName .. " "
                end
            end
            return spoiled)");
    }

    // Gives the update's count and the two texts, such as "1 first late". Run stands before
    // another value in the list, so Lua keeps just its first result.
    static constexpr const char* kUpdate = R"(
        local count, res = require "Online/Update".Run(function() end), Game.CMgrRes.Instance
        res.isOpenSA = false
        return count .. " " .. res:Load("News.txt").text .. " " .. res:Load("Late.txt").text)";

    // Declared before the servers, so that it is destroyed after them and the folder they serve
    // outlives them.
    ScratchFolder home;
    std::optional<SampleServers> servers;
};

TEST_F(SampleOnline, AnEmptyCacheIsFilledAndThenOnlyChangesAreFetched) {
    EXPECT_EQ(Play(kUpdate), "1 first late");
    EXPECT_EQ(Play(kUpdate), "0 first late");

    Publish(2, "second");
    const std::string served = home.Path("server/2/vexo/android/cn/ab/news.txt_ab");
    const Bytes good = ReadFile(served);
    // The served bundle is damaged after packing, so its content no longer fits the published
    // list. The update must fail by name, and the client must go on loading version 1.
    ReplaceFile(served, "spoiled on the way");
    EXPECT_EQ(Play(kUpdate), "news.txt_ab cannot be downloaded");
    EXPECT_EQ(Play("return Game.CMgrRes.Instance:Load('News.txt').text"), "first");
    ReplaceFile(served, good);
    // The manifest waited for the bundle that failed.
    EXPECT_EQ(Play(kUpdate), "2 second late");
}

TEST_F(SampleOnline, AnUpdateThatIsCutShortIsFinishedByTheNextRun) {
    // Cuts the update after 1, 4, 7 and more frames, from an empty cache each time, until a run is
    // long enough to give a result. The count in the following full run depends on how far the cut
    // one came, so only the end of its text is compared.
    for (int frames = 1;; frames += 3) {
        fs::remove_all(home.Path("data"));
        if (!Play(kUpdate, frames).empty()) {
            break;
        }
        ASSERT_THAT(Play(kUpdate), testing::EndsWith(" first late")) << frames;
    }
}

TEST_F(SampleOnline, AClientKilledDuringAnUpdateFinishesItTheNextTime) {
    const auto [status, whole] = RunClient(std::chrono::seconds(60));
    ASSERT_EQ(status, 0);
    constexpr int kMoments = 10;
    for (int moment = 0; moment < kMoments; ++moment) {
        SCOPED_TRACE(moment);
        // The measured time of a full run sets the moments of the kill: from 0.3 of it for moment
        // 0 to 0.3 + 0.7 * 9 / 10 = 0.93 for moment 9. The killed run's status is ignored, since a
        // quick one may have finished. A last update with count 0 proves that nothing was left to
        // fetch.
        fs::remove_all(home.Path("data"));
        // The first third or so goes to starting up.
        RunClient(whole * (0.3 + 0.7 * moment / kMoments));
        EXPECT_EQ(RunClient(std::chrono::seconds(60)).first, 0);
        EXPECT_EQ(SpoiledFiles(), "");
        EXPECT_EQ(Play(kUpdate), "0 first late");
    }
}

TEST_F(SampleOnline, LoginEndsWithTheServersProtobufReply) {
    EXPECT_EQ(Play("return require 'Online/Session'.LogIn()"), "欢迎, guest");
}

}  // namespace
}  // namespace tactics
