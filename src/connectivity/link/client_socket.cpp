#include "connectivity/link/client_socket.h"

#include "platform/core/log.h"
#include "platform/net/bounds.h"
#include "platform/scene/world.h"

namespace tactics {

std::optional<Gate> ReadGate(std::string_view gate) {
    const std::vector<std::string> pieces = Split(gate, ':');
    const std::optional<int> port = pieces.size() > 1 ? TryParseInt(pieces[1]) : std::nullopt;
    if (!port) {
        return std::nullopt;
    }
    return Gate{pieces[0], *port};
}

void ClientSocket::AddConnect(std::string_view gate, const std::function<void(bool)>& pFun) {
    if (socket) {
        OnClear();
    }
    if (const std::optional<Gate> address = ReadGate(gate)) {
        socket = TcpConnection::Connect(address->host, address->port);
    }
    if (socket) {
        receive_thread = std::thread(&ClientSocket::ThreadReceiveMessage, this);
    }
    if (pFun) {
        pFun(socket != nullptr);
    }
}

void ClientSocket::ThreadReceiveMessage() {
    std::vector<char> buffer(size_t{64} * 1024);
    FrameReader reader;
    std::vector<Ref<RecMsgData>> arrived;
    try {
        for (bool isOpen = true; isOpen; arrived.clear()) {
            const std::string_view bytes = socket->Receive(buffer);
            isOpen = !bytes.empty() && reader.Feed(bytes, arrived);
            const std::lock_guard lock(queueMutex_);
            std::move(arrived.begin(), arrived.end(), std::back_inserter(dq_recMsg));
        }
    } catch (const std::bad_alloc&) {
        // A body that does not fit ends the connection like any other failure.
    }
    // Also after a length below 0 or a failed read: a lost link reaches the scripts only as a
    // failed send, and a socket left open would take sends that nobody reads.
    socket->ShutDown();
}

void ClientSocket::OnFixedStep() {
    std::vector<Ref<RecMsgData>> messages;
    {
        const std::lock_guard lock(queueMutex_);
        messages.swap(dq_recMsg);
    }
    const unsigned clearCount = clearCount_;
    for (const Ref<RecMsgData>& message : messages) {
        // A copy, as the receiver may replace itself or clear the connection.
        if (const auto receive = ReceiveMessageData; receive && clearCount == clearCount_) {
            Guarded([&] { receive(message); });
        }
    }
}

bool ClientSocket::SendBytesMessageToServer(std::string_view sendMsgContent) const {
    if (!socket) {
        return false;
    }
    // A server that takes nothing for this long would freeze the game for as long as it stays.
    if (socket->Send(sendMsgContent, Service<NetBounds>().sendSeconds)) {
        return true;
    }
    // Part of a frame may have gone, after which the stream cannot be read: the link ends as
    // it does when the server goes, and so do all later sends.
    socket->ShutDown();
    return false;
}

Bytes ClientSocket::AssembleBuffer(int msgId, int tag, int userId, std::string_view pBuffer) const {
    return AssembleFrame(msgId, tag, userId, pBuffer);
}

List<uint8_t> ClientSocket::GetListBuffer(std::string_view buffer) const {
    return List<uint8_t>(ListStore<uint8_t>(buffer.begin(), buffer.end()));
}

void ClientSocket::OnClear() {
    if (socket) {
        socket->ShutDown();
        if (receive_thread.joinable()) {
            receive_thread.join();
        }
        socket = nullptr;
    }
    dq_recMsg.clear();
    ReceiveMessageData = nullptr;
    ++clearCount_;
}

}  // namespace tactics
