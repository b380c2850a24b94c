/*
 * Reads, replaces and names files. The whole-file readers go through FileStream, whose failures
 * throw an Error with the system's reason; TryReadFile turns that into an empty result. The path
 * helpers work on the text alone and never touch the disk.
 */
#include "platform/core/file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/error.h"

namespace tactics {
namespace {

namespace fs = std::filesystem;

constexpr int kReadChunk = 64 * 1024;

// Reads errno, so nothing that may change it can come between the failed call and this one.
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path) {
    throw Error("cannot {} {}: {}", action, path, std::strerror(errno));
}

}  // namespace

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<int64_t> FileLength(const std::string& path) {
    std::error_code failure;
    const auto length = static_cast<int64_t>(fs::file_size(path, failure));
    return failure ? std::nullopt : std::optional(length);
}

std::optional<Bytes> TryReadFile(const std::string& path) {
    try {
        return ReadFile(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

Bytes ReadFile(const std::string& path) {
    return FileStream(path).Read(INT32_MAX);
}

std::string ReadTextFile(const std::string& path) {
    // The view points into the temporary that ReadFile returns, so it is copied to a string within
    // the same expression.
    return std::string(WithoutByteOrderMark(ReadFile(path)));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

void ReplaceFile(const std::string& path, std::string_view content) {
    std::error_code ignored;
    // A failure here is ignored because opening the file then fails and reports it.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        ThrowFileError("write", path);
    }
    // Empty content skips fwrite, which would return 0 and look like a failure. The data is
    // flushed and synced before the rename, so the new name never precedes its content.
    const bool written =
        (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) &&
        std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even when writing failed.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Removing the temporary file may overwrite errno, so the cause is put back for the
        // message.
        const int cause = errno;
        fs::remove(temporary, ignored);
        errno = cause;
        ThrowFileError("write", path);
    }
}

std::string_view FileName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

std::string_view Extension(std::string_view path) {
    const std::string_view name = FileName(path);
    // Only the file name is searched, so "a.d/b" has no extension.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - Extension(path).size());
}

std::string JoinPath(std::string_view first, std::string_view second) {
    return second.empty() ? std::string(first) : (fs::path(first) / second).string();
}

std::string WithForwardSlashes(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

bool StaysInside(std::string_view relativePath) {
    int depth = 0;
    // "a/../b" passes, while "a/../../b" takes the depth through 1 and 0 to -1 and is refused,
    // whatever follows.
    for (const std::string& component : Split(relativePath, '/')) {
        if (component == "..") {
            if (--depth < 0) {
                return false;
            }
        } else if (!component.empty() && component != ".") {
            ++depth;
        }
    }
    // C file functions end a path at a zero byte, so a name holding one would not be the name
    // checked here.
    return relativePath.find('\0') == std::string_view::npos;
}

FileStream::FileStream(const std::string& path)
    : path_(path), file_(std::fopen(path.c_str(), "rb"), &std::fclose) {
    if (!file_) {
        ThrowFileError("read", path);
    }
}

Bytes FileStream::Read(int count) {
    Bytes bytes;
    char chunk[kReadChunk];
    while (count > 0) {
        const size_t length = std::fread(chunk, 1, std::min(count, kReadChunk), OpenFile());
        // fread returns a short count both at the end and on an error; only ferror tells them
        // apart.
        if (std::ferror(OpenFile())) {
            ThrowFileError("read", path_);
        }
        if (length == 0) {
            break;
        }
        bytes.append(chunk, length);
        count -= static_cast<int>(length);
    }
    return bytes;
}

int64_t FileStream::Position() const {
    return std::ftell(OpenFile());
}

void FileStream::SetPosition(int64_t position) {
    if (std::fseek(OpenFile(), position, SEEK_SET) != 0) {
        ThrowFileError("seek in", path_);
    }
}

// Read, Position and SetPosition get the file through here, so use after Close throws instead of
// passing null to the C library.
std::FILE* FileStream::OpenFile() const {
    if (!file_) {
        throw Error("the stream is closed");
    }
    return file_.get();
}

}  // namespace tactics
