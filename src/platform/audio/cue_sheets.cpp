/*
 * Loads cue sheets from JSON into one map from cue name to sound, and applies the voice count of
 * the sound configuration. Add reads a whole sheet before it touches the shared maps, and
 * CueSource then looks its cues up with Find. Errors in either kind of file are logged here and go
 * no further.
 */
#include "platform/audio/cue_sheets.h"

#include "platform/audio/voice_pool.h"
#include "platform/core/file.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

Cue ReadCue(const std::string& cueName, const Json& json, std::string_view folder) {
    // A cue is either just the file's name as text, or an object with "file" and an optional
    // "volume", which is 1 if left out.
    const Json& file = json.IsText() ? json : json["file"];
    if (!StaysInside(file.Text()) || file.Text().starts_with('/')) {
        file.Fail("\"{}\" lies outside the sheet's folder", file.Text());
    }
    const Json* volume = json.IsText() ? nullptr : json.Find("volume");
    // Content is served under lower-case names.
    const std::string path = std::string(folder) + ToLower(file.Text());
    return {std::make_shared<Sound>(MediaFile{path}, fmt::format("\"{}\" ({})", cueName, path)),
            volume ? volume->Float() : 1};
}

}  // namespace

void CueSheets::Add(const std::string& name, const std::string& path) {
    try {
        // Keeps the slash at the end, so that a file name can be appended: "sounds/ui.json" gives
        // "sounds/".
        const std::string folder = path.substr(0, path.size() - FileName(path).size());
        const Json sheet = Json::Parse(ReadTextFile(path));
        std::map<std::string, Cue> cues;
        for (const auto& [cueName, cue] : sheet["cues"].Members()) {
            cues.emplace(cueName, ReadCue(cueName, cue, folder));
        }
        // Merging leaves the cues that are already there untouched, so pointers that Find gave out
        // stay valid.
        cues_.merge(cues);
        names_.insert(name);
    } catch (const Error& error) {
        LogError("the cue sheet {} cannot be used: {}", name, error.what());
    }
}

const Cue* CueSheets::Find(const std::string& cueName) const {
    const auto found = cues_.find(cueName);
    return found == cues_.end() ? nullptr : &found->second;
}

void SoundSetup::OnWake() {
    try {
        const Json configuration = Json::Parse(ReadTextFile(configurationFile));
        if (const Json* voices = configuration.Find("voices")) {
            // A count of 0 or less becomes 1.
            Service<VoicePools>().SetStandardVoiceCount(std::max(voices->Int(), 1));
        }
    } catch (const Error& error) {
        LogWarning("the sound configuration {} cannot be used: {}", configurationFile,
                   error.what());
    }
}

}  // namespace tactics
