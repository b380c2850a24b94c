#pragma once

#include <string>
#include <string_view>

#include "platform/core/file.h"
#include "platform/core/record.h"
#include "platform/core/text.h"

namespace tactics {

/// The 20 bytes of the SHA-1 digest.
Bytes Sha1(std::string_view bytes);
/// Of the stream from its position to its end.
Bytes Sha1(FileStream& stream);

/// A SHA-1 hasher for scripts. Each digest starts afresh, so one hasher can serve everyone.
class Sha1Hasher : public Record {
public:
    Bytes ComputeHash(std::string_view bytes) const { return Sha1(bytes); }
    /// Of the stream from its position to its end.
    Bytes ComputeHash(FileStream& stream) const { return Sha1(stream); }
};

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);

}  // namespace tactics
