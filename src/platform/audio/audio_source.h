#pragma once

#include <span>

#include "platform/assets/asset.h"
#include "platform/audio/voice.h"
#include "platform/scene/component.h"

namespace tactics {

/// An ".ogg", ".wav", ".mp3" or ".flac" file, which stays encoded until it is played.
struct AudioClip : Asset {
    std::shared_ptr<Sound> sound;

    static Ref<Asset> Load(const AssetFile& file);
};

/// Plays a clip, and can tell what it sounds like.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    bool playOnWake = true;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the beginning. Nothing without a clip, or while inactive.
    void Play();
    void Stop();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    /// From 0 to 1.
    void SetVolume(float volume);
    bool Loops() const { return loops_; }
    void SetLooping(bool loops);

    /// The strength of equal bands from 0 to 24 kHz in what was played last, seen through a
    /// Blackman-Harris window; a tone at full scale gives 0.18. Zeros unless it is playing.
    /// The number of bins is a power of two from 64 to 2048; channel 0 is the left, 1 the right.
    void GetSpectrum(std::span<float> bins, int channel) const;

private:
    void SetPaused(bool isPaused);

    float volume_ = 1;
    bool loops_ = false;
    bool isPaused_ = false;
    std::shared_ptr<Voice> voice_;
};

}  // namespace tactics
