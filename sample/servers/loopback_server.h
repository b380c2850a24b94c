#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace tactics {

/// An HTTP server on a free port of this machine. Set its routes before asking for its address.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    /// "http://127.0.0.1:port"; the first call starts it.
    std::string Url() {
        if (!thread_.joinable()) {
            port_ = bind_to_any_port("127.0.0.1");
            thread_ = std::thread([this] { listen_after_bind(); });
            while (!is_running()) {
                std::this_thread::yield();
            }
        }
        return "http://127.0.0.1:" + std::to_string(port_);
    }

private:
    std::thread thread_;
    int port_ = 0;
};

}  // namespace tactics
