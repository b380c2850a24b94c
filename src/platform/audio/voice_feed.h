#pragma once

#include <deque>
#include <memory>

#include "platform/audio/voice.h"

namespace soundtouch {
class SoundTouch;
}

namespace tactics {

class SoundDecoder;

/// Keeps the short sounds that were decoded last, up to a limit, for as long as each sound lasts:
/// only its own `decoded` finds them, and a clip that is loaded again or a movie that is opened
/// again brings a new sound.
class RecentSounds {
public:
    /// Gives what is kept for the sound, which is `frames` unless some other voice kept it first.
    std::shared_ptr<const SoundFrames> Keep(const std::shared_ptr<Sound>& sound,
                                            SoundFrames frames);
    /// Lets go of what was kept for sounds that are gone. For each round of feeding.
    void DropGone();

private:
    struct Kept {
        std::weak_ptr<const Sound> sound;
        std::shared_ptr<const SoundFrames> frames;
    };

    std::deque<Kept> kept_;  // oldest first
    size_t frameCount_ = 0;
};

/// The decoding thread's side of a voice: decodes, loops and stretches into its ring. A long sound
/// streams; a short one is decoded while it first plays, and comes from memory after that.
class VoiceFeed {
public:
    VoiceFeed(std::shared_ptr<Sound> sound, std::shared_ptr<Voice> voice);
    ~VoiceFeed();

    bool IsOver() const { return voice_->IsOver(); }
    /// Tops the ring up. A bad file is logged, and fails the voice.
    void Fill(RecentSounds& recent);

private:
    void MakePiece(RecentSounds& recent);
    /// False when this was the end of the sound.
    bool ReadPiece(RecentSounds& recent);
    /// Decodes the start of the sound into memory: the whole of a short one, which is kept.
    void ReadAhead(RecentSounds& recent);
    void StretchPiece();

    std::shared_ptr<Sound> sound_;
    std::shared_ptr<Voice> voice_;

    // One pass through the sound reads from what is in memory, then from the decoder if it has
    // more.
    std::shared_ptr<const SoundFrames> decoded_;
    std::unique_ptr<SoundDecoder> decoder_;
    size_t position_ = 0;  // in this pass, whichever it reads from
    bool isFirstPass_ = true;

    std::unique_ptr<soundtouch::SoundTouch> stretcher_;
    SoundFrames piece_;
    size_t writtenOfPiece_ = 0;
    bool isLastPiece_ = false;
};

}  // namespace tactics
