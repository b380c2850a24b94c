#pragma once

#include <cstdint>
#include <ctime>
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

struct ZipSettings {
    /// With one, files are encrypted.
    std::string password;
    /// From 0, which stores, to 9.
    int compressionLevel = 6;
    /// Of every entry. With the default, the same entries always give the same bytes, so that a
    /// hash tells whether content changed.
    std::time_t time = 946728000;
};

/// Writes a zip archive, with names in UTF-8. Nothing is read or written before Finish.
class ZipWriter {
public:
    explicit ZipWriter(std::string path, ZipSettings settings = {});
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    ~ZipWriter();

    void AddFile(const std::string& name, const std::string& sourcePath);
    void AddFolder(const std::string& name);
    void Finish();

private:
    zip* archive_;
    std::string path_;
    ZipSettings settings_;
};

}  // namespace tactics
