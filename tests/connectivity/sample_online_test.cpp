#include <filesystem>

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

    void Publish(int version, const char* news) {
        home.Write("content/pack.json",
                   fmt::format(R"({{"version": {}, "fetchLater": ["Late"]}})", version));
        home.Write("content/News.txt", news);
        home.Write("content/Late.txt", "late");
        PackContent(home.Path("content"), home.Path("server"));
    }

    /// Starts the client and runs `body` as a task, for at most so many frames. Gives its result.
    std::string Play(const char* body, int frames = INT32_MAX) {
        Sandbox client([this](Options& options) {
            options.packagePath = home.Path("app");
            options.dataPath = home.Path("data");
        });
        client.Lua(fmt::format(R"(require "Core/Task".Start(function()
            result = tostring(select(2, pcall(function() {} end))) end))",
                               body));
        client.RunUntil([&] { return frames-- == 0 || client.Eval<bool>("result ~= nil"); });
        EXPECT_EQ(TakeUncaughtCount(), 0) << client.TakeLog();
        return client.Eval<std::string>("result");
    }

    static constexpr const char* kUpdate = R"(
        local count, res = require "Online/Update".Run(function() end), Game.CMgrRes.Instance
        res.isOpenSA = false
        return count .. " " .. res:Load("News.txt").text .. " " .. res:Load("Late.txt").text)";

    ScratchFolder home;
    std::optional<SampleServers> servers;
};

TEST_F(SampleOnline, AnEmptyCacheIsFilledAndThenOnlyChangesAreFetched) {
    EXPECT_EQ(Play(kUpdate), "1 first late");
    EXPECT_EQ(Play(kUpdate), "0 first late");

    Publish(2, "second");
    const std::string served = home.Path("server/2/vexo/android/cn/ab/news.txt_ab");
    const Bytes good = ReadFile(served);
    ReplaceFile(served, "spoiled on the way");
    EXPECT_EQ(Play(kUpdate), "news.txt_ab cannot be downloaded");
    EXPECT_EQ(Play("return Game.CMgrRes.Instance:Load('News.txt').text"), "first");
    ReplaceFile(served, good);
    // The manifest waited for the bundle that failed.
    EXPECT_EQ(Play(kUpdate), "2 second late");
}

TEST_F(SampleOnline, AnUpdateThatIsCutShortIsFinishedByTheNextRun) {
    for (int frames = 1;; frames += 3) {
        fs::remove_all(home.Path("data"));
        if (!Play(kUpdate, frames).empty()) {
            break;
        }
        ASSERT_THAT(Play(kUpdate), testing::EndsWith(" first late")) << frames;
    }
}

TEST_F(SampleOnline, LoginEndsWithTheServersProtobufReply) {
    EXPECT_EQ(Play("return require 'Online/Session'.LogIn()"), "欢迎, guest");
}

}  // namespace
}  // namespace tactics
