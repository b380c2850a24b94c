/*
 * Accepts TCP connections on one thread and runs the given function for each on a thread of its
 * own. ServeGame is such a function: it turns the received bytes into requests and answers each
 * with a frame that repeats its mid, tag and userId, with a body only for a login.
 */
#include "servers/game_server.h"

#include <game.pb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <ctime>

#include "connectivity/link/frames.h"
#include "platform/core/error.h"

namespace tactics {
namespace {

Bytes AnswerLogin(const Bytes& body) {
    // Connection threads can get here at the same time, hence the atomic; the first user gets
    // 1001. A body that does not parse, or an empty account, leaves the reply's fields unset.
    static std::atomic<int> lastUserId = 1000;
    game::LoginRequest request;
    game::LoginReply reply;
    if (request.ParseFromString(body) && !request.account().empty()) {
        reply.set_userid(++lastUserId);
        reply.set_servertime(std::time(nullptr));
        reply.set_greeting("欢迎, " + request.account());
    }
    return reply.SerializeAsString();
}

}  // namespace

TcpServer::TcpServer(std::function<void(const TcpConnection&)> serve)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so that bind picks a free one, which getsockname then writes back into
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof(address);
    if (bind(listener_, generic, length) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &length) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        close(listener_);
        throw Error("cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this, serve = std::move(serve)] {
        for (int accepted = 0; (accepted = TEMP_FAILURE_RETRY(
                                    accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC))) >= 0;) {
            // A list never moves its elements as it grows, so the reference that the connection's
            // thread holds stays valid.
            Client& client = clients_.emplace_back(accepted);
            client.thread = std::jthread([&client, serve] {
                serve(client.connection);
                client.connection.ShutDown();
            });
        }
    });
}

TcpServer::~TcpServer() {
    // This makes the blocked accept4 fail, which ends the acceptor's loop. The join comes before
    // the close and before the walk over clients_, since the acceptor uses both until then.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    for (const Client& client : clients_) {
        client.connection.ShutDown();
    }
}

std::string TcpServer::Gate() const {
    return fmt::format("127.0.0.1:{}", port_);
}

void ServeGame(const TcpConnection& client) {
    char buffer[4096];
    FrameReader reader;
    for (;;) {
        std::vector<Ref<RecMsgData>> requests;
        const std::string_view bytes = client.Receive(buffer);
        if (bytes.empty() || !reader.Feed(bytes, requests)) {
            return;
        }
        for (const Ref<RecMsgData>& request : requests) {
            const Bytes reply = request->mid == game::LOGIN ? AnswerLogin(request->pb) : "";
            client.Send(AssembleFrame(request->mid, request->tag, request->userId, reply));
        }
    }
}

}  // namespace tactics
