#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tactics {

/// A blocking IPv4 connection. One thread may receive while another sends or shuts it down. To
/// end it: shut it down, join the receiving thread, then destroy it.
class TcpConnection {
public:
    /// Blocks until the connection stands. Null on any failure.
    static std::unique_ptr<TcpConnection> Connect(const std::string& host, int port);

    /// Takes over a connected socket.
    explicit TcpConnection(int descriptor);
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;
    ~TcpConnection();

    /// All of the bytes, or false. A closed peer raises no signal.
    bool Send(std::string_view bytes) const;
    /// The same, but false once `boundSeconds` have passed without all of them taken: then some
    /// may have gone and some not.
    bool Send(std::string_view bytes, float boundSeconds) const;
    /// Waits for some bytes. Empty when the connection has ended, for whatever reason.
    std::string_view Receive(std::span<char> buffer) const;
    /// Makes every send fail and every receive end, also one that is waiting.
    void ShutDown() const;

private:
    int descriptor_;
};

}  // namespace tactics
