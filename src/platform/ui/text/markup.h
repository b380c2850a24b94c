#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace tactics {

/// From "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour's name; none for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);

struct LetterStyle {
    float size = 0;
    bool isBold = false;
    bool isItalic = false;
    /// None takes the text's own.
    std::optional<Color> color = std::nullopt;

    bool operator==(const LetterStyle&) const = default;
};

struct Letter {
    char32_t character = 0;
    LetterStyle style;
};

/// The characters of a text. With `hasTags`, pairs of <b>, <i>, <size=N> and <color=C> tags style
/// what they enclose; a tag that is unknown, malformed or without its partner stays as text.
std::vector<Letter> ReadLetters(std::string_view text, const LetterStyle& plain, bool hasTags);

}  // namespace tactics
