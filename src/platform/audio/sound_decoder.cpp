#include "platform/audio/sound_decoder.h"

#include "platform/core/error.h"

namespace tactics {

SoundDecoder::SoundDecoder(const MediaFile& file, double startSeconds)
    : stream_(file, AVMEDIA_TYPE_AUDIO), startSeconds_(startSeconds) {
    if (startSeconds > 0) {
        stream_.Seek(startSeconds);
    }
}

SoundDecoder::~SoundDecoder() {
    Ffmpeg().swr_free(&resampler_);
    Ffmpeg().av_channel_layout_uninit(&layout_);
}

bool SoundDecoder::Append(SoundFrames& frames) {
    const AVFrame* frame = stream_.NextFrame();
    if (frame) {
        PrepareResampler(*frame);
    } else if (!resampler_) {
        return false;
    }
    // Given nothing, the resampler hands over what it still holds.
    const int count = frame ? frame->nb_samples : 0;
    const auto** input = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
    const int room = CheckFfmpeg(Ffmpeg().swr_get_out_samples(resampler_, count));
    const size_t first = frames.size();
    frames.resize(first + room);
    auto* output = reinterpret_cast<uint8_t*>(frames.data() + first);
    frames.resize(first +
                  CheckFfmpeg(Ffmpeg().swr_convert(resampler_, &output, room, input, count)));
    // A seek lands on a key frame before the start; what comes before it is not to be heard.
    if (frame && startSeconds_ > 0) {
        const double early = (startSeconds_ - stream_.SecondsOf(*frame)) * kSampleRate;
        const auto dropped =
            static_cast<ptrdiff_t>(Clamp(early, 0.0, static_cast<double>(frames.size() - first)));
        frames.erase(frames.begin() + static_cast<ptrdiff_t>(first),
                     frames.begin() + static_cast<ptrdiff_t>(first) + dropped);
        if (dropped == 0 && early <= 0) {
            startSeconds_ = 0;
        }
    }
    // A file of floats can hold anything, and one bad sample would spoil the whole mix.
    for (size_t i = first; i < frames.size(); ++i) {
        if (!(std::abs(frames[i].x) + std::abs(frames[i].y) < 16)) {
            frames[i] = {};
        }
    }
    return frame != nullptr;
}

void SoundDecoder::PrepareResampler(const AVFrame& frame) {
    const FfmpegFunctions& av = Ffmpeg();
    if (resampler_ && frame.format == format_ && frame.sample_rate == rate_ &&
        av.av_channel_layout_compare(&frame.ch_layout, &layout_) == 0) {
        return;
    }
    // A resampler's filter grows with the ratio of the rates, so that a header that claims some
    // hundred million samples a second would take gigabytes and minutes before a sound is heard.
    constexpr int kLowestRate = 1000;
    constexpr int kHighestRate = 384'000;
    if (frame.sample_rate < kLowestRate || frame.sample_rate > kHighestRate) {
        throw Error("a sampling rate of {} Hz makes no sense", frame.sample_rate);
    }
    format_ = frame.format;
    rate_ = frame.sample_rate;
    CheckFfmpeg(av.av_channel_layout_copy(&layout_, &frame.ch_layout));
    AVChannelLayout stereo{};
    av.av_channel_layout_default(&stereo, 2);
    av.swr_free(&resampler_);
    CheckFfmpeg(av.swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_FLT, kSampleRate,
                                       &layout_, static_cast<AVSampleFormat>(format_), rate_, 0,
                                       nullptr));
    CheckFfmpeg(av.swr_init(resampler_));
}

}  // namespace tactics
