/*
 * Voice pools cap how many sounds play at once for each identifier. VoicePools::Play asks MakeRoom
 * for a pool with a free slot, starts the sound on the Mixer and stores the voice in that pool.
 * VoicePools holds its pools weakly, so the Ref that Create returns keeps a pool in service.
 */
#include "platform/audio/voice_pool.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/scene/world.h"

namespace tactics {

Ref<VoicePool> VoicePool::Create(uint32_t identifier, int voiceCount, bool stretches) {
    return Service<VoicePools>().Add(identifier, voiceCount, stretches);
}

void VoicePool::Release() {
    // The list is emptied before the first Stop, so the loop walks a list that nothing else can
    // reach.
    for (const auto& voice : std::exchange(voices_, {})) {
        voice->Stop();
    }
    voiceCount_ = 0;
}

VoicePools::VoicePools() {
    constexpr int kStandardVoiceCount = 32;
    // The service keeps this Ref itself, so the standard pool's weak entry cannot expire while the
    // service lives.
    standard_ = Add(0, kStandardVoiceCount, false);
}

Ref<VoicePool> VoicePools::Add(uint32_t identifier, int voiceCount, bool stretches) {
    auto pool = std::make_shared<VoicePool>();
    pool->identifier_ = identifier;
    pool->voiceCount_ = voiceCount;
    pool->stretches_ = stretches;
    pools_.push_back(pool);
    return Ref<VoicePool>(std::move(pool));
}

VoicePools::Taken VoicePools::Play(uint32_t identifier, std::shared_ptr<Sound> sound,
                                   Voice::Settings settings) {
    VoicePool* pool = MakeRoom(identifier);
    if (!pool) {
        return {};
    }
    if (!pool->stretches_) {
        settings.stretch = 1;
    }
    pool->voices_.push_back(Service<Mixer>().Play(std::move(sound), settings));
    return {pool->voices_.back(), pool->stretches_};
}

VoicePool* VoicePools::MakeRoom(uint32_t identifier) {
    std::erase_if(pools_, [](const auto& pool) { return pool.expired(); });
    VoicePool* fullPool = nullptr;
    std::shared_ptr<Voice> victim;
    for (const auto& weakPool : pools_) {
        VoicePool& pool = *weakPool.lock();
        if (pool.identifier_ != identifier) {
            continue;
        }
        // Finished voices are dropped only here, just before the count is compared.
        std::erase_if(pool.voices_, [](const auto& voice) { return voice->IsOver(); });
        if (std::ssize(pool.voices_) < pool.voiceCount_) {
            return &pool;
        }
        // The first voice seen is the default victim, and a Stopped one replaces it once. With A
        // playing, B stopped and C stopped, B goes.
        for (const auto& voice : pool.voices_) {
            if (!victim || (voice->Status() == SoundStatus::Stopped &&
                            victim->Status() != SoundStatus::Stopped)) {
                fullPool = &pool;
                victim = voice;
            }
        }
    }
    if (victim) {
        victim->Stop();
        std::erase(fullPool->voices_, victim);
    }
    return fullPool;
}

}  // namespace tactics
