#pragma once

#include <optional>
#include <string>

#include "connectivity/update/output_file.h"
#include "platform/net/http.h"

namespace tactics {

/// Puts a reply's body into a file.
class DownloadSink : public HttpSink {
public:
    /// With an offset it writes in place and goes on from there if the server does. Without, the
    /// file is replaced only by Finish.
    DownloadSink(std::string path, std::optional<uint64_t> resumeOffset)
        : path_(std::move(path)), resumeOffset_(resumeOffset) {}

    void Begin(const HttpResponse& head) override;
    void Write(std::string_view bytes) override { file_->Write(bytes); }

    /// After a transfer that succeeded.
    void Finish() { file_.value().Finish(); }

private:
    std::string path_;
    std::optional<uint64_t> resumeOffset_;
    std::optional<OutputFile> file_;
};

}  // namespace tactics
