/*
 * Shows a text growing character by character while a tween runs, with random fillers for the rest
 * if asked. TweenTypedText hands the text to a TypingMotion, which counts its characters once when
 * built. Each Apply then turns progress into a count, lets TypedPrefix cut the text there and
 * passes the result to the callback.
 */
#include <algorithm>

#include "platform/core/number.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

std::string ScrambleCharacters(const Typing& typing) {
    const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string numerals = "0123456789";
    switch (typing.scramble) {
        case Scramble::All:
            return upper + ToLower(upper) + numerals;
        case Scramble::Uppercase:
            return upper;
        case Scramble::Lowercase:
            return ToLower(upper);
        case Scramble::Numerals:
            return numerals;
        case Scramble::Custom:
            return typing.customCharacters;
        default:
            return "";
    }
}

/// The tag at the start of `text`: "<b>", "</b>", "<color=red>". Empty if there is none.
std::string_view TagAt(std::string_view text) {
    // A second '<' before any '>' means that this one opens no tag: in "a<b<i>" the first '<' is
    // typed as a plain character.
    const size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
    if (end == std::string_view::npos || text[end] != '>') {
        return {};
    }
    const char first = text[text[1] == '/' ? 2 : 1];
    return std::isalpha(static_cast<unsigned char>(first)) ? text.substr(0, end + 1) : "";
}

}  // namespace

std::string TypedPrefix(std::string_view text, int count, bool isRichText, int* typed) {
    std::vector<std::string_view> open;
    size_t offset = 0;
    int characters = 0;
    while (offset < text.size() && characters < count) {
        const std::string_view tag = isRichText ? TagAt(text.substr(offset)) : "";
        if (tag.empty()) {
            NextCharacter(text, offset);
            ++characters;
        } else if (tag[1] != '/') {
            // Keeps the bare name for the closing tag: in "<color=red>" the '=' is at 6, so five
            // characters from 1 on give "color".
            open.push_back(tag.substr(1, tag.find_first_of("= >") - 1));
        } else if (!open.empty()) {
            open.pop_back();
        }
        offset += tag.size();
    }
    std::string shown(text.substr(0, offset));
    // Innermost first: "<b><i>xy" cut after one character becomes "<b><i>x</i></b>".
    std::for_each(open.rbegin(), open.rend(),
                  [&shown](std::string_view name) { shown.append("</").append(name).append(">"); });
    if (typed) {
        *typed = characters;
    }
    return shown;
}

namespace {

class TypingMotion final : public Motion {
public:
    TypingMotion(std::string text, const Typing& typing,
                 std::function<void(const std::string&)> set)
        : text_(std::move(text)),
          isRichText_(typing.isRichText),
          scramble_(ScrambleCharacters(typing)),
          set_(std::move(set)),
          length_(Type(INT32_MAX)) {}

    void Apply(float progress) override {
        const int count = RoundToInt(Clamp01(progress) * static_cast<double>(length_));
        // The text goes out as written, because TypedPrefix stops at the last character and would
        // drop tags that follow it. A text without characters also ends here, with both counts 0.
        if (count == length_) {
            set_(text_);
            return;
        }
        Type(count);
        const int choices = CharacterCount(scramble_);
        // One filler for each character still to come: with 3 of 10 typed, 7 random ones follow,
        // after the closed tags.
        for (int i = count; i < length_ && choices > 0; ++i) {
            shown_ += Characters(scramble_, LooksRandom().Range(0, choices), 1);
        }
        set_(shown_);
    }

private:
    /// Puts up to `count` characters into shown_, and returns how many there were.
    int Type(int count) {
        int typed = 0;
        shown_ = TypedPrefix(text_, count, isRichText_, &typed);
        return typed;
    }

    std::string text_;
    bool isRichText_;
    std::string scramble_;
    std::function<void(const std::string&)> set_;
    std::string shown_;
    // Must stay the last member: its initializer calls Type, which reads text_ and isRichText_ and
    // writes shown_, so those have to be constructed first.
    int length_;  // in characters, without tags
};

}  // namespace

Tween TweenTypedText(TweenTarget target, std::string text, float seconds, const Typing& typing,
                     std::function<void(const std::string&)> set) {
    return Tween::Start(std::move(target), seconds,
                        std::make_unique<TypingMotion>(std::move(text), typing, std::move(set)));
}

}  // namespace tactics
