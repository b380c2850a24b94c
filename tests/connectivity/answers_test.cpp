/*
 * Runs the content update and the HTTP helpers against a local server that cuts its answers off at
 * a chosen byte, and checks that a broken answer is reported as failed and spoils no file. A test
 * first hands the server its script, then runs a piece of Lua through `Outcome`. That Lua ends in
 * `note`, which sets the global `notes`; `Outcome` waits for it, reads it and clears it for the
 * next use. Later tests vary the length, the status and the pace instead of the cut.
 */
#include <mutex>

#include "connectivity/update/hot_update.h"
#include "frame/content/resources.h"
#include "platform/core/file.h"
#include "platform/net/http.h"
#include "servers/game_server.h"
#include "servers/loopback_server.h"
#include "support/game_test.h"

namespace tactics {
namespace {

/// Reads a request whole, so that closing after the answer resets nothing the client still sends.
std::string ReadRequest(const TcpConnection& client) {
    std::string request;
    char buffer[4096];
    size_t end = std::string::npos;
    // The search starts over from the first byte each time, so a blank line split between two
    // receives is still found.
    while ((end = request.find("\r\n\r\n")) == std::string::npos) {
        const std::string_view bytes = client.Receive(buffer);
        if (bytes.empty()) {
            return request;
        }
        request += bytes;
    }
    constexpr std::string_view kLength = "\r\ncontent-length:";
    // Keeps the line break after the last header, so that a length standing there still has a '\r'
    // to end at.
    const std::string head = ToLower(request.substr(0, end + 2));
    const size_t at = head.find(kLength);
    const size_t from = at + kLength.size();
    const size_t bodyBytes =
        at == std::string::npos ? 0 : ParseInt(head.substr(from, head.find('\r', from) - from));
    // `end` is where the blank line begins and 4 is its length: with `end` at 100 and a body of 3
    // bytes, 107 bytes are awaited.
    while (request.size() < end + 4 + bodyBytes) {
        const std::string_view bytes = client.Receive(buffer);
        if (bytes.empty()) {
            break;
        }
        request += bytes;
    }
    return request;
}

/// Answers a HEAD with `head` and anything else with `answer`, each cut off after its `cut`
/// bytes, after which it closes.
class CuttingServer {
public:
    // A cut of npos makes `substr` take the whole text, so a script that sets no cut is sent
    // uncut.
    struct Script {
        std::string head, answer;
        size_t headCut = std::string::npos, answerCut = std::string::npos;
    };

    void Set(Script script) {
        const std::lock_guard lock(mutex_);
        script_ = std::move(script);
    }

    std::string Url() const { return "http://" + peer_.Gate() + "/f"; }

private:
    void Serve(const TcpConnection& client) {
        const bool isHead = ReadRequest(client).starts_with("HEAD");
        // Locked after the request is in, so a slow client does not hold up `Set`, and held
        // through the send because `answer` refers into `script_`.
        const std::lock_guard lock(mutex_);
        const std::string& answer = isHead ? script_.head : script_.answer;
        client.Send(answer.substr(0, isHead ? script_.headCut : script_.answerCut));
    }

    std::mutex mutex_;
    Script script_;
    // Declared last, so that the mutex and the script its handler uses are built before it and
    // destroyed after it.
    TcpServer peer_{[this](const TcpConnection& client) { Serve(client); }};
};

std::string Plain(std::string_view body) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

/// In chunks of three bytes; with where the last chunk has come whole.
std::pair<std::string, size_t> Chunked(std::string_view body) {
    std::string answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (size_t at = 0; at < body.size(); at += 3) {
        const std::string_view chunk = body.substr(at, 3);
        answer += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    answer += "0\r\n";
    // The size leaves out the closing blank line: for ten bytes of body it is 80 of 82, and at 80
    // a client can already know that the body is complete.
    return {answer + "\r\n", answer.size()};
}

const std::string kSize = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";
const std::string kRest =
    "HTTP/1.1 206 Partial\r\nContent-Range: bytes 4-9/10\r\nContent-Length: 6\r\n\r\n456789";

class Answers : public GameTest {
protected:
    Answers() {
        SetGlobal("path", path);
        SetGlobal("url", server.Url());
        Service<ContentServer>().assetUrl = [this] { return server.Url() + "/"; };
        AddToPackage("Resources/VexoConfig.asset",
                     fmt::format(R"({{"AB_Url": "{0}", "AB_Url_Test": "{0}", "AB_Manifest": "m"}})",
                                 server.Url()));
        // `note` turns a missing body into "failed", because `Outcome` goes on waiting while
        // `notes` is nil. An empty string is true in Lua, so an empty body is noted as "ok:", and
        // so is a job that ended without an error.
        Lua(R"(hot, net, res, notes = Game.CMgrHot.Instance, Game.CMgrNet.Instance, Game.CMgrRes.Instance, nil
               function note(body, problem) notes = body and "ok:" .. body or "failed" end
               function job(resumes)
                   local made = hot:Create(url, "data", 30, path, false, resumes)
                   made:OnFinish(function(self) note(not self.IsError and "" or nil) end)
                   hot:Add(made)
               end)");
    }

    /// What the use noted, once it has.
    std::string Outcome(std::string_view use) {
        Lua(use);
        EXPECT_TRUE(RunUntil([this] { return Eval<bool>("notes ~= nil"); }));
        // The second expression clears `notes` after it was read and adds no value. Without it the
        // next wait would end at once on the old note.
        return Eval<std::string>("notes, (function() notes = nil end)()");
    }

    std::string path = Scratch().Path("cache/file");
    CuttingServer server;
};

TEST_F(Answers, CountOnlyWhenTheyCameWhole) {
    const auto [chunked, lastChunkAt] = Chunked("0123456789");
    const struct {
        const char* name;
        const char* run;
        std::string before;
        CuttingServer::Script script;
        bool cutsHead = false;
        size_t wholeAt = 0;  // the first cut that may pass; the end of the answer by default
        std::string afterFailing;
    } uses[] = {
        {"download anew", "job(false)", "old", {.answer = Plain("0123456789")}},
        {"download anew, chunked", "job(false)", "old", {.answer = chunked}, false, lastChunkAt},
        {"download resumed", "job(true)", "0123", {.head = kSize, .answer = kRest}},
        {"size query", "job(true)", "0123", {.head = kSize, .answer = kRest}, true},
        {"manifest",
         "local text = hot:GetManifest() note(text ~= 'null' and text or nil)",
         "",
         {.answer = Plain("0123456789")}},
        {"dependency list",
         "res:GetDep() note(res.depInfo and res.depInfo.assets[0].lowName)",
         "",
         {.answer = Plain(R"({"assets": [{"lowName": "0123456789"}]})")}},
        {"HttpGet", "net:HttpGet(url, note)", "", {.answer = Plain("0123456789")}},
        {"HttpGet, chunked", "net:HttpGet(url, note)", "", {.answer = chunked}, false, lastChunkAt},
        {"HttpPost", "net:HttpPost(url, 'a=1', note)", "", {.answer = Plain("0123456789")}},
    };
    for (const auto& use : uses) {
        const std::string& cut = use.cutsHead ? use.script.head : use.script.answer;
        // Runs up to the size itself: the plain answer of 49 bytes is tried 50 times, and the last
        // run, uncut, must succeed.
        for (size_t at = 0; at <= cut.size(); ++at) {
            SCOPED_TRACE(fmt::format("{}, cut after {} of {} bytes", use.name, at, cut.size()));
            CuttingServer::Script script = use.script;
            (use.cutsHead ? script.headCut : script.answerCut) = at;
            server.Set(script);
            if (!use.before.empty()) {
                ReplaceFile(path, use.before);
            }
            // A list loaded by the run before would otherwise be noted as the success of this one.
            CMgrRes::Instance().depInfo = nullptr;
            const std::string outcome = Outcome(use.run);
            // Of the 82 chunked bytes, cuts at 0 to 79 must fail, 80 and 81 may end either way,
            // and 82 must pass. Where `wholeAt` is 0, every cut short of the end must fail.
            const bool mayPass = at >= (use.wholeAt ? use.wholeAt : cut.size());
            if (at == cut.size()) {
                EXPECT_THAT(outcome, testing::StartsWith("ok:"));
            } else if (!mayPass && outcome != "failed") {
                ADD_FAILURE() << outcome;
                break;
            }
            if (use.before.empty()) {
                continue;
            }
            // A failed download keeps the good file, or the part to resume from.
            const Bytes file = ReadFile(path);
            if (outcome != "failed") {
                EXPECT_EQ(file, "0123456789");
            } else if (use.before == "old") {
                EXPECT_EQ(file, "old");
            } else {
                // A resumed download may keep what arrived: after "0123" and a body cut to "45",
                // both "0123" and "012345" are good parts to go on from.
                EXPECT_TRUE(file.size() >= 4 && std::string_view("0123456789").starts_with(file))
                    << file;
            }
            EXPECT_FALSE(IsFile(path + ".part"));
        }
    }
    EXPECT_EQ(TakeLog(LogLevel::Error), "");
}

TEST_F(Answers, WithALengthThatIsNoneFail) {
    // The first has more digits than 64 bits can hold, while "+10", "1 0" and "0x0a" are forms a
    // lenient parser would take for a number. The list "10, 10" fails too, although two separate
    // headers of 10 pass below.
    const char* lengths[] = {"99999999999999999999999", "-1", "+10", "1 0", "0x0a", "", "10, 10"};
    for (const char* length : lengths) {
        SCOPED_TRACE(length);
        const std::string answer =
            fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n0123456789", length);
        server.Set({.head = answer.substr(0, answer.size() - 10), .answer = answer});
        ReplaceFile(path, "old");
        EXPECT_EQ(Outcome("job(false)"), "failed");
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(Outcome("job(true)"), "failed");
        EXPECT_EQ(Outcome("net:HttpGet(url, note)"), "failed");
    }
    // Two lengths must agree, and the body must not say otherwise.
    server.Set({.answer = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\nContent-Length: 11\r\n\r\n"
                          "0123456789"});
    EXPECT_EQ(Outcome("net:HttpGet(url, note)"), "failed");
    server.Set({.answer = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\nContent-Length: 10\r\n\r\n"
                          "0123456789"});
    EXPECT_EQ(Outcome("net:HttpGet(url, note)"), "ok:0123456789");
}

TEST_F(Answers, AreTheStatusThatWasAskedFor) {
    const struct {
        const char* status;
        bool passes;
    } cases[] = {
        {"200 OK", true},         {"203 Other", true},
        {"206 Partial", false},   {"304 Not Modified", false},
        {"301 Moved", false},     {"100 Continue", false},
        {"404 Not Found", false}, {"2000 Big", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The body is whole in all cases, so the status alone decides. "2000" begins with an
        // accepted status, so comparing just three digits would let it pass.
        server.Set({.answer = fmt::format("HTTP/1.1 {}\r\nContent-Length: 2\r\n\r\nab", c.status)});
        EXPECT_EQ(Outcome("net:HttpGet(url, note)"), c.passes ? "ok:ab" : "failed");
    }
    // An answer that does not tell its length can be cut anywhere without a sign.
    server.Set({.answer = "HTTP/1.1 200 OK\r\n\r\nab"});
    EXPECT_EQ(Outcome("net:HttpGet(url, note)"), "failed");
    // A 204 has no body by definition, so it needs no length and counts as an empty success.
    server.Set({.answer = "HTTP/1.1 204 None\r\n\r\n"});
    EXPECT_EQ(Outcome("net:HttpGet(url, note)"), "ok:");
    // A redirect is followed, and only the last answer is judged.
    LoopbackServer real;
    real.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/here"); });
    real.Get("/here", [](const auto&, auto& reply) { reply.set_content("here", "text/plain"); });
    SetGlobal("moved", real.Url() + "/moved");
    EXPECT_EQ(Outcome("net:HttpGet(moved, note)"), "ok:here");
}

TEST_F(Answers, ThatTrickleEndAtTheirDeadline) {
    // Each byte on its own, in all some seconds: whole, but too slow for the bounds set here.
    const TcpServer trickling([](const TcpConnection& client) {
        const std::string request = ReadRequest(client);
        // At 20 ms a byte, the 39 bytes of `kSize` take at least 0.78 s and the 53 of the list
        // 1.06 s, against bounds of 0.2 s. Bytes keep coming all the while, so a limit on silence
        // alone would not end these requests.
        const std::string answer = request.starts_with("HEAD") ? kSize : Plain(R"({"assets": []})");
        for (const char byte : answer) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!client.Send(std::string_view(&byte, 1))) {
                return;
            }
        }
    });
    const std::string url = "http://" + trickling.Gate() + "/f";
    SetGlobal("url", url);
    Service<ContentServer>().assetUrl = [url] { return url; };
    AddToPackage("Resources/VexoConfig.asset",
                 fmt::format(R"({{"AB_Url": "{0}", "AB_Url_Test": "{0}"}})", url));
    Service<NetBounds>() = {.querySeconds = 0.2f, .contentSeconds = 0.2f};
    // `GetManifest` gives the text 'null' on failure, not nil, so the script compares it as text.
    EXPECT_EQ(Outcome("note(hot:GetManifest() ~= 'null' and 'manifest' or nil)"), "failed");
    EXPECT_EQ(Outcome("res:GetDep() note(res.depInfo and 'dependencies' or nil)"), "failed");
    ReplaceFile(path, "0123");
    EXPECT_EQ(Outcome("job(true)"), "failed");
    EXPECT_EQ(ReadFile(path), "0123");
    // Given the time, the same requests succeed.
    Service<NetBounds>() = {};
    EXPECT_EQ(Outcome("note(hot:GetManifest() ~= 'null' and 'manifest' or nil)"), "ok:manifest");
}

}  // namespace
}  // namespace tactics
