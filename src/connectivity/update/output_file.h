#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tactics {

/// A file being written piece by piece. Missing folders are made, and every failure is an Error.
class OutputFile {
public:
    enum class Mode {
        /// Written beside the file, which stays as it is unless Finish succeeds.
        Replace,
        /// In place, so that what was written survives a failure.
        Rewrite,
        Append,
    };

    OutputFile(std::string path, Mode mode);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    void Write(std::string_view bytes);
    void Finish();

private:
    [[noreturn]] void Fail() const;

    std::string path_;
    std::string writtenPath_;
    std::FILE* file_;
};

}  // namespace tactics
