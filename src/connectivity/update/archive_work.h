#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/assets/zip_archive.h"
#include "platform/core/list.h"
#include "platform/scene/routine.h"

// Packing and unpacking as such; archives.h has the components through which scripts ask for it.

namespace tactics {

struct ZipEntry : Record {
    std::string Name;
    int64_t Size = 0;  // unpacked

    bool IsDirectory() const { return Name.ends_with('/'); }
};

class ZipCallback : public Record {
public:
    /// False passes the entry over.
    virtual bool OnPreZip(Ref<ZipEntry> /*entry*/) { return true; }
    virtual void OnPostZip(Ref<ZipEntry> /*entry*/) {}
    virtual void OnFinished(bool /*result*/) {}
};

class UnzipCallback : public Record {
public:
    /// False passes the entry over.
    virtual bool OnPreUnzip(Ref<ZipEntry> /*entry*/) { return true; }
    /// Only for files.
    virtual void OnPostUnzip(Ref<ZipEntry> /*entry*/) {}
    virtual void OnFinished(bool /*result*/) {}
};

/// Reports the result, if there is a callback, and returns it.
template <class Callback>
bool ReportFinished(const Ref<Callback>& callback, bool result) {
    if (callback) {
        callback->OnFinished(result);
    }
    return result;
}

struct Unpacking {
    enum class Manner {
        /// A frame for each entry, with missing folders made.
        EntryAFrame,
        /// A fixed step after each file, whose folder must have had an entry of its own.
        FileAFixedStep,
    };

    /// The archive: the file if there is one, else the bytes.
    std::string file;
    std::optional<Bytes> bytes;
    std::string outputPath;
    std::string password;
    Ref<UnzipCallback> callback;
    Manner manner = Manner::EntryAFrame;
};

/// Any failure ends it with a false result. What was unpacked by then stays, a file that is
/// overwritten is never left half written, and nothing is written outside the output folder.
Routine Unpack(Unpacking job);

struct Packing {
    Array<std::string> paths;  // of files and folders
    std::string outputPath;
    ZipSettings settings;
    Ref<ZipCallback> callback;
    /// The entry name of a listed path; what a folder holds is named below that.
    std::function<std::string(const std::string& path, bool isFolder)> nameOf;
    /// Files in folders that end so are left out; empty for none.
    std::string excludedEnding;
};

/// Reports its result to the callback too.
bool Pack(const Packing& job);

}  // namespace tactics
