#include "connectivity/update/download_sink.h"

#include "platform/core/error.h"

namespace tactics {

void DownloadSink::Begin(const HttpResponse& head) {
    constexpr int kLocalFile = 0;
    constexpr int kWhole = 200;
    constexpr int kPartial = 206;
    using Mode = OutputFile::Mode;
    if (head.status == kWhole || head.status == kLocalFile) {
        file_.emplace(path_, resumeOffset_ ? Mode::Rewrite : Mode::Replace);
        return;
    }
    const std::string range = ToLower(head.Header("content-range").value_or(""));
    if (head.status != kPartial || !resumeOffset_ ||
        !range.starts_with(fmt::format("bytes {}-", *resumeOffset_))) {
        throw Error("HTTP {} does not bring the bytes that were asked for", head.status);
    }
    file_.emplace(path_, *resumeOffset_ == 0 ? Mode::Rewrite : Mode::Append);
}

}  // namespace tactics
