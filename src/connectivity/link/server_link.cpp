/*
 * Connects the scripts to the game server over one ClientSocket, keeps a heartbeat going on it,
 * runs HTTP requests as routines and keeps a clock. ConnectServer comes first: RegisterReceive and
 * SendReq throw without a connection, and each connect drops the earlier heartbeat and receiver.
 * The heartbeat is paced by game time in the fixed step, while the clock adds up frame time in
 * OnStep. Losing the focus stops the clock and sets the time scale to 0; the regain adds the real
 * time that passed.
 */
#include "connectivity/link/server_link.h"

#include "frame/host/lua_host.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/scene/time.h"

namespace tactics {
namespace {

constexpr float heartbeat_callTime = 10;
constexpr float kHttpTimeoutSeconds = 10;

// "a=1,b=2" becomes "a=1&b=2". Names and values are encoded one by one after the split, so the
// joining "&" and "=" stay as they are. HttpPost calls this before it starts the routine, so a bad
// field throws to its caller and nothing is sent.
std::string EncodeForm(std::string_view pairs) {
    std::string form;
    for (const std::string& pair : Split(pairs, ',')) {
        // A value holds neither "," nor "=": what follows a second "=" is not sent.
        const std::vector<std::string> pieces = Split(pair, '=');
        if (pieces.size() < 2) {
            // Without the text: a form may hold a password.
            throw Error("every field of the form needs an \"=\"");
        }
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", FormEncode(pieces[0]),
                            FormEncode(pieces[1]));
    }
    return form;
}

}  // namespace

ClientSocket& CMgrNet::Connection() const {
    if (!clientSocket) {
        throw Error("there is no connection; call ConnectServer first");
    }
    return *clientSocket;
}

void CMgrNet::ConnectServer(std::string_view gate, const std::function<void(bool)>& lua_connect) {
    CloseSocket();
    clientSocket = Owner().AddComponent<ClientSocket>();
    clientSocket->AddConnect(gate, lua_connect);
}

void CMgrNet::RegisterReceive(LuaFunction receive) {
    Connection().ReceiveMessageData =
        [self = Handle(*this), receive = std::move(receive)](const Ref<RecMsgData>& message) {
            if (receive && message->mid != self->HEARTBEAT_MID) {
                receive(message->mid, message->tag, message->userId, message->pb);
            }
        };
}

void CMgrNet::SendReq(int msgId, int tag, int userId, std::string_view protoBuffer,
                      const SendCallback& lua_sendCellback) {
    const Bytes frame = AssembleFrame(msgId, tag, userId, protoBuffer);
    // Without a connection this throws; the callback hears only of a send that the socket reports
    // as failed.
    if (!Connection().SendBytesMessageToServer(frame) && lua_sendCellback) {
        lua_sendCellback(false, msgId);
    }
}

void CMgrNet::OpenHeartbeat(int msgId, int tag, int userId, std::string_view pb,
                            SendCallback luaFunction) {
    RecMsgData& message = heartbeat_msg.emplace();
    message.len = static_cast<int>(pb.size());
    message.mid = msgId;
    message.tag = tag;
    message.userId = userId;
    message.pb = pb;
    heartSendCallback = std::move(luaFunction);
    // Zero makes the first beat due as soon as game time is past 10 s: at 300 s it goes out on the
    // next step, at 4 s it waits.
    heartbeat_curTime = 0;
}

void CMgrNet::StepHeartbeat() {
    if (!heartbeat_msg || Time::Now() - heartbeat_curTime <= heartbeat_callTime) {
        return;
    }
    // Set before the send, so a failed beat also waits its 10 s instead of being tried again on
    // every step.
    heartbeat_curTime = Time::Now();
    try {
        // A copy, because the callback may call OpenHeartbeat, which replaces the stored function
        // while it runs.
        SendReq(heartbeat_msg->mid, heartbeat_msg->tag, heartbeat_msg->userId, heartbeat_msg->pb,
                SendCallback(heartSendCallback));
    } catch (const Error&) {
        // Nobody asked for this beat, so nobody is told; the next one tries again.
    }
}

void CMgrNet::CloseSocket() {
    heartbeat_msg.reset();
    // The member is empty before the socket goes, so a second call finds nothing to destroy.
    if (const Handle<ClientSocket> closing = std::exchange(clientSocket, nullptr)) {
        closing->DestroyNow();
    }
}

void CMgrNet::HttpGet(std::string url, LuaFunction func) {
    StartRoutine(SendHttpServer(MethodType::Get, std::move(url), "", std::move(func)));
}

void CMgrNet::HttpPost(std::string url, std::string_view dir, LuaFunction func) {
    StartRoutine(
        SendHttpServer(MethodType::Post, std::move(url), EncodeForm(dir), std::move(func)));
}

// The parameters are values because the routine outlives the call that starts it.
Routine CMgrNet::SendHttpServer(MethodType method, std::string url, std::string form,
                                LuaFunction func) {
    HttpRequest request{.url = std::move(url), .timeoutSeconds = kHttpTimeoutSeconds};
    if (method == MethodType::Post) {
        request.method = HttpRequest::Method::Post;
        request.headers = {"Content-Type: application/x-www-form-urlencoded"};
        request.body = std::move(form);
    }
    const HttpTransfer transfer(std::move(request));
    do {
        co_await NextFrame();
    } while (!transfer.IsDone());
    if (const HttpResponse& reply = transfer.Response(); func) {
        reply.Succeeded() ? func(reply.body) : func(LuaValue(), reply.error);
    }
}

void CMgrNet::OnStep() {
    if (isTiming) {
        runTime += Time::Delta();
    }
}

void CMgrNet::CreateLocalTime(int64_t _serverTime) {
    serverTime = _serverTime;
    runTime = 0;
    isTiming = true;
}

std::string CMgrNet::GetServerTime() const {
    return std::to_string(
        static_cast<int64_t>(static_cast<uint64_t>(serverTime) + ToInt64(runTime)));
}

// Moves only the distance from the base: with serverTime at 1000, 1060 sets runTime to 60 and 990
// sets it to -10. The unsigned subtraction wraps where a signed one would overflow.
void CMgrNet::SetServerTime(int64_t _Time) {
    runTime = static_cast<float>(static_cast<int64_t>(static_cast<uint64_t>(_Time) - serverTime));
}

void CMgrNet::RegisterFocus(std::function<void(float)> callback) {
    if (!focusCell) {
        focusCell = std::move(callback);
    }
}

void CMgrNet::OnFocusChanged(bool hasFocus) {
    // A pause runs from the first loss to the next regain. A second loss would restart it and
    // the clock would lose the time between; a regain with no loss before it (the manager was
    // made while the focus was away) would add the whole time since start to the clock.
    if (hasFocus != focusTime.has_value()) {
        return;
    }
    // Whatever the scale was before the loss, it is 1 afterwards.
    Time::SetScale(hasFocus ? 1 : 0);
    isTiming = hasFocus;
    if (!hasFocus) {
        focusTime = Time::Real();
        return;
    }
    const float elapsed = Time::Real() - *std::exchange(focusTime, std::nullopt);
    // The callback runs before the pause is added, so GetServerTime called in it still gives the
    // time at the loss.
    if (focusCell) {
        Guarded([&] { focusCell(elapsed); });
    }
    runTime += elapsed;
}

bool CMgrNet::GetIsPlot() const {
    return CMgrLua::Instance().isPlotModel;
}

bool CMgrNet::GetIsDevelopment() const {
    return CMgrLua::Instance().isTesterApk;
}

int CMgrNet::GetIpIndex() const {
    return CMgrLua::Instance().ip_Idx;
}

void CMgrNet::SetIpIndex(int index) const {
    CMgrLua::Instance().ip_Idx = index;
}

}  // namespace tactics
