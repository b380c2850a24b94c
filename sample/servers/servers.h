#pragma once

#include <memory>
#include <string>

#include "servers/game_server.h"

namespace tactics {

class LoopbackServer;

/// The sample's content server and game server, on free ports of the loopback address. The content
/// server also tells the game server's address, under "/gate".
class SampleServers {
public:
    /// `serverFolder` is what the packer wrote.
    explicit SampleServers(const std::string& serverFolder);
    ~SampleServers();

    /// Copies an application package, and adds the configuration that names these servers.
    void MakePackage(const std::string& original, const std::string& copy) const;

private:
    TcpServer game_;
    std::unique_ptr<LoopbackServer> content_;
};

}  // namespace tactics
