#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/deep_copy.h"

namespace tactics {

/// One line of a subtitle file, shown from `start` until `end`, in seconds.
struct SubtitleCue {
    double start = 0;
    double end = 0;
    std::string text;
};

/// A SubRip (".srt") file: numbered entries of a time span and lines of text, apart by blank
/// lines. An entry that cannot be read is skipped, with a warning that names the file.
class Subtitles : public SharedRecord {
public:
    static Ref<Subtitles> Parse(std::string_view text, std::string_view name);

    /// In the order of the file.
    const std::vector<SubtitleCue>& Cues() const { return cues_; }
    /// The cue shown at that moment, or none.
    const SubtitleCue* At(double seconds) const;

private:
    std::vector<SubtitleCue> cues_;
};

}  // namespace tactics
