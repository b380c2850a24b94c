#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/record.h"
#include "platform/core/text.h"

namespace tactics {

/// True for a file, false for a folder or nothing.
bool IsFile(const std::string& path);
/// In bytes; none when there is no such file.
std::optional<int64_t> FileLength(const std::string& path);

/// None when the file cannot be read.
std::optional<Bytes> TryReadFile(const std::string& path);
Bytes ReadFile(const std::string& path);
/// The file's text without a byte-order mark.
std::string ReadTextFile(const std::string& path);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Writes beside the file and renames, so that a crash leaves either the old or the new content.
/// Creates missing folders.
void ReplaceFile(const std::string& path, std::string_view content);

/// What follows the last "/".
std::string_view FileName(std::string_view path);
/// From the last "." of the file name on; empty when there is none.
std::string_view Extension(std::string_view path);
std::string_view WithoutExtension(std::string_view path);
/// Joins with one "/"; an absolute `second` stands alone.
std::string JoinPath(std::string_view first, std::string_view second);
std::string WithForwardSlashes(std::string_view path);
/// Whether a name, appended to a folder, stays within it. Goes by the name's components alone.
bool StaysInside(std::string_view relativePath);

/// A file open for reading.
class FileStream : public Record {
public:
    explicit FileStream(const std::string& path);

    const std::string& Path() const { return path_; }
    /// Up to `count` bytes; fewer only at the end of the file.
    Bytes Read(int count);
    int64_t Position() const;
    void SetPosition(int64_t position);
    void Close() { file_.reset(); }

private:
    std::FILE* OpenFile() const;

    std::string path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace tactics
