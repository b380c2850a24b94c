#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace tactics {

// clang-format off
#define FFMPEG_FUNCTIONS(X)                                                                        \
    X(av_channel_layout_compare) X(av_channel_layout_copy) X(av_channel_layout_default)            \
    X(av_channel_layout_uninit) X(av_find_best_stream) X(avcodec_flush_buffers) X(av_frame_alloc) X(av_frame_free)          \
    X(av_free) X(av_guess_frame_rate) X(av_log_set_level) X(av_malloc) X(av_packet_alloc)          \
    X(av_packet_free) X(av_packet_unref) X(av_read_frame) X(av_strdup) X(av_strerror)              \
    X(avcodec_alloc_context3) X(avcodec_free_context) X(avcodec_open2)                             \
    X(avcodec_parameters_to_context) X(avcodec_receive_frame) X(avcodec_send_packet)               \
    X(avformat_alloc_context) X(avformat_close_input) X(avformat_find_stream_info)                 \
    X(avformat_open_input) X(avformat_seek_file) X(avio_alloc_context) X(avio_context_free)                              \
    X(swr_alloc_set_opts2) X(swr_convert) X(swr_free) X(swr_get_out_samples) X(swr_init)           \
    X(sws_freeContext) X(sws_getCachedContext) X(sws_getCoefficients) X(sws_scale)                 \
    X(sws_setColorspaceDetails)
// clang-format on

/// FFmpeg takes 80 ms to load. It is therefore not linked, but opened by whichever thread first
/// decodes something, and a run without sound or movies never pays for it.
struct FfmpegFunctions {
// NOLINTNEXTLINE(bugprone-macro-parentheses): it declares a member named `name`.
#define FFMPEG_DECLARE(name) decltype(&::name) name;
    FFMPEG_FUNCTIONS(FFMPEG_DECLARE)
#undef FFMPEG_DECLARE
};

const FfmpegFunctions& Ffmpeg();

/// Passes FFmpeg's result on, or raises its error.
int CheckFfmpeg(int result);

}  // namespace tactics
