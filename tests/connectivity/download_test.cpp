/*
 * Drives the download queue of `CMgrHot` from Lua against servers that answer well, wrongly or not
 * to the end, and checks the files left behind and the outcomes reported. A script makes jobs with
 * `job` or `hot:Create` and adds them to the queue. `Run` then steps the game until the queue is
 * empty and takes the text that the finish handlers appended to `notes`, so their order shows in
 * it.
 */
#include <filesystem>

#include "connectivity/update/hot_update.h"
#include "frame/content/config.h"
#include "frame/content/resources.h"
#include "platform/core/file.h"
#include "servers/game_server.h"
#include "servers/loopback_server.h"
#include "support/game_test.h"
#include "support/nginx.h"

namespace tactics {
namespace {

class Downloads : public GameTest {
protected:
    Downloads() {
        SetGlobal("path", path);
        // `job` does not add what it makes, which lets a script change the job first. Its handler
        // notes "failed" or the second argument of `Create`, here "data".
        Lua(R"(hot, notes = Game.CMgrHot.Instance, ""
               function note(text) notes = notes .. text .. " " end
               function job(url, path, resumes)
                   local made = hot:Create(url, "data", 30, path, false, resumes)
                   made:OnFinish(function(self, data) note(self.IsError and "failed" or data) end)
                   return made
               end)");
    }

    /// Runs the queue dry; returns what the handlers noted.
    std::string Run(std::string_view script) {
        Lua(script);
        // The wait ends on an empty queue and not on a note, so a job that reports nothing gives
        // an empty result.
        EXPECT_TRUE(RunUntil([] { return CMgrHot::Instance()._downList.IsEmpty(); }));
        const auto notes = Eval<std::string>("notes");
        Lua("notes = ''");
        return notes;
    }

    std::string path = Scratch().Path("new/folder/file");
    std::atomic<int> requests = 0;
    LoopbackServer server;
};

/// Says that the file has 10 bytes, and answers a GET with exactly `reply`.
TcpServer MisbehavingServer(std::string reply, std::string& request) {
    // `request` is held by reference and must outlive the server. A HEAD is answered but not
    // recorded, so the text stays empty until a GET comes.
    return TcpServer([reply = std::move(reply), &request](const TcpConnection& client) {
        char buffer[4096];
        const std::string_view head = client.Receive(buffer);
        if (head.starts_with("GET")) {
            request = head;
        }
        client.Send("HTTP/1.1 " +
                    (head.starts_with("GET") ? reply : "200 OK\r\nContent-Length: 10\r\n\r\n"));
    });
}

TEST_F(Downloads, NoGoodFileIsLostAndNoBadOneCalledGood) {
    const std::string whole = "200 OK\r\nContent-Length: 10\r\n\r\n0123456789";
    const std::string cut = "200 OK\r\nContent-Length: 10\r\n\r\n012345";
    // The length is that of the body given, not of the range: "4-9" with "45" is a complete
    // message of 2 bytes that falls short of the 6 it promises.
    const auto partial = [](const char* range, const char* body) {
        return fmt::format(
            "206 Partial\r\nContent-Range: bytes {}/10\r\nContent-Length: {}\r\n\r\n{}", range,
            std::strlen(body), body);
    };
    // The file holds `before` at the start and `after` at the end; `range` is looked for in the
    // GET. "abcd" in place of the true bytes shows that an ignored range replaces the file and
    // does not add to it. Eleven bytes are more than the stated 10, so that job starts over from
    // 0. A file of ten is complete as it is: if a GET were sent, the 500 would fail the job.
    const struct {
        const char* name;
        bool resumes;
        std::string before, reply;
        const char *range, *outcome, *after;
    } cases[] = {
        {"resumed", true, "0123", partial("4-9", "456789"), "bytes=4-", "data ", "0123456789"},
        {"range ignored", true, "abcd", whole, "bytes=4-", "data ", "0123456789"},
        {"another range", true, "0123", partial("2-9", "23456789"), "bytes=4-", "failed ", "0123"},
        {"short body", true, "0123", partial("4-9", "45"), "bytes=4-", "failed ", "012345"},
        {"416", true, "0123", "416 No\r\n\r\nerror!", "bytes=4-", "failed ", "0123"},
        {"too long", true, "0123456789x", partial("0-9", "0123456789"), "bytes=0-", "data ",
         "0123456789"},
        {"grew since its size was asked", true, "0123",
         "200 OK\r\nContent-Length: 12\r\n\r\n0123456789ab", "bytes=4-", "failed ", "0123456789ab"},
        {"complete", true, "0123456789", "500 Unasked\r\n\r\n", "", "data ", "0123456789"},
        {"replaced", false, "old", whole, "", "data ", "0123456789"},
        {"cut", false, "old", cut, "", "failed ", "old"},
        {"404", false, "old", "404 No\r\n\r\nerror page", "", "failed ", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplaceFile(path, c.before);
        std::string request;
        {
            // Lives in an inner block, so that the server is gone before `request` is read.
            const TcpServer peer = MisbehavingServer(c.reply, request);
            EXPECT_EQ(
                Run(fmt::format("hot:Add(job('http://{}/f', path, {}))", peer.Gate(), c.resumes)),
                c.outcome);
        }
        EXPECT_THAT(request, HasSubstr(c.range));
        EXPECT_EQ(ReadFile(path), c.after);
        EXPECT_FALSE(IsFile(path + ".part"));
    }

    // Into memory, the size is asked for but nothing is resumed.
    std::string request;
    const TcpServer peer = MisbehavingServer(whole, request);
    // The finish handlers run in the order they were added: "data" comes from `job`, then the text
    // "0123456789" with the size 10 joined to it.
    EXPECT_EQ(Run(fmt::format(R"(local made = job('http://{}/f', nil, true)
                                 made:OnFinish(function() note(made:GetText() .. made.Size) end)
                                 hot:Add(made))",
                              peer.Gate())),
              "data 012345678910 ");
    EXPECT_THAT(request, testing::Not(HasSubstr("Range")));

    // A file written afresh is fetched whatever size the scripts gave the job.
    EXPECT_EQ(Run(fmt::format("local made = job('http://{}/f', path) made.Size = 0 hot:Add(made)",
                              peer.Gate())),
              "data ");
    EXPECT_EQ(ReadFile(path), "0123456789");

    // Writes to /dev/full fail as on a full disk. The link stands where the download keeps its
    // unfinished file, so the finished one must survive the failure.
    std::filesystem::create_symlink("/dev/full", path + ".part");
    EXPECT_EQ(Run(fmt::format("hot:Add(job('http://{}/f', path))", peer.Gate())), "failed ");
    EXPECT_EQ(ReadFile(path), "0123456789");
}

TEST_F(Downloads, ARealServerResumes) {
    Bytes content;
    // Appends its own length over and over, "0" to "9", then "10", "12" and so on. The text has no
    // fixed period, so a rest fetched from a wrong offset would show.
    while (content.size() < 3'000'000) {
        content += std::to_string(content.size());
    }
    Scratch().Write("served/a#b", content);
    const Nginx nginx(Scratch().Path("served"));
    // Other bytes than the server's, to show that they are kept.
    ReplaceFile(path, content.replace(0, 5, "kept!").substr(0, 1'234'567));
    EXPECT_EQ(Run(fmt::format(R"(local made = job('{}/a#b', path, true)
                                 made:OnProgress(function(progress, name) last = name end)
                                 hot:Add(made))",
                              nginx.Url())),
              "data ");
    // `content` was changed in place above and begins with "kept!" too, so equality shows that the
    // first 1,234,567 bytes stayed and the rest came from the server. `EXPECT_TRUE` avoids
    // printing 3 MB on a mismatch.
    EXPECT_TRUE(ReadFile(path) == content);
    EXPECT_EQ(Eval<std::string>("last"), "a#b");
}

TEST_F(Downloads, GroupsRetryAndReportOnce) {
    server.Get("/good",
               [](const auto&, auto& reply) { reply.set_content(R"({"size": 7})", "text/plain"); });
    server.Get("/bad", [this](const auto&, auto& reply) {
        ++requests;
        reply.status = 500;
    });
    SetGlobal("url", server.Url());
    SetGlobal("localUrl", "file://" + Scratch().Write("local", "text"));
    // `good` reloads itself once, while its count is 0, hence the two 7s. The group calls back
    // after the last retry with the one member that failed: "1", "bad" and its count of 31. An
    // empty group does not call back, or `error` would raise.
    EXPECT_EQ(Run(R"(good, near = hot:Create(url .. "/good"), hot:Create(localUrl, nil, 5, "", true)
        near:OnFinish(function() note(near:GetText()) end)
        hot:AddGroup({hot:Create(url .. "/bad", nil, 5, path, false, true), good, near}, function(failed)
            note(failed.Count .. failed[0].Name .. failed[0].DownloadCount)
        end)
        good:OnFinish(function()
            note(good:GetPatchHash().size)
            if good.DownloadCount == 0 then good:Reload() end
        end)
        hot:AddGroup({}, error))"),
              "7 7 text 1bad31 ");
    // The first try and 31 retries make 32 requests.
    EXPECT_EQ(requests, 32);
    // A failed member that its own handler disposed cannot be retried: it fails for good, and
    // the group still reports.
    EXPECT_EQ(Run(R"(local gone = hot:Create(url .. "/bad")
                     gone:OnFinish(function() gone:Dispose() end)
                     hot:AddGroup({gone}, function(failed) note(failed.Count) end))"),
              "1 ");
    EXPECT_EQ(requests, 33);
    // A job that has not run, or was disposed after its success, has no request to reload.
    for (const char* job : {"hot:Create(url .. '/good')", "good"}) {
        EXPECT_THAT(LuaError(fmt::format("{}:Reload()", job)), HasSubstr("no request")) << job;
    }
}

TEST_F(Downloads, JobsRunOneAtATimeInTheirOrder) {
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    server.Get("/slow/(.*)", [&](const httplib::Request& request, httplib::Response& reply) {
        // The request counts itself in before comparing, and the sleep below keeps it open long
        // enough for an overlapping one to show in `most`.
        most = std::max(most.load(), ++running);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        reply.set_content(request.matches[1].str(), "text/plain");
        --running;
    });
    SetGlobal("url", server.Url());
    EXPECT_EQ(Run(R"(for _, name in ipairs {"a", "b", "c"} do
                         local made = hot:Create(url .. "/slow/" .. name)
                         made:OnFinish(function() note(made:GetText()) end)
                         hot:Add(made)
                     end)"),
              "a b c ");
    EXPECT_EQ(most, 1);
}

TEST_F(Downloads, AStalledJobTimesOutOrIsDisposedQuietly) {
    const TcpServer stalling([](const TcpConnection& client) {
        char buffer[4096];
        client.Receive(buffer);
        client.Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234");
        // Waits for the client to hang up. Returning at once would close the connection, and the
        // answer would be cut, not stalled.
        client.Receive(buffer);
    });
    SetGlobal("url", "http://" + stalling.Gate());
    for (const char* stop : {"made:Dispose()", "hot:ReSet()"}) {
        // Five of ten bytes give a progress of exactly 0.5, at which the job is stopped from
        // inside its own handler. The empty result shows that no finish handler ran.
        EXPECT_EQ(Run(fmt::format(R"(local made = job(url, path)
            made:OnProgress(function(progress) if progress == 0.5 then {} end end)
            hot:Add(made))",
                                  stop)),
                  "");
        EXPECT_FALSE(IsFile(path) || IsFile(path + ".part"));
    }
    EXPECT_EQ(Run("local made = job(url) made.TimeOut = 1 hot:Add(made)"), "failed ");
    const HttpResponse silent = Fetch({.url = "http://" + stalling.Gate(), .stallSeconds = 0.05f});
    EXPECT_EQ(silent.error, "the server sent nothing");
    Lua("hot:Dispose()");
    EXPECT_THAT(LuaError("hot:Add(job(url))"), HasSubstr("there is none"));
}

TEST_F(Downloads, TheLocalListsFollowTheConfiguration) {
    server.Get("/now", [](const auto&, auto& reply) { reply.set_content("v7", "text/plain"); });
    AddToPackage(
        "Resources/VexoConfig.asset",
        fmt::format(R"({{"AB_Url": "http://127.0.0.1:1", "AB_Url_Test": "{}", "AB_Manifest": "now",
                     "SubPackageFilters": [{{"Path": "Movies/"}}]}})",
                    server.Url()));
    const CMgrHot& hot = CMgrHot::Instance();
    // The path holds "v7", the text that "/now" gave. With `isLocalPatch` off, the other address
    // is used; it yields no manifest, and "null" stands in its place.
    EXPECT_EQ(hot.GetAssetUrl(), server.Url() + "/v7/vexo/android/cn/ab/");
    CMgrLua::Instance().isLocalPatch = false;
    EXPECT_EQ(hot.GetAssetUrl(), "http://127.0.0.1:1/null/vexo/android/cn/ab/");

    EXPECT_THROW(hot.SaveLocalVer(nullptr), Error);
    hot.SaveLocalPatchHash("abc");
    EXPECT_THAT(TakeLog(), HasSubstr("SaveLocalPatchHash2:" + hot.GetResPath(true)));
    // "x/movies/b" falls under the filter "Movies/": neither case nor the place of the path within
    // the name matters.
    ReplaceFile(hot.GetResPath(true) + "ver", R"({"ver": 4, "size": 9, "list": [
        {"fullName": "A", "lowName": "a", "hash": "1"}, {"lowName": "x/movies/b"}]})");
    // "a" gets the new hash and keeps its full name, while "c" is new and is added, which makes 2
    // entries. The saved version is 0 although the source says 4, and the size stays 9.
    Lua(R"(assert(hot:GetLocalVer() == nil and hot:GetLocalPatchHash() == "abc")
           hot:CreateLocalVer()
           for _, name in ipairs {"a", "c"} do
               local entry = Game.Vexo.VerAssetData()
               entry.lowName, entry.hash = name, "2"
               hot:ReLocalVer(hot:GetLocalVer(), entry)
           end
           local saved = hot:GetLocalVer()
           assert(saved.ver == 0 and saved.size == 9 and saved.list.Count == 2)
           assert(saved.list[0].fullName == "A" and saved:GetHash("a") == "2" and saved:GetHash("c") == "2"))");

    // A filter without a path is part of every name.
    Vexo::VexoConfig::Instance()->SubPackageFilters.Add(New<Vexo::VexoBuildFilter>());
    hot.CreateLocalVer();
    EXPECT_EQ(hot.GetLocalVer()->list.Count(), 0);
}

}  // namespace
}  // namespace tactics
