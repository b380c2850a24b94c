/*
 * Mixes the playing voices into the output and keeps them supplied with decoded sound. Play queues
 * a feed and puts the voice in a free channel; Feed takes the queue over and fills the feeds, and
 * Mix adds the channels up and empties those that are over. Normally a feeder thread runs Feed and
 * the audio output calls Mix. Without a running output, Step mixes as many frames as real time has
 * passed, so that sounds still progress and end.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

int64_t RealTimeInFrames() {
    return std::llround(Time::PreciseReal() * kSampleRate);
}

}  // namespace

Mixer::Mixer() : clockFrames_(RealTimeInFrames()) {
    World::Current().AddToFrame(Phase::Effects, [this] { Step(); });
    const Device& device = Service<Device>();
    // With a simulated clock there are no threads, and Step does both the feeding and the mixing.
    // A headless run has the feeder but no output.
    if (device.isClockSimulated) {
        return;
    }
    feeder_ = std::jthread([this](const std::stop_token& stop) { FeedUntilStopped(stop); });
    if (device.isHeadless) {
        return;
    }
    try {
        output_.emplace([this](std::span<SoundFrame> output) { Mix(output); });
    } catch (const Error& error) {
        LogWarning("there will be no sound: {}", error.what());
    }
}

Mixer::~Mixer() = default;

std::shared_ptr<Voice> Mixer::Play(std::shared_ptr<Sound> sound, const Voice::Settings& settings) {
    auto voice = std::make_shared<Voice>(settings);
    // Mix only empties channels, so one found free stays free until it is filled below, provided
    // that Play is called from one thread.
    const auto channel = std::find(channels_.begin(), channels_.end(), nullptr);
    if (channel == channels_.end()) {
        LogWarning("there is no channel left for the sound {}", sound->name);
        // The caller gets a voice that has failed and is over, not null.
        voice->Fail();
        voice->MarkOver();
        return voice;
    }
    {
        const std::lock_guard lock(arrivalMutex_);
        arrivals_.push_back(std::make_unique<VoiceFeed>(std::move(sound), voice));
    }
    hasArrivals_.notify_one();
    *channel = voice.get();
    return voice;
}

void Mixer::Mix(std::span<SoundFrame> output) {
    std::fill(output.begin(), output.end(), SoundFrame());
    bool isSilent = true;
    for (std::atomic<Voice*>& channel : channels_) {
        Voice* voice = channel;
        isSilent = isSilent && !voice;
        if (voice && !voice->MixInto(output)) {
            // Channels hold bare pointers, so the channel is emptied first and none points to a
            // voice that is marked over.
            channel = nullptr;
            voice->MarkOver();
        }
    }
    if (!isSilent) {
        // Voices may add up to more than full scale: two at 0.8 make 1.6, which becomes 1.
        for (SoundFrame& frame : output) {
            frame = {Clamp(frame.x, -1.0f, 1.0f), Clamp(frame.y, -1.0f, 1.0f)};
        }
    }
}

void Mixer::Feed() {
    {
        // The lock covers just the handover, so Play does not wait for decoding.
        const std::lock_guard lock(arrivalMutex_);
        std::move(arrivals_.begin(), arrivals_.end(), std::back_inserter(feeds_));
        arrivals_.clear();
    }
    std::erase_if(feeds_, [](const auto& feed) { return feed->IsOver(); });
    // A sound goes when the last feed or clip that holds it does, on whichever thread.
    recentSounds_.DropGone();
    for (const auto& feed : feeds_) {
        feed->Fill(recentSounds_);
    }
}

void Mixer::Pull(std::span<SoundFrame> output) {
    constexpr size_t kTurnFrames = 2048;
    // Feeding and mixing take turns, as no thread refills the feeds meanwhile: 5000 frames go as
    // 2048, 2048 and 904.
    for (size_t first = 0; first < output.size(); first += kTurnFrames) {
        Feed();
        Mix(output.subspan(first, std::min(kTurnFrames, output.size() - first)));
    }
}

void Mixer::FeedUntilStopped(const std::stop_token& stop) {
    constexpr std::chrono::milliseconds kInterval(20);
    while (!stop.stop_requested()) {
        Feed();
        std::unique_lock lock(arrivalMutex_);
        // Wakes early for a new sound, which then need not wait out the interval, or for a stop
        // request.
        hasArrivals_.wait_for(lock, stop, kInterval, [this] { return !arrivals_.empty(); });
    }
}

void Mixer::Step() {
    constexpr int64_t kLongestStep = 10 * kSampleRate;
    const int64_t now = RealTimeInFrames();
    // The clock moves on even while the output runs, so if that fails, only the time since the
    // last step is made up. A gap of 12 seconds counts as 10.
    const int64_t due = Clamp<int64_t>(now - std::exchange(clockFrames_, now), 0, kLongestStep);
    if (output_ && output_->IsRunning()) {
        return;
    }
    // The output has to go before the mixing below, so that it cannot call Mix at the same time.
    output_.reset();
    unheard_.resize(due);
    // The feeder owns the feeds while it runs, so Pull, which calls Feed, is for runs without it.
    if (feeder_.joinable()) {
        Mix(unheard_);
    } else {
        Pull(unheard_);
    }
}

}  // namespace tactics
