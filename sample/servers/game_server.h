#pragma once

#include <functional>
#include <list>
#include <memory>
#include <thread>

#include "platform/net/tcp.h"

namespace tactics {

/// Listens on a free port of the loopback address, and serves each connection on its own thread.
class TcpServer {
public:
    /// The connection ends when `serve` returns.
    explicit TcpServer(std::function<void(const TcpConnection&)> serve);
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;
    ~TcpServer();

    /// "127.0.0.1:port".
    std::string Gate() const;

private:
    struct Client {
        explicit Client(int descriptor) : connection(descriptor) {}

        TcpConnection connection;
        std::jthread thread;
    };

    int listener_;
    int port_ = 0;
    std::list<Client> clients_;
    std::thread acceptor_;
};

/// Plays the game server's side of game.proto until the client goes.
void ServeGame(const TcpConnection& client);

}  // namespace tactics
