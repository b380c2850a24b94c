#pragma once

#include <functional>
#include <optional>
#include <string>

#include "connectivity/link/client_socket.h"
#include "frame/manager.h"
#include "platform/net/http.h"
#include "platform/script/lua_value.h"

namespace tactics {

/// The scripts' link to the game server, with a heartbeat, HTTP helpers and the server's clock. It
/// also pauses the game while the application has no focus. It never looks inside a message, and
/// reports a lost connection only through a failed send.
class CMgrNet : public MgrBase<CMgrNet> {
public:
    /// Of one HTTP request.
    enum class MethodType { None = 0, Get = 1, Post = 2 };

    /// Gets (false, message id), and only when a send fails.
    using SendCallback = std::function<void(bool, int)>;

    /// Kept for the scripts.
    int ipType = 1;
    /// Messages with this id are not handed to the scripts.
    int HEARTBEAT_MID = 1000;

    void OnStep() override;
    void OnFixedStep() override { StepHeartbeat(); }
    void OnFocusChanged(bool hasFocus) override;
    std::string GetName() const override { return "Mgr_Net"; }

    /// Closes the present connection first. `lua_connect` has been called when this returns.
    void ConnectServer(std::string_view gate, const std::function<void(bool)>& lua_connect);
    /// `receive` gets (message id, tag, user id, body). Needed again after every connect.
    void RegisterReceive(LuaFunction receive);
    void SendReq(int msgId, int tag, int userId, std::string_view protoBuffer,
                 const SendCallback& lua_sendCellback);
    /// Sends this message every 10 s of game time until the connection is closed.
    void OpenHeartbeat(int msgId, int tag, int userId, std::string_view pb,
                       SendCallback luaFunction);
    void StepHeartbeat();
    void CloseSocket();

    // `func` gets the body, or nil and what went wrong.
    void HttpGet(std::string url, LuaFunction func);
    /// `dir` is name=value pairs joined by ",".
    void HttpPost(std::string url, std::string_view dir, LuaFunction func);

    // The server's clock, in seconds. It follows the time scale.
    void CreateLocalTime(int64_t _serverTime);
    std::string GetServerTime() const;
    void SetServerTime(int64_t _Time);

    /// The first one stays. It gets the real seconds for which the focus was away.
    void RegisterFocus(std::function<void(float)> callback);

    bool GetIsPlot() const;
    bool GetIsDevelopment() const;
    int GetIpIndex() const;
    void SetIpIndex(int index) const;
    /// A placeholder that carries no version.
    std::string GetLocalVersion() const { return "unknown"; }

private:
    /// A POST of the form for Post, otherwise a GET of the url.
    Routine SendHttpServer(MethodType method, std::string url, std::string form, LuaFunction func);
    ClientSocket& Connection() const;

    Handle<ClientSocket> clientSocket;
    std::optional<RecMsgData> heartbeat_msg;
    SendCallback heartSendCallback;
    float heartbeat_curTime = 0;  // game time of the last one sent

    bool isTiming = false;
    int64_t serverTime = 0;
    float runTime = 0;  // since serverTime

    std::function<void(float)> focusCell;
    std::optional<float> focusTime;  // real time at which the focus went, while it is away
};

}  // namespace tactics
