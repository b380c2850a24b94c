/*
 * Puts a relative path behind a folder that the build defines as a string literal.
 */
#include "support/project_paths.h"

namespace tactics {

std::string SourcePath(std::string_view relative) {
    return std::string(SOURCE_FOLDER "/").append(relative);
}

std::string BuildPath(std::string_view relative) {
    return std::string(BUILD_FOLDER "/").append(relative);
}

}  // namespace tactics
