#pragma once

#include <memory>
#include <string>

#include "platform/core/text.h"

namespace tactics {

/// An encoded sound or movie, on disk or in memory. Any thread may hold a copy.
struct MediaFile {
    /// With `bytes` it only names the file in the log.
    std::string path;
    std::shared_ptr<const Bytes> bytes;
};

}  // namespace tactics
