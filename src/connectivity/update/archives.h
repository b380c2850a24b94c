#pragma once

#include <functional>

#include "connectivity/update/archive_work.h"
#include "frame/manager.h"
#include "platform/core/error.h"
#include "platform/core/file.h"

namespace tactics {

/// A component that runs unpackings. A missing argument is a false result at once.
class Unzipper : public Component {
public:
    /// Starts it, and returns whether it did. Scripts give a path or the archive's own bytes.
    bool UnzipFile(const OptionalText& pathOrBytes, const OptionalText& outputPath,
                   const OptionalText& password, Ref<UnzipCallback> callback);
    /// The routine, not started. The stream is closed.
    Routine UnzipFile(Ref<FileStream> stream, const OptionalText& outputPath,
                      const OptionalText& password, Ref<UnzipCallback> callback) const;

protected:
    explicit Unzipper(Unpacking::Manner manner) : manner_(manner) {}

    /// Called for a file that cannot be opened. It may raise the error to the caller.
    virtual void OnUnreadable(const Error& error) const = 0;

private:
    Unpacking::Manner manner_;
};

/// Unpacks a file a fixed step, and compresses what it packs. It goes with its scene.
class ZipUtility : public Unzipper {
public:
    static ZipUtility& Instance();

    ZipUtility() : Unzipper(Unpacking::Manner::FileAFixedStep) {}

    /// A listed file's entry is "/" and its name; a listed folder's is its name.
    bool Zip(Array<std::string> paths, const OptionalText& outputPath, const OptionalText& password,
             Ref<ZipCallback> callback) const;

private:
    void OnUnreadable(const Error& /*error*/) const override {}
};

namespace Vexo {

/// Unpacks an entry a frame, and stores what it packs.
class ZipWrapper : public Unzipper {
public:
    static ZipWrapper& Instance();

    ZipWrapper() : Unzipper(Unpacking::Manner::EntryAFrame) {}

    /// An entry is named by its path without `parentPath` in front. In folders, ".meta" files are
    /// left out.
    static bool Zip(Array<std::string> paths, const OptionalText& parentPath,
                    const OptionalText& outputPath, const OptionalText& password = std::nullopt,
                    Ref<ZipCallback> callback = nullptr);

private:
    void OnUnreadable(const Error& error) const override { throw error; }
};

/// The content update's way to ZipWrapper, with callbacks that forward to plain handlers.
class VexoZip : public SingleTonMono<VexoZip> {
public:
    using EntryHandler = std::function<void(Ref<ZipEntry>)>;
    using ResultHandler = std::function<void(bool)>;

    class VexoZipCallback : public ZipCallback {
    public:
        VexoZipCallback(EntryHandler onPreZip, ResultHandler onFinished)
            : _onPreZip(std::move(onPreZip)), _onFinished(std::move(onFinished)) {}

        bool OnPreZip(Ref<ZipEntry> entry) override;
        void OnFinished(bool result) override;

    private:
        EntryHandler _onPreZip;
        ResultHandler _onFinished;
    };

    /// Also has the loaded content released as a large package goes by.
    class VexoUnzipCallback : public UnzipCallback {
    public:
        /// The bytes offered since memory was last released.
        int64_t Size = 0;

        VexoUnzipCallback(EntryHandler onPreUnZip, ResultHandler onFinished)
            : _onPreUnZip(std::move(onPreUnZip)), _onFinished(std::move(onFinished)) {}

        bool OnPreUnzip(Ref<ZipEntry> entry) override;
        void OnFinished(bool result) override;

    private:
        EntryHandler _onPreUnZip;
        ResultHandler _onFinished;
    };

    void UnzipWithChineseFilesOrDirs(const OptionalText& zipPath,
                                     const OptionalText& unzipExportPath,
                                     Ref<UnzipCallback> callback) const;
    void ZipWithChineseFilesOrDirs(Array<std::string> zipPaths, const OptionalText& parentPath,
                                   const OptionalText& ExportPath, Ref<ZipCallback> callback) const;
};

}  // namespace Vexo
}  // namespace tactics
