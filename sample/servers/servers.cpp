/*
 * Serves the packed content over HTTP and hands out the game server's address under a route of the
 * same server. The routes are set in the constructor, because the first call of Url, in
 * MakePackage, starts the serving.
 */
#include "servers/servers.h"

#include <filesystem>

#include "platform/core/file.h"
#include "platform/core/json.h"
#include "servers/loopback_server.h"

namespace tactics {

SampleServers::SampleServers(const std::string& serverFolder)
    : game_(&ServeGame), content_(std::make_unique<LoopbackServer>()) {
    if (!content_->set_mount_point("/", serverFolder)) {
        throw Error("there is no folder {}", serverFolder);
    }
    content_->Get("/gate", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(game_.Gate(), "text/plain");
    });
}

// Defined here, where LoopbackServer is a complete type, as unique_ptr needs. Members go in
// reverse order, so the content server stops before the game server that its route reads.
SampleServers::~SampleServers() = default;

void SampleServers::MakePackage(const std::string& original, const std::string& copy) const {
    namespace fs = std::filesystem;
    fs::copy(original, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const Json configuration(Json::MemberList{{"AB_Url", content_->Url()},
                                              {"AB_Url_Test", content_->Url()},
                                              {"AB_Manifest", "manifest"},
                                              {"CurChannel", "Brisko"}});
    // Written after the copying, so that it replaces a configuration that came with the original.
    ReplaceFile(copy + "/Resources/VexoConfig.asset", configuration.ToText());
}

}  // namespace tactics
