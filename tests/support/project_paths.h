#pragma once

#include <string>
#include <string_view>

namespace tactics {

/// A path in the checkout: SourcePath("sample/content").
std::string SourcePath(std::string_view relative);
/// A path in this build's folder: BuildPath("bin/tactics").
std::string BuildPath(std::string_view relative);

}  // namespace tactics
