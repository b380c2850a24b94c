/*
 * Parses colours and styling tags, and flattens a marked-up text into letters that each carry
 * their full style. ReadLetters first lets PairedTags collect the tags that have a meaning and a
 * partner, using TagAt for the syntax, Styled for the meaning and OpenTags for the matching. It
 * then walks the text once, with a stack of styles that those tags push and pop. Tags hold views
 * into the text, so it must outlive them.
 */
#include "platform/ui/text/markup.h"

#include "platform/core/text.h"

namespace tactics {
namespace {

// Counts the characters after the opening bracket, the closing one included. It bounds the search
// at each bracket, so a text full of them is still read in linear time.
constexpr size_t kLongestTag = 32;

// Names are in lower case, because ParseHtmlColor lowers its input before comparing.
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "000000"},  {"white", "ffffff"},  {"grey", "808080"},   {"gray", "808080"},
    {"silver", "c0c0c0"}, {"red", "ff0000"},    {"maroon", "800000"}, {"brown", "a52a2a"},
    {"orange", "ffa500"}, {"yellow", "ffff00"}, {"olive", "808000"},  {"lime", "00ff00"},
    {"green", "008000"},  {"teal", "008080"},   {"cyan", "00ffff"},   {"aqua", "00ffff"},
    {"blue", "0000ff"},   {"navy", "000080"},   {"purple", "800080"}, {"magenta", "ff00ff"},
};

// Covers the bytes from begin up to but not including end, brackets included.
struct Tag {
    size_t begin, end;
    std::string_view name, value;
    bool isClosing;
    bool isPaired = false;
};

/// None when the tag means nothing.
std::optional<LetterStyle> Styled(LetterStyle style, const Tag& tag) {
    if ((tag.name == "b" || tag.name == "i") && tag.value.empty()) {
        (tag.name == "b" ? style.isBold : style.isItalic) = true;
        return style;
    }
    if (tag.name == "size") {
        // A value that is no number becomes 0 and is turned down with the sizes that are not
        // positive.
        style.size = TryParseFloat(tag.value).value_or(0);
        return style.size > 0 ? std::optional(style) : std::nullopt;
    }
    // An unknown name clears the colour in this copy of the style, so that the test below rejects
    // it, even inside a coloured stretch.
    style.color = tag.name == "color" ? ParseHtmlColor(tag.value) : std::nullopt;
    return style.color ? std::optional(style) : std::nullopt;
}

std::optional<Tag> TagAt(std::string_view text, size_t begin) {
    const std::string_view rest = text.substr(begin + 1, kLongestTag);
    const size_t length = rest.find_first_of("<>");
    // Another opening bracket before the closing one means that this one is plain text. In "a < b
    // <i>" the first is passed over and the second still starts a tag.
    if (length == std::string_view::npos || rest[length] != '>') {
        return std::nullopt;
    }
    // For "<b>" at 0 the length is 1 and the end is 3, just past the bracket.
    Tag tag{begin, begin + length + 2, rest.substr(0, length), {}, rest.starts_with('/')};
    if (tag.isClosing) {
        // A closing tag is not split at an equals sign, so "</size=3>" has the name "size=3" and
        // matches nothing.
        tag.name.remove_prefix(1);
    } else if (const size_t equals = tag.name.find('='); equals != std::string_view::npos) {
        tag.value = tag.name.substr(equals + 1);
        tag.name = tag.name.substr(0, equals);
        // The size test keeps a single quotation mark from counting as both the opening and the
        // closing one.
        if (tag.value.size() > 1 && tag.value.starts_with('"') && tag.value.ends_with('"')) {
            tag.value = tag.value.substr(1, tag.value.size() - 2);
        }
    }
    return tag;
}

/// The tags still open, innermost last, with how many of each name there are among them, so
/// that a closing tag which matches none costs no walk down the stack.
class OpenTags {
public:
    void Push(size_t index, std::string_view name) {
        open_.push_back({index, name});
        if (size_t* count = CountOf(name)) {
            ++*count;
        } else {
            counts_.emplace_back(name, 1);
        }
    }

    /// Closes the innermost tag of that name, and the tags inside it unpaired; none when no tag
    /// of that name is open.
    std::optional<size_t> Close(std::string_view name) {
        size_t* count = CountOf(name);
        if (!count || *count == 0) {
            return std::nullopt;
        }
        // The count above 0 guarantees that the loop finds the name before the stack runs empty.
        // In "<b><i></b></i>" the first closing tag drops the i, so the last one finds none open,
        // and both i tags stay as text.
        while (open_.back().name != name) {
            --*CountOf(open_.back().name);
            open_.pop_back();
        }
        --*count;
        const size_t index = open_.back().index;
        open_.pop_back();
        return index;
    }

private:
    struct Open {
        size_t index;
        std::string_view name;
    };

    // Only the few names of styling tags are ever opened, so a list is the quickest look-up.
    size_t* CountOf(std::string_view name) {
        for (auto& [known, count] : counts_) {
            if (known == name) {
                return &count;
            }
        }
        return nullptr;
    }

    std::vector<Open> open_;
    std::vector<std::pair<std::string_view, size_t>> counts_;
};

/// Properly nested, in the order of the text.
std::vector<Tag> PairedTags(std::string_view text) {
    std::vector<Tag> tags;
    OpenTags open;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::optional<Tag> tag = TagAt(text, at);
        // Whether a tag has a meaning does not depend on the style around it, so an empty style
        // serves for the test.
        if (!tag || !(tag->isClosing || Styled({}, *tag))) {
            continue;
        }
        if (!tag->isClosing) {
            // An index, not a pointer, because the vector may move its tags as it grows.
            open.Push(tags.size(), tag->name);
        } else if (const std::optional<size_t> opening = open.Close(tag->name)) {
            tags[*opening].isPaired = tag->isPaired = true;
        }
        tags.push_back(*tag);
    }
    // Erased only at the end, since the open tags refer to the others by index.
    std::erase_if(tags, [](const Tag& tag) { return !tag.isPaired; });
    return tags;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    const std::string lower = ToLower(text);
    for (const auto& [name, hex] : kColorNames) {
        if (name == lower) {
            return Color::FromHex(hex);
        }
    }
    if (!lower.starts_with('#') ||
        lower.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
        return std::nullopt;
    }
    std::string digits;
    for (const char digit : lower.substr(1)) {
        // The size includes the hash sign, so up to four digits are doubled: "#f80" becomes
        // "ff8800". Five digits stay five and are rejected below.
        digits.append(lower.size() <= 5 ? 2 : 1, digit);
    }
    return digits.size() == 6 || digits.size() == 8 ? std::optional(Color::FromHex(digits))
                                                    : std::nullopt;
}

std::vector<Letter> ReadLetters(std::string_view text, const LetterStyle& plain, bool hasTags) {
    const std::vector<Tag> tags = hasTags ? PairedTags(text) : std::vector<Tag>();
    auto tag = tags.begin();
    // The text's plain style lies at the bottom. Pairs are properly nested, so no closing tag pops
    // it.
    std::vector<LetterStyle> styles{plain};
    std::vector<Letter> letters;
    for (size_t at = 0; at < text.size();) {
        if (tag == tags.end() || at != tag->begin) {
            letters.push_back({NextCharacter(text, at), styles.back()});
            continue;
        }
        // Styled has a value here, as PairedTags kept only opening tags that passed it. It builds
        // on the innermost style, so a size inside a bold stretch stays bold.
        tag->isClosing ? styles.pop_back() : styles.push_back(*Styled(styles.back(), *tag));
        // Skips the tag itself, so a letter's index counts the shown characters, not the bytes of
        // the text.
        at = tag++->end;
    }
    return letters;
}

}  // namespace tactics
