#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_source.h"

// Several files as one input, as a bundle holds them but without the zip, so that the readers
// get the bytes at once: each file follows a line "@@ PATH", and what comes before the first
// such line is the file that the target names.

namespace tactics::fuzz {

class Files : public AssetSource {
public:
    Files(std::string_view text, const std::string& first) {
        constexpr std::string_view kMark = "@@ ";
        std::string path = first;
        size_t begin = 0;
        for (size_t line = 0; line <= text.size();) {
            const size_t next = std::min(text.find('\n', line), text.size());
            if (text.substr(line, next - line).starts_with(kMark)) {
                if (line > 0) {
                    Add(path, text.substr(begin, line > begin ? line - 1 - begin : 0));
                }
                path = text.substr(line + kMark.size(), next - line - kMark.size());
                begin = std::min(next + 1, text.size());
            }
            line = next + 1;
        }
        Add(path, text.substr(begin));
    }

    bool Has(const std::string& path) const override { return files_.contains(path); }
    std::optional<Bytes> ReadBytes(const std::string& path) const override {
        const auto found = files_.find(path);
        return found == files_.end() ? std::nullopt : std::optional(found->second);
    }

    /// In the order of the input; a path given twice keeps its first file.
    const std::vector<std::string>& Paths() const { return paths_; }

private:
    void Add(const std::string& path, std::string_view bytes) {
        if (files_.emplace(path, bytes).second) {
            paths_.push_back(path);
        }
    }

    std::map<std::string, Bytes> files_;
    std::vector<std::string> paths_;
};

}  // namespace tactics::fuzz
