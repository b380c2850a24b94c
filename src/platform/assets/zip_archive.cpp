/*
 * Reads and writes zip archives through libzip, raising its errors as exceptions. A reader opens a
 * file or a block of memory, lists entries by index and unpacks them in pieces, which Read joins
 * into one block. A writer gathers entries and puts the archive on disk in Finish, which has to be
 * its last call as it gives up the library's handle. Without Finish, the destructor discards what
 * was added.
 */
#include "platform/assets/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/file.h"

namespace tactics {
namespace {

constexpr size_t kPieceBytes = size_t{256} * 1024;
constexpr zip_uint32_t kPlainFileMode = 0100644;

/// Owns one of the library's error records.
struct Problem : zip_error_t {
    Problem() : zip_error_t{} { zip_error_init(this); }
    Problem(const Problem&) = delete;
    Problem& operator=(const Problem&) = delete;
    ~Problem() { zip_error_fini(this); }
};

// Takes over the source: an opened archive owns it, and after a failed open it is freed here. A
// null source skips the open, and the message is then the one that creating the source left in the
// same record.
zip_t* Open(zip_source_t* source, int flags, Problem& problem) {
    zip_t* archive = source ? zip_open_from_source(source, flags, &problem) : nullptr;
    if (!archive) {
        zip_source_free(source);
        throw Error("{}", zip_error_strerror(&problem));
    }
    return archive;
}

// Takes the message from the archive's own error state, so it has to follow the call that it
// judges directly.
void Check(zip_t* archive, bool succeeded) {
    if (!succeeded) {
        throw Error("{}", zip_strerror(archive));
    }
}

}  // namespace

ZipReader ZipReader::OpenFile(const std::string& path) {
    Problem problem;
    // A reader can be neither copied nor moved; returned as a temporary, it is built straight in
    // the caller's place.
    return ZipReader(
        Open(zip_source_file_create(path.c_str(), 0, -1, &problem), ZIP_RDONLY, problem));
}

ZipReader ZipReader::OpenBytes(std::string_view bytes) {
    // The library would take no bytes for an archive without entries.
    if (bytes.empty()) {
        throw Error("Not a zip archive");
    }
    Problem problem;
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &problem);
    return ZipReader(Open(source, ZIP_RDONLY, problem));
}

ZipReader::~ZipReader() {
    zip_discard(archive_);
}

void ZipReader::SetPassword(const std::string& password) {
    zip_set_default_password(archive_, password.c_str());
}

int ZipReader::Count() const {
    return static_cast<int>(zip_get_num_entries(archive_, 0));
}

ZipReader::Entry ZipReader::EntryAt(int index) const {
    zip_stat_t facts;
    Check(archive_, zip_stat_index(archive_, index, 0, &facts) == 0);
    return {facts.name, static_cast<int64_t>(facts.size)};
}

void ZipReader::Stream(int index, const std::function<void(std::string_view)>& receive) const {
    // The library loses memory when it fails to open an entry whose method it lacks.
    zip_stat_t facts;
    Check(archive_, zip_stat_index(archive_, index, 0, &facts) == 0);
    if (!zip_compression_method_supported(facts.comp_method, 0) ||
        !zip_encryption_method_supported(facts.encryption_method, 0)) {
        throw Error("the entry {} is packed in a way that cannot be read", facts.name);
    }
    // Closes the entry also when `receive` throws.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive_, index, 0), &zip_fclose);
    Check(archive_, file != nullptr);
    const auto promised = static_cast<uint64_t>(EntryAt(index).size);
    // For a small entry the buffer has one byte more than promised, so that too much data shows:
    // with 10 bytes promised it holds 11, and a read of 11 ends the loop before that piece is
    // handed over. An empty entry still gets a buffer of one byte.
    Bytes piece(std::min<uint64_t>(promised, kPieceBytes - 1) + 1, '\0');
    uint64_t total = 0;
    for (zip_int64_t length = 0;
         (length = zip_fread(file.get(), piece.data(), piece.size())) != 0;) {
        if (length < 0) {
            throw Error("{}", zip_file_strerror(file.get()));
        }
        if ((total += length) > promised) {
            break;
        }
        receive({piece.data(), static_cast<size_t>(length)});
    }
    // Catches an entry that ended early as well as one that was too long.
    if (total != promised) {
        throw Error("the entry does not have the length that the archive gives");
    }
}

Bytes ZipReader::Read(int index) const {
    Bytes bytes;
    Stream(index, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

ZipWriter::ZipWriter(std::string path, ZipSettings settings)
    : path_(std::move(path)), settings_(std::move(settings)) {
    Problem problem;
    archive_ = Open(zip_source_file_create(path_.c_str(), 0, -1, &problem),
                    ZIP_CREATE | ZIP_TRUNCATE, problem);
}

ZipWriter::~ZipWriter() {
    zip_discard(archive_);
}

void ZipWriter::AddFile(const std::string& name, const std::string& sourcePath) {
    zip_source_t* source = zip_source_file(archive_, sourcePath.c_str(), 0, -1);
    Check(archive_, source != nullptr);
    const zip_int64_t index = zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when the entry is added.
        zip_source_free(source);
    }
    Check(archive_, index >= 0);
    zip_file_set_mtime(archive_, index, settings_.time, 0);
    const int level = settings_.compressionLevel;
    zip_set_file_compression(archive_, index, level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level);
    // The Unix mode belongs in the upper 16 bits. It is the same for all files, whatever mode the
    // source has.
    zip_file_set_external_attributes(archive_, index, 0, ZIP_OPSYS_UNIX, kPlainFileMode << 16);
    if (!settings_.password.empty()) {
        Check(archive_, zip_file_set_encryption(archive_, index, ZIP_EM_AES_256,
                                                settings_.password.c_str()) == 0);
    }
}

void ZipWriter::AddFolder(const std::string& name) {
    const zip_int64_t index = zip_dir_add(archive_, name.c_str(), ZIP_FL_ENC_UTF_8);
    Check(archive_, index >= 0);
    zip_file_set_mtime(archive_, index, settings_.time, 0);
}

void ZipWriter::Finish() {
    // This has to be asked first, as a successful close frees the archive.
    const bool isEmpty = zip_get_num_entries(archive_, 0) == 0;
    Check(archive_, zip_close(archive_) == 0);
    // Null keeps the destructor from discarding a freed handle. When the close fails, Check throws
    // before this line, and the destructor still has an archive to discard.
    archive_ = nullptr;
    // The library leaves no file then; the format has an end record with every count 0.
    if (isEmpty) {
        ReplaceFile(path_, Bytes("PK\5\6").append(18, '\0'));
    }
}

}  // namespace tactics
