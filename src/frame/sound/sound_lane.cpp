/*
 * Drives one cue source per lane. A play, at once or after a delay, passes through ApplySettings,
 * which puts the request on the source, and the volume set there is scaled by the levels the sound
 * manager keeps. The source belongs to a scene object that can go first, so the methods test the
 * handle and then do nothing.
 */
#include "frame/sound/sound_lane.h"

#include <fmt/core.h>

#include "frame/sound/sound_manager.h"
#include "platform/scene/world.h"

namespace tactics {

AudioInfo::AudioInfo(AudioType type, const std::string& aid, SceneObject& parent) : _type(type) {
    constexpr const char* kCategoryNames[] = {"", "BGM", "Effect", "Role", "Fight", "Plot"};
    // The enum value indexes the names, so both must keep one order: Fight is 4, which with the id
    // "Normal" gives "Fight_Normal".
    const std::string name = fmt::format("{}_{}", kCategoryNames[static_cast<int>(type)], aid);
    _criAs = SceneObject::Create(name, parent)->AddComponent<CueSource>();
    if (type == AudioType::Fight) {
        _vpTimeStretch = VoicePool::Create(_poolId, 1, true);
        _criAs->voicePool = _poolId;
    }
}

bool AudioInfo::IsBusy() const {
    const SoundStatus status = Status();
    return status == SoundStatus::Preparing || status == SoundStatus::Playing;
}

void AudioInfo::Play(const Request& request) {
    if (request.delayMilliseconds < 1) {
        // Comes before the settings, so even a request with an empty cue cancels the waiting play.
        std::exchange(iep, nullptr).Stop();
        if (ApplySettings(request)) {
            _criAs->Play(request.cue);
        }
        return;
    }
    const auto& findHost = Service<DelayedSoundHost>().find;
    // A play that waits already is not cancelled: both play, and only the later one can still be
    // cancelled.
    if (const Handle<Component> host = findHost ? findHost() : nullptr) {
        iep = host->StartRoutine(IePlay(request));
    }
}

Routine AudioInfo::IePlay(Request request) {
    // Applied before the wait: a sound still playing takes the new volume, and Name() the new cue,
    // ahead of time.
    if (!ApplySettings(request)) {
        co_return;
    }
    co_await Seconds(request.delayMilliseconds / 1000);
    // The source can be destroyed during the wait.
    if (_criAs) {
        _criAs->Play(request.cue);
    }
}

bool AudioInfo::ApplySettings(const Request& request) {
    if (!_criAs || request.cue.empty()) {
        return false;
    }
    _name = request.cue;
    _volume = request.volume;
    ApplyVolume();
    _criAs->loop = request.loops;
    _criAs->fadeInMilliseconds = request.fadeInMilliseconds;
    _criAs->fadeOutMilliseconds = request.fadeOutMilliseconds;
    return true;
}

void AudioInfo::Stop(bool cFade) {
    // A fading lane that is left alone keeps its waiting play too.
    if (_criAs && (cFade || !_criAs->IsFading())) {
        std::exchange(iep, nullptr).Stop();
        _criAs->Stop();
    }
}

void AudioInfo::TogglePause() const {
    if (_criAs) {
        _criAs->SetPaused(!_criAs->IsPaused());
    }
}

void AudioInfo::ApplyVolume() const {
    if (_criAs) {
        _criAs->SetVolume(_volume * CMgrAudio::Volume(_type) * CMgrAudio::MasterVolume());
    }
}

void AudioInfo::SetSpeed(float speed) const {
    if (_criAs) {
        // Stretch is length, not rate: speed 2 gives 0.5.
        _criAs->SetTimeStretch(1 / speed);
    }
}

void AudioInfo::Release() {
    _vpTimeStretch = nullptr;
    std::exchange(iep, nullptr).Stop();
    if (_criAs) {
        _criAs->Owner().Destroy();
    }
}

}  // namespace tactics
