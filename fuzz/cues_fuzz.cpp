// A cue sheet, whose cues must name files at or below its own folder.
#include "client.h"
#include "platform/audio/cue_sheets.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/json.h"

using namespace tactics;

// The same text goes two ways: through the file into CueSheets, and through Json::Parse below,
// which supplies the cue names to look up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetLogSink([](LogLevel, std::string_view) {});
    const std::string folder = fuzz::Scratch() + "/Sounds/";
    const std::string path = folder + "fuzzed.cues";
    const std::string_view text = fuzz::AsText(data, size);
    ReplaceFile(path, text);
    CueSheets sheets;
    sheets.Add("fuzzed", path);
    if (!sheets.Has("fuzzed")) {
        return 0;
    }
    const Json sheet = Json::Parse(text);
    for (const auto& [name, value] : sheet["cues"].Members()) {
        const Cue* cue = sheets.Find(name);
        const std::string& file = cue ? cue->sound->file.path : "";
        // The folder ends in a slash, so "Sounds2/x" fails the prefix test; "Sounds/../x" passes
        // it and is left to StaysInside. The prefix must be tested first, since substr throws on a
        // shorter path.
        if (!file.starts_with(folder) || !StaysInside(file.substr(folder.size()))) {
            std::abort();
        }
    }
    return 0;
}
