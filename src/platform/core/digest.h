#pragma once

#include <string>
#include <string_view>

#include "platform/core/file.h"
#include "platform/core/text.h"

namespace tactics {

/// The 20 bytes of the SHA-1 digest.
Bytes Sha1(std::string_view bytes);
/// Of the stream from its position to its end.
Bytes Sha1(FileStream& stream);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);

}  // namespace tactics
