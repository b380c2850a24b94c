#include "connectivity/update/output_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/core/error.h"

namespace tactics {

OutputFile::OutputFile(std::string path, Mode mode)
    : path_(std::move(path)), writtenPath_(mode == Mode::Replace ? path_ + ".part" : path_) {
    std::error_code seenOnOpening;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), seenOnOpening);
    file_ = std::fopen(writtenPath_.c_str(), mode == Mode::Append ? "abe" : "wbe");
    if (!file_) {
        Fail();
    }
    // The pieces are large, and a buffer would only copy them.
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

OutputFile::~OutputFile() {
    if (file_) {
        std::fclose(file_);
    }
    if (writtenPath_ != path_) {
        std::remove(writtenPath_.c_str());
    }
}

void OutputFile::Write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file_) != 1) {
        Fail();
    }
}

void OutputFile::Finish() {
    if (std::fclose(std::exchange(file_, nullptr)) != 0 ||
        std::rename(writtenPath_.c_str(), path_.c_str()) != 0) {
        Fail();
    }
    writtenPath_ = path_;
}

void OutputFile::Fail() const {
    throw Error("cannot write {}: {}", path_, std::generic_category().message(errno));
}

}  // namespace tactics
