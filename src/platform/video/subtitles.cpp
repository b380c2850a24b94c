/*
 * Turns subtitle text into timed cues and finds the cue for a moment. Parse cuts the text into
 * blocks at blank lines, ReadSpan reads a block's time line with the help of ReadStamp, and the
 * lines after it become the cue's text. An unreadable stamp travels up as an empty optional, and
 * Parse drops just that entry.
 */
#include "platform/video/subtitles.h"

#include <algorithm>
#include <optional>

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace tactics {
namespace {

/// "hh:mm:ss,mmm", with a comma or a point before the milliseconds.
std::optional<double> ReadStamp(std::string_view stamp) {
    stamp = Trim(stamp);
    const std::vector<std::string> parts = Split(stamp, ':');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    // Both separators become a point, so one split serves for either. "00:01:02,500" gives 62.5;
    // without milliseconds, "00:01:02" gives 62.
    std::string seconds = parts[2];
    std::ranges::replace(seconds, ',', '.');
    const std::vector<std::string> whole = Split(seconds, '.');
    const std::optional<int> h = TryParseInt(parts[0]);
    const std::optional<int> m = TryParseInt(parts[1]);
    const std::optional<int> s = TryParseInt(whole[0]);
    const std::optional<int> ms = whole.size() == 2 ? TryParseInt(whole[1]) : 0;
    if (!h || !m || !s || !ms || whole.size() > 2 || *h < 0 || *m < 0 || *m > 59 || *s < 0 ||
        *s > 59 || *ms < 0 || *ms > 999) {
        return std::nullopt;
    }
    return *h * 3600.0 + *m * 60.0 + *s + *ms / 1000.0;
}

/// The time line "start --> end"; none when it is not one.
std::optional<SubtitleCue> ReadSpan(std::string_view line) {
    const size_t arrow = line.find("-->");
    if (arrow == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<double> start = ReadStamp(line.substr(0, arrow));
    // Anything after the end stamp (position hints) is left out.
    std::string_view rest = Trim(line.substr(arrow + 3));
    rest = rest.substr(0, rest.find(' '));
    const std::optional<double> end = ReadStamp(rest);
    // An end equal to the start is accepted, but At never returns such a cue.
    if (!start || !end || *end < *start) {
        return std::nullopt;
    }
    return SubtitleCue{*start, *end, ""};
}

}  // namespace

Ref<Subtitles> Subtitles::Parse(std::string_view text, std::string_view name) {
    const Ref<Subtitles> subtitles = New<Subtitles>();
    std::vector<std::string> lines = Split(WithoutByteOrderMark(text), '\n');
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
    size_t i = 0;
    int entry = 0;
    while (i < lines.size()) {
        while (i < lines.size() && Trim(lines[i]).empty()) {
            ++i;
        }
        if (i == lines.size()) {
            break;
        }
        ++entry;
        // An entry: its number (which some files leave out), the span, then its text.
        const size_t first = i;
        std::vector<std::string> block;
        // The whole block is passed before it is read, so skipping a bad entry goes on cleanly
        // with the next one.
        while (i < lines.size() && !Trim(lines[i]).empty()) {
            block.push_back(lines[i++]);
        }
        // A number counts as the entry's number only if a line follows it. A block of one lone
        // number is tried as a span and skipped.
        size_t spanLine = TryParseInt(Trim(block[0])) && block.size() > 1 ? 1 : 0;
        std::optional<SubtitleCue> cue = ReadSpan(block[spanLine]);
        if (!cue) {
            LogWarning("{}, line {}: subtitle {} has no readable time span; it is skipped", name,
                       first + 1, entry);
            continue;
        }
        for (size_t k = spanLine + 1; k < block.size(); ++k) {
            cue->text += (cue->text.empty() ? "" : "\n") + block[k];
        }
        subtitles->cues_.push_back(std::move(*cue));
    }
    return subtitles;
}

// The end is exclusive: with cues 1 to 2 and 2 to 3, second 2 gives the later one. Where cues
// overlap, the first in the file wins.
const SubtitleCue* Subtitles::At(double seconds) const {
    for (const SubtitleCue& cue : cues_) {
        if (seconds >= cue.start && seconds < cue.end) {
            return &cue;
        }
    }
    return nullptr;
}

}  // namespace tactics
