/*
 * Exercises the framed TCP link, its heartbeat, the HTTP helpers and the server clock of
 * `CMgrNet`. Lua connects to a local server and registers `note` as the receiver. `NotesUntil`
 * then steps the game until the expected text has arrived, and takes and clears the notes. A
 * failed send reports to the handler it was given, so passing `error` there makes an unexpected
 * failure raise.
 */
#include "connectivity/link/server_link.h"
#include "platform/net/bounds.h"
#include "platform/scene/time.h"
#include "servers/game_server.h"
#include "servers/loopback_server.h"
#include "support/game_test.h"

namespace tactics {
namespace {

using namespace std::string_literals;

void Echo(const TcpConnection& client) {
    char buffer[4096];
    for (std::string_view bytes; !(bytes = client.Receive(buffer)).empty();) {
        client.Send(bytes);
    }
}

class Link : public GameTest {
protected:
    Link() {
        Lua(R"(net, notes = Game.CMgrNet.Instance, ""
               function note(...)
                   for i = 1, select("#", ...) do notes = notes .. tostring((select(i, ...))) .. "," end
                   notes = notes .. " "
               end)");
    }

    void Connect(const TcpServer& server) {
        SetGlobal("gate", server.Gate());
        Lua("net:ConnectServer(gate, assert) net:RegisterReceive(note)");
    }

    /// The notes, once they hold `text`.
    std::string NotesUntil(const std::string& text) {
        // The result of the wait is not checked: a text that never comes shows as a mismatch at
        // the caller.
        RunUntil([&] { return Eval<std::string>("notes").find(text) != std::string::npos; });
        return Eval<std::string>("notes, (function() notes = '' end)()");
    }
};

TEST(Frames, AreTheSameHoweverTheStreamIsSplit) {
    const Bytes first = AssembleFrame(258, -2, 3, "ab");
    // Four big-endian numbers of four bytes, then the payload. The first counts the payload alone,
    // here 2; 258 is 0x0102 and -2 is FF FF FF FE. The `s` suffix keeps the zero bytes, at which a
    // plain literal would end.
    EXPECT_EQ(first, "\0\0\0\2\0\0\1\2\xFF\xFF\xFF\xFE\0\0\0\3ab"s);
    // Frames of 18 and 16 bytes, then 20 of the third's 23. The third stays 3 bytes short and must
    // not be delivered at any split.
    const Bytes stream =
        first + AssembleFrame(4, 5, 6, "") + AssembleFrame(7, 8, 9, "cut off").substr(0, 20);
    for (size_t size = 1; size <= stream.size(); ++size) {
        FrameReader reader;
        std::vector<Ref<RecMsgData>> messages;
        for (size_t at = 0; at < stream.size(); at += size) {
            ASSERT_TRUE(reader.Feed(stream.substr(at, size), messages));
        }
        ASSERT_EQ(messages.size(), 2) << size;
        EXPECT_TRUE(messages[0]->tag == -2 && messages[0]->pb == "ab" && messages[1]->userId == 6)
            << size;
    }
}

TEST_F(Link, MessagesArriveInOrderWithoutHeartbeats) {
    Lua(R"(local made = Game.RecMsgData() made.Len = 5
           assert(made.len == 5 and made.Mid == -1 and Game.MethodType.Post == 2))");
    EXPECT_THAT(LuaError("net:SendReq(1, 2, 3, '', note)"), HasSubstr("no connection"));
    // All four addresses fail to connect and report false. After that a send no longer raises as
    // above, but hands its handler false and the message's first number.
    Lua("for _, gate in ipairs {'127.0.0.1', '127.0.0.1:x', '127.0.0.1:1', '127.0.0.1:70000'} do "
        "net:ConnectServer(gate, note) end net:SendReq(9, 0, 0, '', note)");
    EXPECT_EQ(NotesUntil(""), "false, false, false, false, false,9, ");

    const TcpServer server(&Echo);
    Connect(server);
    Lua("net:SendReq(1, 2, 3, 'a', error) net:SendReq(1000, 0, 0, '', error) net:SendReq(4, 5, 6, "
        "'', error)");
    // The message 1000 was echoed as well, but as the heartbeat's number it does not reach the
    // receiver.
    EXPECT_EQ(NotesUntil("4,"), "1,2,3,a, 4,5,6,, ");

    // With 7 as the heartbeat's number, 1000 becomes an ordinary message, and the echoed beats can
    // be seen.
    Lua("net.HEARTBEAT_MID = 7 net:OpenHeartbeat(1000, 0, 0, 'beat', error)");
    RunSeconds(25, 0.25);
    Lua("net:SendReq(8, 0, 0, 'end', error) net:OpenHeartbeat(7, 0, 0, '', error)");
    EXPECT_THAT(NotesUntil("end"), testing::StartsWith("1000,0,0,beat, 1000,0,0,beat, "));
}

TEST_F(Link, ABrokenPeerStillGetsItsMessagesThroughAndThenFailsSends) {
    // After the good frame comes a plain close, a length of -1, or a length of 2147483647 with a
    // single byte of payload. None of them may hold back the good frame.
    for (const Bytes& ending : {""s, "\xFF\xFF\xFF\xFF\0\0\0\0\0\0\0\0\0\0\0\0"s,
                                "\x7F\xFF\xFF\xFF\0\0\0\0\0\0\0\0\0\0\0\0x"s}) {
        const TcpServer server([&](const TcpConnection& client) {
            client.Send(AssembleFrame(1, 2, 3, "last") + ending);
        });
        Connect(server);
        EXPECT_EQ(NotesUntil("last"), "1,2,3,last, ");
        Lua("net:OpenHeartbeat(5, 0, 0, '', note)");
        EXPECT_EQ(NotesUntil("false"), "false,5, ");
    }
}

TEST_F(Link, ASendThatCannotEndInTimeFailsAndEndsTheLink) {
    std::atomic<bool> reads = true;
    std::atomic<bool> isOver = false;
    const TcpServer server([&](const TcpConnection& client) {
        char buffer[64 * 1024];
        while (!isOver) {
            if (!reads) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            } else if (client.Receive(buffer).empty()) {
                return;
            }
        }
    });
    Connect(server);
    // More than the buffers of both ends hold.
    SetGlobal("big", Bytes(size_t{32} << 20, 'x'));
    Lua("net:SendReq(7, 0, 0, big, note)");
    EXPECT_EQ(Eval<std::string>("notes"), "");
    reads = false;
    Service<NetBounds>().sendSeconds = 0.2f;
    // The peer no longer reads, so message 8 fills the buffers and gives up after 0.2 s. The link
    // is over with it, and even the empty message 9 fails.
    Lua("net:SendReq(8, 0, 0, big, note) net:SendReq(9, 0, 0, '', note)");
    EXPECT_EQ(Eval<std::string>("notes"), "false,8, false,9, ");
    // Lets the handler leave its loop; while `reads` is false, it would not notice that the
    // connection has ended.
    isOver = true;
}

TEST_F(Link, AReceiverMayFailOrReconnect) {
    const TcpServer server([](const TcpConnection& client) {
        client.Send(AssembleFrame(1, 0, 0, "") + AssembleFrame(2, 0, 0, "") +
                    AssembleFrame(3, 0, 0, ""));
    });
    Connect(server);
    // The failed `assert` on 1 does not stop 2 from arriving. On 2 the receiver reconnects, so
    // message 3 of the old connection is dropped and the new one starts again at 1.
    Lua(R"(net:RegisterReceive(function(id)
               note("old", id)
               assert(id ~= 1)
               net:ConnectServer(gate, function() net:RegisterReceive(function(id) note("new", id) end) end)
           end))");
    EXPECT_EQ(NotesUntil("new,3"), "old,1, old,2, new,1, new,2, new,3, ");
    EXPECT_EQ(TakeUncaughtCount(), 1);
    EXPECT_EQ(CMgrNet::Instance().Owner().GetComponents<ClientSocket>().size(), 1);
}

TEST_F(Link, HttpHelpersGiveTheBodyOrNil) {
    LoopbackServer server;
    server.Post("/form", [](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content(request.get_param_value("a") + "/" + request.get_param_value("名"),
                          "text/plain");
    });
    SetGlobal("url", server.Url());
    // A value ends at its second "=".
    Lua("net:HttpPost(url .. '/form', 'a=1 &+=2,名=secret==', note)");
    // The pairs are split at the comma, and the space, '&' and '+' come through the form encoding
    // unchanged.
    EXPECT_EQ(NotesUntil(" "), "1 &+/secret, ");
    Lua("net:HttpGet(url .. '/missing', note)");
    EXPECT_EQ(NotesUntil(" "), "nil,HTTP 404, ");
    Lua("net:HttpGet('file:///etc/hostname', note)");
    EXPECT_THAT(NotesUntil(" "), testing::StartsWith("nil,"));
    EXPECT_THAT(LuaError("net:HttpPost(url, 'secret', note)"), testing::Not(HasSubstr("secret")));
    EXPECT_EQ(TakeLog(LogLevel::Information), "");
}

TEST_F(Link, TheClockFollowsTheGameAndCatchesUpAfterAPause) {
    Lua("net:CreateLocalTime(1700000000) net:RegisterFocus(note) net:RegisterFocus(error)");
    const CMgrNet& net = CMgrNet::Instance();
    Time::SetScale(2);
    // At scale 2, 1.25 s count as 2.5, of which the clock shows the whole 2.
    RunSeconds(1.25, 0.25);
    EXPECT_EQ(net.GetServerTime(), "1700000002");
    CMgrNet::Instance().OnFocusChanged(true);  // a regain with no loss has no pause to add
    EXPECT_EQ(net.GetServerTime(), "1700000002");
    World::Current().SetFocus(false);
    RunSeconds(10, 0.25);
    CMgrNet::Instance().OnFocusChanged(false);  // a second loss keeps the first one's moment
    RunSeconds(20, 0.25);
    EXPECT_TRUE(Time::Scale() == 0 && net.GetServerTime() == "1700000002");
    World::Current().SetFocus(true);
    CMgrNet::Instance().OnFocusChanged(true);
    // The pause counts from the first loss, 10 + 20 = 30 s, and is added once although the focus
    // is regained twice. The scale comes back as 1, not as the 2 set before.
    EXPECT_TRUE(Time::Scale() == 1 && net.GetServerTime() == "1700000032");
    EXPECT_EQ(NotesUntil(""), "30.0, ");
    Lua("net:SetServerTime(1700000100)");
    EXPECT_EQ(net.GetServerTime(), "1700000100");
    // The clock's seconds since its base are single precision: 2^24 + 1 of them read as 2^24.
    Lua("net:SetServerTime(1716777217)");
    // The base is still 1700000000, so the difference is 16777217, which single precision rounds
    // to 16777216.
    EXPECT_EQ(net.GetServerTime(), "1716777216");
}

}  // namespace
}  // namespace tactics
