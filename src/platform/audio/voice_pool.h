#pragma once

#include <memory>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/reflect/deep_copy.h"

namespace tactics {

/// A number of voices that the sources with this pool's identifier share.
class VoicePool : public SharedRecord {
public:
    /// Only the voices of a pool that `stretches` follow their source's time-stretch ratio.
    static Ref<VoicePool> Create(uint32_t identifier, int voiceCount, bool stretches);
    ~VoicePool() override { Release(); }

    uint32_t Identifier() const { return identifier_; }
    /// 0 once released.
    int VoiceCount() const { return voiceCount_; }
    bool Stretches() const { return stretches_; }

    /// Its voices stop, and it gives no more.
    void Release();

private:
    friend class VoicePools;

    uint32_t identifier_ = 0;
    int voiceCount_ = 0;
    bool stretches_ = false;
    std::vector<std::shared_ptr<Voice>> voices_;  // oldest first
};

/// Every pool, among them the standard one with the identifier 0. A service.
class VoicePools {
public:
    struct Taken {
        std::shared_ptr<Voice> voice;  // none when no pool has the identifier
        bool stretches = false;
    };

    VoicePools();

    void SetStandardVoiceCount(int count) { standard_->voiceCount_ = count; }
    /// With no voice free, one that is fading out gives way, or else the oldest.
    Taken Play(uint32_t identifier, std::shared_ptr<Sound> sound, Voice::Settings settings);

private:
    friend class VoicePool;

    Ref<VoicePool> Add(uint32_t identifier, int voiceCount, bool stretches);
    VoicePool* MakeRoom(uint32_t identifier);

    std::vector<std::weak_ptr<VoicePool>> pools_;
    Ref<VoicePool> standard_;
};

}  // namespace tactics
