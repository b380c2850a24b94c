#include "frame/content/files.h"

#include <filesystem>
#include <fstream>

#include "platform/core/digest.h"
#include "platform/core/error.h"

namespace tactics {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kKibibyte = 1024;

uint32_t LittleEndianAt(std::string_view bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

}  // namespace

std::string Files::GetOrCreateFolder(std::string pFolderName) {
    fs::create_directories(pFolderName);
    return pFolderName;
}

void Files::DeleteFolder(const std::string& pFolderName) {
    std::error_code ignored;
    if (fs::is_directory(pFolderName, ignored)) {
        fs::remove_all(pFolderName, ignored);
    }
}

int64_t Files::GetFolderSize(const std::string& pFolderPath) {
    int64_t size = 0;
    if (fs::is_directory(pFolderPath)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pFolderPath)) {
            size += FileLength(entry.path()).value_or(0) / kKibibyte;
        }
    }
    return size;
}

int Files::GetFileSize(const std::string& pFilePath) {
    return static_cast<int>(FileLength(pFilePath).value_or(0) / kKibibyte);
}

void Files::DeleteFile(const std::string& pFilePath) {
    if (fs::is_directory(fs::symlink_status(pFilePath))) {
        throw Error("{} is a folder", pFilePath);
    }
    fs::remove(pFilePath);
}

std::string Files::TextRead(const std::string& pFilePath) {
    return std::string(WithoutByteOrderMark(TryReadFile(pFilePath).value_or("")));
}

void Files::TextWrite(const std::string& pFilePath, std::string_view pInfo, bool pAppend) {
    std::ofstream(pFilePath, std::ios::binary | (pAppend ? std::ios::app : std::ios::trunc))
        << pInfo;
}

std::string Files::GetFileHash(FileStream& pFileStream) {
    return ToBase64(osha1->ComputeHash(pFileStream));
}

std::string Files::PathGetFileName(std::string_view pOld, bool WithEx) {
    return std::string(WithEx ? FileName(pOld) : WithoutExtension(FileName(pOld)));
}

std::string HashUtil::Get(FileStream& stream) {
    std::string digest = ToHex(Sha1(stream));
    stream.Close();
    return digest;
}

std::string HashUtil::Get(std::string_view bytes) {
    return ToHex(Sha1(bytes));
}

std::string HashUtil::ToHexString(const std::optional<Bytes>& bytes) {
    return bytes ? ToHex(*bytes) : "";
}

std::string Vexo::VexoUtil::GetABHash(const std::string& path) {
    constexpr size_t kHashLine = 5;
    const std::vector<std::string> lines = Split(ReadTextFile(path + ".manifest"), '\n');
    const auto parts = Split(lines.size() > kHashLine ? lines[kHashLine] : "", ':');
    if (parts.size() < 2) {
        throw Error("{}.manifest has no hash on its sixth line", path);
    }
    return ToLower(Trim(parts[1]));
}

std::optional<Bytes> ReadSerializedBytes(std::string_view stream) {
    // A header record: type 0, root id, header id, major and minor version. An array record:
    // type 15, object id, length, element type 2, the bytes. The end record: type 11.
    constexpr size_t kRootId = 1;
    constexpr size_t kMajor = 9;
    constexpr size_t kMinor = 13;
    constexpr size_t kArray = 17;
    constexpr size_t kFirstByte = 27;
    if (stream.size() <= kFirstByte) {
        return std::nullopt;
    }
    const size_t length = LittleEndianAt(stream, kArray + 5);
    const bool isByteArray =
        stream[0] == 0 && LittleEndianAt(stream, kMajor) == 1 &&
        LittleEndianAt(stream, kMinor) == 0 && stream[kArray] == 15 &&
        LittleEndianAt(stream, kArray + 1) == LittleEndianAt(stream, kRootId) &&
        stream[kArray + 9] == 2;
    if (!isByteArray || stream.size() != kFirstByte + length + 1 ||
        stream[kFirstByte + length] != 11) {
        return std::nullopt;
    }
    return Bytes(stream.substr(kFirstByte, length));
}

}  // namespace tactics
