/*
 * Keeps a voice's ring full, one piece at a time. Fill writes out the current piece and then has
 * MakePiece produce another, until the ring is full or the input ends. ReadPiece takes frames from
 * memory first and then from the decoder, and MakePiece starts the next pass of a loop or marks
 * the last piece. RecentSounds holds short sounds in memory, so that later voices need no decoder.
 */
#include "platform/audio/voice_feed.h"

#include <soundtouch/SoundTouch.h>

#include <algorithm>

#include "platform/audio/sound_decoder.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace tactics {
namespace {

constexpr size_t kPieceFrames = 1024;
constexpr size_t kShortSoundFrames = 4 * kSampleRate;
constexpr size_t kKeptFrames = 60 * kSampleRate;  // 23 MB

}  // namespace

std::shared_ptr<const SoundFrames> RecentSounds::Keep(const std::shared_ptr<Sound>& sound,
                                                      SoundFrames frames) {
    if (std::shared_ptr<const SoundFrames> kept = sound->decoded.lock()) {
        return kept;
    }
    frames.shrink_to_fit();
    auto kept = std::make_shared<const SoundFrames>(std::move(frames));
    frameCount_ += kept->size();
    kept_.push_back({sound, kept});
    sound->decoded = kept;
    // The oldest go first, at 60 seconds in total, such as fifteen sounds of four seconds. Voices
    // playing a dropped one hold their own pointer and are not disturbed.
    while (frameCount_ > kKeptFrames) {
        frameCount_ -= kept_.front().frames->size();
        kept_.pop_front();
    }
    return kept;
}

void RecentSounds::DropGone() {
    std::erase_if(kept_, [this](const Kept& kept) {
        const bool isGone = kept.sound.expired();
        // The count must fall with each entry, or later sounds would be pushed out too early.
        frameCount_ -= isGone ? kept.frames->size() : 0;
        return isGone;
    });
}

VoiceFeed::VoiceFeed(std::shared_ptr<Sound> sound, std::shared_ptr<Voice> voice)
    : sound_(std::move(sound)), voice_(std::move(voice)) {}

VoiceFeed::~VoiceFeed() = default;

void VoiceFeed::Fill(RecentSounds& recent) {
    try {
        while (voice_->Room() > 0) {
            if (writtenOfPiece_ < piece_.size()) {
                // Room may have grown since the check, but cannot have shrunk: only this thread
                // writes to the ring.
                const auto count =
                    std::min<size_t>(piece_.size() - writtenOfPiece_, voice_->Room());
                voice_->Write(std::span(piece_).subspan(writtenOfPiece_, count));
                writtenOfPiece_ += count;
            } else if (isLastPiece_) {
                voice_->EndInput();
                return;
            } else {
                MakePiece(recent);
            }
        }
    } catch (const std::exception& error) {
        LogError("the sound {} cannot be played: {}", sound_->name, error.what());
        // With no piece left and the last one marked, a later Fill only ends the input and does
        // not try the file again.
        piece_.clear();
        isLastPiece_ = true;
        voice_->Fail();
    }
}

void VoiceFeed::MakePiece(RecentSounds& recent) {
    piece_.clear();
    writtenOfPiece_ = 0;
    // False can still come with frames in piece_: the tail of the pass, which is written like any
    // other.
    if (!ReadPiece(recent)) {
        // Nothing was read in the whole pass. Without this, a looping empty sound would keep Fill
        // busy forever.
        if (position_ == 0) {
            throw Error("it is empty");
        }
        decoded_.reset();
        decoder_.reset();
        position_ = 0;
        isFirstPass_ = false;
        // Asked at the end of each pass, so that turning looping off lets the current pass finish.
        isLastPiece_ = !voice_->Loops();
    }
    // Once there is a stretcher, all goes through it, even at a ratio of 1, because it still holds
    // earlier frames.
    if (stretcher_ || voice_->Stretch() != 1) {
        StretchPiece();
    }
}

bool VoiceFeed::ReadPiece(RecentSounds& recent) {
    const double start = isFirstPass_ ? voice_->StartSeconds() : 0;
    if (!decoded_ && !decoder_ && !(decoded_ = sound_->decoded.lock())) {
        decoder_ = std::make_unique<SoundDecoder>(sound_->file, start);
        if (start > 0) {
            // Only a whole sound is kept.
            position_ = kShortSoundFrames + 1;
        } else {
            ReadAhead(recent);
        }
    } else if (decoded_ && position_ == 0 && start > 0) {
        // 1.5 seconds skip 72,000 frames. A start past the end stops at the size, which ends the
        // pass without counting as empty.
        position_ = std::min(decoded_->size(), static_cast<size_t>(start * kSampleRate));
    }
    if (decoded_ && position_ < decoded_->size()) {
        const size_t count = std::min(decoded_->size() - position_, kPieceFrames);
        piece_.assign(decoded_->data() + position_, decoded_->data() + position_ + count);
        position_ += count;
        // While there is a decoder, memory holds just the head, so its end is not the end of the
        // sound.
        return position_ < decoded_->size() || decoder_;
    }
    if (!decoder_) {
        return false;
    }
    const bool hasMore = decoder_->Append(piece_);
    position_ += piece_.size();
    return hasMore;
}

void VoiceFeed::ReadAhead(RecentSounds& recent) {
    // A short sound is decoded whole at once, so that the voices that start with this one, in the
    // same round of feeding, play it from memory and open no decoder of their own.
    SoundFrames head;
    bool hasMore = true;
    // Stops at the first piece that takes the head past 192,000 frames, four seconds, so a long
    // sound costs little more than that.
    while (hasMore && head.size() <= kShortSoundFrames) {
        hasMore = decoder_->Append(head);
    }
    if (head.empty()) {
        decoder_.reset();  // and the sound fails as empty
        return;
    }
    if (hasMore) {
        // A long sound: its head plays from memory, and the rest streams.
        decoded_ = std::make_shared<const SoundFrames>(std::move(head));
    } else {
        decoded_ = recent.Keep(sound_, std::move(head));
        decoder_.reset();
    }
}

void VoiceFeed::StretchPiece() {
    if (!stretcher_) {
        stretcher_ = std::make_unique<soundtouch::SoundTouch>();
        stretcher_->setSampleRate(kSampleRate);
        stretcher_->setChannels(2);
        stretcher_->setSetting(SETTING_USE_QUICKSEEK, 1);
        // The filter is for changes of pitch, and only costs time here.
        stretcher_->setSetting(SETTING_USE_AA_FILTER, 0);
    }
    // Tempo is the inverse of length: a stretch of 2 plays at a tempo of 0.5.
    stretcher_->setTempo(1.0 / voice_->Stretch());
    if (!piece_.empty()) {
        stretcher_->putSamples(&piece_[0].x, piece_.size());
    }
    // Only at the very end, not between passes, so that a loop runs through the stretcher without
    // a seam. MakePiece must therefore set isLastPiece_ before it calls this.
    if (isLastPiece_) {
        stretcher_->flush();
    }
    // May be 0 while the stretcher is still gathering input; Fill then simply makes the next
    // piece.
    piece_.resize(stretcher_->numSamples());
    if (!piece_.empty()) {
        stretcher_->receiveSamples(&piece_[0].x, piece_.size());
    }
}

}  // namespace tactics
