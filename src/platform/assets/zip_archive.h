#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/text.h"

struct zip;

namespace tactics {

/// Reads a zip archive. Damage, a wrong password and a checksum mismatch are errors.
class ZipReader {
public:
    struct Entry {
        std::string name;  // a folder's ends in "/"
        int64_t size = 0;  // unpacked, on the archive's own word
    };

    static ZipReader OpenFile(const std::string& path);
    /// The bytes must outlive the reader.
    static ZipReader OpenBytes(std::string_view bytes);
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader();

    void SetPassword(const std::string& password);
    int Count() const;
    Entry EntryAt(int index) const;

    /// Hands the entry's bytes over piece by piece. They are good only if this returns.
    void Stream(int index, const std::function<void(std::string_view)>& receive) const;
    Bytes Read(int index) const;

private:
    explicit ZipReader(zip* archive) : archive_(archive) {}

    zip* archive_;
};

/// Writes a zip archive. Nothing reaches the disk before Finish. The same entries always give the
/// same bytes, so that a hash tells whether content changed.
class ZipWriter {
public:
    /// With a password, files are encrypted.
    explicit ZipWriter(const std::string& path, std::string password = "");
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    ~ZipWriter();

    void AddFile(const std::string& name, const std::string& sourcePath);
    void AddFolder(const std::string& name);
    void Finish();

private:
    zip* archive_;
    std::string password_;
};

}  // namespace tactics
