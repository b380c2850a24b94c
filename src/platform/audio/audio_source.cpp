/*
 * Plays a clip through the mixer and measures the spectrum of what was heard. Play asks the mixer
 * for a voice and keeps a share of it, through which later changes of volume, looping and pause
 * reach the running sound. The settings are also stored here, so that they hold for the next
 * voice.
 */
#include "platform/audio/audio_source.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <bit>

#include "platform/audio/mixer.h"
#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

// The window runs from almost nothing at the edges to full weight in the middle: a fraction of 0
// gives 0.00006, and 0.5 gives 1.
float BlackmanHarris(float fraction) {
    const float angle = 2 * kPi * fraction;
    return 0.35875f - 0.48829f * std::cos(angle) + 0.14128f * std::cos(2 * angle) -
           0.01168f * std::cos(3 * angle);
}

}  // namespace

Ref<Asset> AudioClip::Load(const AssetFile& file) {
    const Ref<AudioClip> clip = New<AudioClip>();
    clip->sound =
        std::make_shared<Sound>(MediaFile{file.path, std::make_shared<Bytes>(file.bytes)});
    return clip;
}

void AudioSource::OnEnable() {
    if (playOnWake) {
        Play();
    }
}

void AudioSource::Play() {
    // Ends the voice before, so that a source has one at most, and clears the pause: a source
    // paused before Play still starts sounding.
    Stop();
    if (clip && clip->sound && IsActiveAndEnabled()) {
        // GetSpectrum reads the history, so the voice has to keep it.
        voice_ = Service<Mixer>().Play(clip->sound,
                                       {.volume = volume_, .loops = loops_, .keepsHistory = true});
    }
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(voice_, nullptr)) {
        voice->Stop();
    }
    isPaused_ = false;
}

bool AudioSource::IsPlaying() const {
    // The voice is still held after its sound has run out, so its presence alone does not mean
    // that it plays.
    return voice_ && !voice_->IsOver() && !isPaused_;
}

void AudioSource::SetPaused(bool isPaused) {
    isPaused_ = isPaused;
    if (voice_) {
        voice_->SetPaused(isPaused);
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (voice_) {
        voice_->SetVolume(volume_);
    }
}

void AudioSource::SetLooping(bool loops) {
    loops_ = loops;
    if (voice_) {
        voice_->SetLooping(loops);
    }
}

void AudioSource::GetSpectrum(std::span<float> bins, int channel) const {
    // It takes two samples for each bin: 64 bins need 128, the smallest size allowed.
    const int size = static_cast<int>(2 * bins.size());
    if (!std::has_single_bit(bins.size()) || size < 128 || size > Voice::kHistoryFrames) {
        throw Error("a spectrum cannot have {} bins", bins.size());
    }
    if (channel != 0 && channel != 1) {
        throw Error("there is no channel {}", channel);
    }
    if (!IsPlaying()) {
        std::fill(bins.begin(), bins.end(), 0.0f);
        return;
    }
    std::vector<float> samples(size);
    voice_->CopyHistory(channel, samples);
    for (int i = 0; i < size; ++i) {
        samples[i] *= BlackmanHarris(static_cast<float>(i) / static_cast<float>(size));
    }
    // The transform gives one value more than there are bins; the last one is left out below.
    std::vector<kiss_fft_cpx> waves(bins.size() + 1);
    kiss_fftr_cfg plan = kiss_fftr_alloc(size, 0, nullptr, nullptr);
    kiss_fftr(plan, samples.data(), waves.data());
    kiss_fftr_free(plan);
    // A full-scale tone comes to half the window's mean of 0.35875, which is about 0.18.
    for (size_t i = 0; i < bins.size(); ++i) {
        bins[i] = std::hypot(waves[i].r, waves[i].i) / static_cast<float>(size);
    }
}

}  // namespace tactics
