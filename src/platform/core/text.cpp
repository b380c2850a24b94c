/*
 * Splits, trims, replaces and parses text, and walks UTF-8 one character at a time. The number
 * parsers share TryParse, apart from a fast path for short integers, and the forms without Try
 * turn its none into an error. Counting and slicing both go through NextCharacter, so they agree
 * on positions even where bytes are bad. Trim and Characters return views into the caller's text,
 * which must outlive them.
 */
#include "platform/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/error.h"

namespace tactics {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is dropped here; "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    // Rejects overflow, an empty text and trailing characters; the last test refuses "inf" and
    // "nan", which `from_chars` accepts.
    if (failure != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

template <class Number>
Number Parse(std::string_view text, std::string_view expected) {
    if (const auto value = TryParse<Number>(text)) {
        return *value;
    }
    throw Error("\"{}\" is not {}", text, expected);
}

size_t SkipCharacters(std::string_view text, size_t offset, int count) {
    for (; count > 0 && offset < text.size(); --count) {
        NextCharacter(text, offset);
    }
    return offset;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on after each replaced piece, so `to` is never searched itself, and
    // replacing "aa" by "b" in "aaa" gives "ba". An empty `from` would match forever, so it leaves
    // the text as it is.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // Bytes of multi-byte UTF-8 characters lie outside this range and stay intact.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

std::optional<int> TryParseInt(std::string_view text) {
    // Most texts are a few plain digits, which cannot overflow.
    if (!text.empty() && text.size() <= 9 &&
        std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        int value = 0;
        for (const char digit : text) {
            value = value * 10 + (digit - '0');
        }
        return value;
    }
    return TryParse<int>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParse<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
    if (const auto value = TryParseInt(text)) {
        return *value;
    }
    // Reached only on failure: it parses again just to raise the error.
    return Parse<int>(text, "a 32-bit whole number");
}

int64_t ParseInt64(std::string_view text) {
    return Parse<int64_t>(text, "a 64-bit whole number");
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text, "a number");
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text, "a number");
}

char32_t NextCharacter(std::string_view text, size_t& offset) {
    // `offset` must be inside the text. Only the lead byte is passed here, so after a bad sequence
    // decoding resumes at the very next byte.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    const size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || offset + trailing > text.size()) {
        return kReplacementCharacter;
    }
    // Keeps the lead's payload bits: for C3 A9 that is 3, and 3 << 6 | 0x29 gives U+00E9.
    char32_t character = lead & (0x3F >> trailing);
    for (size_t i = 0; i < trailing; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + i]);
        if ((next & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        character = character << 6 | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses characters written with more bytes than they need, surrogates, and values past the
    // end of Unicode.
    if (character < kSmallest[trailing] || character > 0x10FFFF || surrogate) {
        return kReplacementCharacter;
    }
    offset += trailing;
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // U+20AC has two trailing bytes: the lead is 0xE0 | 2, then come 0x82 and 0xAC.
    text += static_cast<char>(kLeadBits[trailing] | character >> (6 * trailing));
    while (trailing-- > 0) {
        text += static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F));
    }
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) {
        NextCharacter(text, offset);
    }
    return count;
}

std::string_view Characters(std::string_view text, int first, int count) {
    // Positions count characters, not bytes, so both ends are found by walking; a `first` past the
    // end gives an empty view.
    const size_t begin = SkipCharacters(text, 0, first);
    return text.substr(begin, SkipCharacters(text, begin, count) - begin);
}

}  // namespace tactics
