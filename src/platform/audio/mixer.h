#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/sound_output.h"
#include "platform/audio/voice_feed.h"

namespace tactics {

/// Adds up the voices. A service. Sound keeps to real time whatever the time scale; with no device
/// the frame loop mixes that much and drops it, so that everything else behaves the same.
class Mixer {
public:
    Mixer();
    ~Mixer();

    /// Returns at once. With every channel taken, the voice fails.
    std::shared_ptr<Voice> Play(std::shared_ptr<Sound> sound, const Voice::Settings& settings);

    /// What the device calls. It takes no lock and allocates nothing; a voice whose decoding has
    /// fallen behind is silent meanwhile.
    void Mix(std::span<SoundFrame> output);
    /// Decodes ahead for every voice.
    void Feed();
    /// Under a simulated clock, where no other thread does either: feeds and mixes by turns.
    void Pull(std::span<SoundFrame> output);

private:
    static constexpr size_t kChannelCount = 128;

    void FeedUntilStopped(const std::stop_token& stop);
    void Step();

    /// The main thread fills an empty channel, and Mix empties it.
    std::array<std::atomic<Voice*>, kChannelCount> channels_{};

    std::mutex arrivalMutex_;
    std::condition_variable_any hasArrivals_;
    std::vector<std::unique_ptr<VoiceFeed>> arrivals_;

    // Feed's own. A feed keeps its voice alive until Mix has let go of it.
    std::vector<std::unique_ptr<VoiceFeed>> feeds_;
    RecentSounds recentSounds_;

    int64_t clockFrames_ = 0;
    SoundFrames unheard_;
    std::jthread feeder_;
    std::optional<SoundOutput> output_;
};

}  // namespace tactics
