#include "connectivity/link/client_socket.h"

#include "platform/core/log.h"

namespace tactics {

void ClientSocket::AddConnect(std::string_view gate, const std::function<void(bool)>& pFun) {
    if (socket) {
        OnClear();
    }
    const std::vector<std::string> pieces = Split(gate, ':');
    if (const std::optional<int> port = pieces.size() > 1 ? TryParseInt(pieces[1]) : std::nullopt) {
        socket = TcpConnection::Connect(pieces[0], *port);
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
    return socket && socket->Send(sendMsgContent);
}

Bytes ClientSocket::AssembleBuffer(int msgId, int tag, int userId, std::string_view pBuffer) const {
    return AssembleFrame(msgId, tag, userId, pBuffer);
}

List<uint8_t> ClientSocket::GetListBuffer(std::string_view buffer) const {
    return List<uint8_t>(std::vector<uint8_t>(buffer.begin(), buffer.end()));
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
