#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/digest.h"
#include "platform/core/file.h"

namespace tactics {

/// File operations for the scripts. Sizes are in whole KiB, rounded down file by file.
class Files {
public:
    /// The one hasher of the file operations, shared with the scripts.
    static inline const Ref<Sha1Hasher> osha1 = New<Sha1Hasher>();

    static std::string GetOrCreateFolder(std::string pFolderName);
    /// Failures are ignored.
    static void DeleteFolder(const std::string& pFolderName);
    static int64_t GetFolderSize(const std::string& pFolderPath);
    static int GetFileSize(const std::string& pFilePath);
    static void DeleteFile(const std::string& pFilePath);
    /// "" on any failure.
    static std::string TextRead(const std::string& pFilePath);
    /// Failures are ignored.
    static void TextWrite(const std::string& pFilePath, std::string_view pInfo, bool pAppend);
    /// The SHA-1 digest of the rest of the stream, in Base64.
    static std::string GetFileHash(FileStream& pFileStream);
    static std::string PathGetFileName(std::string_view pOld, bool WithEx);
};

/// SHA-1 digests as 40 lower-case hexadecimal digits.
class HashUtil {
public:
    /// Of the rest of the stream, which is then closed.
    static std::string Get(FileStream& stream);
    static std::string Get(std::string_view bytes);
    static std::string ToHexString(const std::optional<Bytes>& bytes);
};

namespace Vexo {

class VexoUtil : public HashUtil {
public:
    /// The hash that the text manifest beside a bundle gives for it.
    static std::string GetABHash(const std::string& path);
};

}  // namespace Vexo

/// The byte array that an MS-NRBF stream holds as its root; none for any other stream.
std::optional<Bytes> ReadSerializedBytes(std::string_view stream);

}  // namespace tactics
