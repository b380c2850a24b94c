#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "connectivity/link/frames.h"
#include "platform/core/list.h"
#include "platform/net/tcp.h"
#include "platform/scene/component.h"

namespace tactics {

struct Gate {
    std::string host;  // a name or an IPv4 address
    int port = 0;
};

/// "host:port"; pieces after another ':' are ignored. None when the port is not a whole number.
std::optional<Gate> ReadGate(std::string_view gate);

/// One connection to the game server. A thread receives; each fixed step hands over what came.
class ClientSocket : public Component {
public:
    /// Without one, messages are dropped.
    std::function<void(Ref<RecMsgData>)> ReceiveMessageData;

    ~ClientSocket() override { OnClear(); }

    void OnFixedStep() override;
    void OnDestroy() override { OnClear(); }

    /// `gate` is "host:port". Blocks until it can tell `pFun` whether the connection stands.
    void AddConnect(std::string_view gate, const std::function<void(bool)>& pFun);
    /// Blocks until all is sent. False when there is no connection, or no more; a send that does
    /// not end within the bound of NetBounds ends the connection too.
    bool SendBytesMessageToServer(std::string_view sendMsgContent) const;
    Bytes AssembleBuffer(int msgId, int tag, int userId, std::string_view pBuffer) const;
    List<uint8_t> GetListBuffer(std::string_view buffer) const;
    /// Ends the connection and forgets the receiver. What was not handed over yet never is.
    void OnClear();

private:
    void ThreadReceiveMessage();

    std::unique_ptr<TcpConnection> socket;
    std::thread receive_thread;
    std::mutex queueMutex_;
    std::vector<Ref<RecMsgData>> dq_recMsg;  // all that the two threads share
    unsigned clearCount_ = 0;
};

}  // namespace tactics
