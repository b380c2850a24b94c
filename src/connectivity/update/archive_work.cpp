/*
 * Unpacks and packs zip archives and reports one result to a callback. Unpack is a routine that
 * takes the entries in turn through Extract, pausing as its manner says; Pack runs to its end in
 * one call and walks folders through AddPath. Failures inside the work are thrown, then caught in
 * one place, logged and turned into a false result. The callback can turn down an entry before it
 * is handled.
 */
#include "connectivity/update/archive_work.h"

#include <filesystem>
#include <set>

#include "connectivity/update/output_file.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/log.h"

namespace tactics {
namespace {

namespace fs = std::filesystem;

Ref<ZipEntry> NewEntry(std::string name, int64_t size) {
    Ref<ZipEntry> entry = New<ZipEntry>();
    entry->Name = std::move(name);
    entry->Size = size;
    return entry;
}

/// Returns whether it wrote a file.
bool Extract(const ZipReader& archive, int index, const Unpacking& job) {
    const auto [name, size] = archive.EntryAt(index);
    const Ref<ZipEntry> entry = NewEntry(name, size);
    if (name.empty() || (job.callback && !job.callback->OnPreUnzip(entry))) {
        return false;
    }
    // Checked after the callback, so an entry that it turned down cannot fail the job. The leading
    // slash needs its own test: joining an absolute path to the output folder would drop that
    // folder.
    if (name.starts_with('/') || !StaysInside(name)) {
        throw Error("the entry \"{}\" leads out of the output folder", name);
    }
    const fs::path target = fs::path(job.outputPath) / fs::path(name).lexically_normal();
    // Folders return false, so they cause neither OnPostUnzip nor a fixed step.
    if (name.ends_with('/')) {
        fs::create_directories(target);
        return false;
    }
    if (fs::is_directory(target)) {
        throw Error("the entry \"{}\" names a folder", name);
    }
    if (job.manner == Unpacking::Manner::FileAFixedStep &&
        !fs::is_directory(target.parent_path())) {
        throw Error("the folder of the entry \"{}\" does not exist", name);
    }
    OutputFile file(target, OutputFile::Mode::Replace);
    archive.Stream(index, [&file](std::string_view piece) { file.Write(piece); });
    file.Finish();
    if (job.callback) {
        job.callback->OnPostUnzip(entry);
    }
    return true;
}

void AddPath(ZipWriter& archive, const Packing& job, const fs::path& path, std::string name) {
    const bool isFolder = fs::is_directory(path);
    if (!isFolder && !IsFile(path)) {
        throw Error("{} is neither a file nor a folder", path.string());
    }
    // The slash marks the entry as a folder and starts the names below it: "data" becomes "data/"
    // and its file "data/a.txt". An empty name stays empty, which puts the contents at the top of
    // the archive.
    if (isFolder && !name.empty() && !name.ends_with('/')) {
        name += '/';
    }
    const Ref<ZipEntry> entry = NewEntry(name, FileLength(path).value_or(0));
    // Turning down a folder leaves out everything in it.
    if (job.callback && !job.callback->OnPreZip(entry)) {
        return;
    }
    if (isFolder) {
        if (!name.empty()) {
            archive.AddFolder(name);
        }
        // Files first, then folders, each by name.
        std::set<std::pair<bool, std::string>> contents;
        // The iterator promises no order; the sorted set makes it the same each time.
        for (const fs::directory_entry& item : fs::directory_iterator(path)) {
            contents.emplace(item.is_directory(), item.path().filename());
        }
        for (const auto& [isSubFolder, own] : contents) {
            // The ending applies neither to subfolders nor to a path listed in the job itself.
            if (isSubFolder || job.excludedEnding.empty() || !own.ends_with(job.excludedEnding)) {
                AddPath(archive, job, path / own, name + own);
            }
        }
    } else {
        archive.AddFile(name, path);
    }
    if (job.callback) {
        job.callback->OnPostZip(entry);
    }
}

}  // namespace

Routine Unpack(Unpacking job) {
    using Manner = Unpacking::Manner;
    bool succeeded = false;
    if ((!job.file.empty() || job.bytes) && !job.outputPath.empty()) {
        try {
            fs::create_directories(job.outputPath);
            ZipReader archive =
                job.bytes ? ZipReader::OpenBytes(*job.bytes) : ZipReader::OpenFile(job.file);
            archive.SetPassword(job.password);
            for (int index = 0; index < archive.Count(); ++index) {
                // Each entry, the first too, is preceded by a wait of one frame.
                if (job.manner == Manner::EntryAFrame) {
                    co_await NextFrame();
                }
                if (Extract(archive, index, job) && job.manner == Manner::FileAFixedStep) {
                    co_await NextFixedStep();
                }
            }
            succeeded = true;
        } catch (const std::exception& error) {
            LogWarning("unpacking into {} failed: {}", job.outputPath, error.what());
        }
    }
    // Outside the try, so an error thrown by OnFinished is not taken for a failed unpacking and
    // reported twice.
    ReportFinished(job.callback, succeeded);
}

bool Pack(const Packing& job) {
    if (!job.paths || job.outputPath.empty()) {
        return ReportFinished(job.callback, false);
    }
    bool succeeded = false;
    try {
        // Written aside, it takes the earlier archive's place only once whole: a failed pack
        // leaves that one as it was rather than a broken one in its place.
        ZipWriter archive(job.outputPath, job.settings);
        for (const std::string& path : job.paths.Copy()) {
            AddPath(archive, job, path, job.nameOf(path, fs::is_directory(path)));
        }
        archive.Finish();
        succeeded = true;
    } catch (const std::exception& error) {
        LogWarning("packing {} failed: {}", job.outputPath, error.what());
    }
    return ReportFinished(job.callback, succeeded);
}

}  // namespace tactics
