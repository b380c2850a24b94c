#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tactics {

/// A text that may be none (`nil` to scripts), which is not the same as an empty one.
using OptionalText = std::optional<std::string>;

/// Raw bytes. Scripts see them as a string.
using Bytes = std::string;

inline bool IsNoneOrEmpty(const OptionalText& text) {
    return !text || text->empty();
}

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces that Split gives, handed to `take` in order without being copied.
template <class Take>
void ForEachPiece(std::string_view text, char separator, const Take& take) {
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
        take(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    take(text);
}
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);

// Parsing takes one decimal number with an optional sign and surrounding blanks, and nothing
// else. The Try forms give none where the others raise an error that quotes the text.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// Decodes the UTF-8 character at `offset` and moves past it. A bad byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& offset);
void AppendCharacter(std::string& text, char32_t character);
int CharacterCount(std::string_view text);
/// Up to `count` characters, from character `first` on.
std::string_view Characters(std::string_view text, int first, int count = INT32_MAX);

}  // namespace tactics
