#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace tactics {

/// A sound under the name by which the game asks for it.
struct Cue {
    std::shared_ptr<Sound> sound;
    float volume = 1;
};

/// The registered cue sheets. A service.
class CueSheets {
public:
    bool Has(const std::string& name) const { return names_.contains(name); }
    /// A missing or bad file is logged, and leaves the name free. Of two cues with one name, the
    /// one that was registered first holds.
    void Add(const std::string& name, const std::string& path);
    /// Null when no sheet has it.
    const Cue* Find(const std::string& cueName) const;

private:
    std::set<std::string> names_;
    std::map<std::string, Cue> cues_;
};

/// Applies the sound configuration when it wakes. Without a usable one the defaults stay.
class SoundSetup : public Component {
public:
    std::string configurationFile;

    void OnWake() override;
};

}  // namespace tactics
