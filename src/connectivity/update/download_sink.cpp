#include "connectivity/update/download_sink.h"

#include "platform/core/error.h"

namespace tactics {

void DownloadSink::Begin(const HttpResponse& head) {
    constexpr int kLocalFile = 0;
    constexpr int kWhole = 200;
    constexpr int kPartial = 206;
    using Mode = OutputFile::Mode;
    // A whole reply to a resume (the server ignored the Range) is written from byte 0, or the
    // file would be its old part followed by the whole. A fresh download is written aside, so
    // that a failed one leaves the old file whole.
    if (head.status == kWhole || head.status == kLocalFile) {
        file_.emplace(path_, resumeOffset_ ? Mode::Rewrite : Mode::Replace);
        return;
    }
    // Any other range would be joined on at the wrong place.
    const std::string range = ToLower(head.Header("content-range").value_or(""));
    if (head.status != kPartial || !resumeOffset_ ||
        !range.starts_with(fmt::format("bytes {}-", *resumeOffset_))) {
        throw Error("HTTP {} does not bring the bytes that were asked for", head.status);
    }
    file_.emplace(path_, *resumeOffset_ == 0 ? Mode::Rewrite : Mode::Append);
}

}  // namespace tactics
