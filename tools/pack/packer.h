#pragma once

#include <string>

namespace tactics {

/// Turns a content folder into the content server's folder; docs/content.md describes both.
/// Returns the version's folder, which is laid out as the client's data folder is. The content
/// records must have been described.
std::string PackContent(const std::string& contentFolder, const std::string& serverFolder);

}  // namespace tactics
