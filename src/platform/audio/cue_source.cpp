/*
 * Plays cues through the voice pools, with one slot for the current voice and one for the voice
 * that is fading out. Play starts with Stop, which moves the current voice to the second slot, and
 * then fills the first. Changes of volume, pause and stretch go to both slots. While the first
 * slot is empty, a stored status stands in for that of the voice.
 */
#include "platform/audio/cue_source.h"

#include "platform/audio/cue_sheets.h"
#include "platform/audio/voice_pool.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace tactics {

void CueSource::OnDisable() {
    Stop();
    // Stop has only begun a fade, so the voice is now stopped without one.
    if (fadingOut_.voice) {
        fadingOut_.voice->Stop();
    }
}

void CueSource::Play(const std::string& cueName) {
    Stop();
    // Has to come after Stop, which sets another status. It shows if the cue or the pool is not
    // found, as no voice then hides it.
    idleStatus_ = SoundStatus::Error;
    const Cue* cue = Service<CueSheets>().Find(cueName);
    if (!cue) {
        LogError("no cue sheet holds the cue \"{}\"", cueName);
        return;
    }
    const auto [voice, stretches] =
        Service<VoicePools>().Play(voicePool, cue->sound,
                                   {.volume = volume_ * cue->volume,
                                    .stretch = timeStretch_,
                                    .fadeInMilliseconds = fadeInMilliseconds,
                                    .loops = loop,
                                    .isPaused = isPaused_});
    if (!voice) {
        LogError("there is no voice pool {} for the cue \"{}\"", voicePool, cueName);
    }
    playing_ = {voice, cue->volume, stretches};
}

void CueSource::Stop() {
    idleStatus_ = SoundStatus::Stopped;
    if (!playing_.voice) {
        return;
    }
    // There is room for one fading voice: if A is fading while B plays, starting C cuts A off and
    // fades B. A second Stop returns above and leaves the fade alone.
    if (fadingOut_.voice) {
        fadingOut_.voice->Stop();
    }
    fadingOut_ = std::exchange(playing_, {});
    fadingOut_.voice->Stop(fadeOutMilliseconds);
}

bool CueSource::IsFading() const {
    return (playing_.voice && playing_.voice->IsFading()) ||
           (fadingOut_.voice && fadingOut_.voice->IsFading());
}

void CueSource::SetVolume(float volume) {
    volume_ = volume;
    ApplySettings();
}

void CueSource::SetPaused(bool isPaused) {
    isPaused_ = isPaused;
    ApplySettings();
}

void CueSource::SetTimeStretch(float ratio) {
    // Written so that NaN is refused too.
    if (!(std::isfinite(ratio) && ratio > 0)) {
        LogWarning("the time-stretch ratio {} is refused", ratio);
        return;
    }
    timeStretch_ = ratio;
    ApplySettings();
}

void CueSource::ApplySettings() const {
    for (const Playback* playback : {&playing_, &fadingOut_}) {
        if (Voice* voice = playback->voice.get()) {
            // The cue's volume is kept with its voice, as the two slots may hold different cues:
            // at 0.5, a cue of 0.8 plays at 0.4.
            voice->SetVolume(volume_ * playback->cueVolume);
            voice->SetPaused(isPaused_);
            voice->SetStretch(playback->stretches ? timeStretch_ : 1);
        }
    }
}

}  // namespace tactics
