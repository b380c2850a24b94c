#include "platform/net/tcp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tactics {

std::unique_ptr<TcpConnection> TcpConnection::Connect(const std::string& host, int port) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (!std::in_range<uint16_t>(port) ||
        getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        return nullptr;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next) {
        auto connection =
            std::make_unique<TcpConnection>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (connect(connection->descriptor_, address->ai_addr, address->ai_addrlen) == 0) {
            return connection;
        }
    }
    return nullptr;
}

TcpConnection::TcpConnection(int descriptor) : descriptor_(descriptor) {
    // Every send is a whole message, so there is nothing to gain by holding it back.
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

TcpConnection::~TcpConnection() {
    close(descriptor_);
}

bool TcpConnection::Send(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t sent =
            TEMP_FAILURE_RETRY(send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(sent);
    }
    return true;
}

bool TcpConnection::Send(std::string_view bytes, float boundSeconds) const {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<float>(std::fmax(boundSeconds, 0.0f)));
    while (!bytes.empty()) {
        // Without waiting, so that a full buffer is waited on below, against the deadline.
        const ssize_t sent = TEMP_FAILURE_RETRY(
            send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT));
        if (sent > 0) {
            bytes.remove_prefix(sent);
            continue;
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (sent == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || left <= 0) {
            return false;
        }
        pollfd writable{.fd = descriptor_, .events = POLLOUT};
        poll(&writable, 1, static_cast<int>(std::min<int64_t>(left, INT_MAX)));
    }
    return true;
}

std::string_view TcpConnection::Receive(std::span<char> buffer) const {
    const ssize_t length = TEMP_FAILURE_RETRY(recv(descriptor_, buffer.data(), buffer.size(), 0));
    return {buffer.data(), length > 0 ? static_cast<size_t>(length) : 0};
}

void TcpConnection::ShutDown() const {
    shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace tactics
