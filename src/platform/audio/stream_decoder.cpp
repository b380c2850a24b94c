/*
 * Turns one stream of a file, or of bytes in memory, into decoded frames with FFmpeg. Construction
 * opens the input, probes the container, picks the best stream of the wanted type and opens its
 * codec. After that, NextFrame asks the codec for a frame and has SendPacket feed it whenever it
 * runs dry. Seek moves the container and empties the codec, so that both go on from the same
 * place.
 */
#include "platform/audio/stream_decoder.h"

#include "platform/core/error.h"
#include "platform/core/file.h"

namespace tactics {
namespace {

constexpr int kInputBufferBytes = 32 * 1024;
// Threads that decode a movie's pictures. Each hands its frames over to the next, which costs work
// of its own that a small picture does not repay: one thread decodes those well within a frame.
constexpr int kPictureThreads = 3;
constexpr int64_t kPixelsForOneThread = 960 * 540;
constexpr int64_t kMaxPixels = 4096 * 4096;
// Not playlists and their like, with which a file could have other files or addresses opened.
constexpr const char* kContainers = "ogg,wav,flac,mp3,aac,mov,matroska,avi";

// A short read is passed on as it is; only a read of nothing becomes the end, which FFmpeg wants
// as a code and not as 0.
int ReadInput(void* file, uint8_t* buffer, int size) {
    const size_t count = std::fread(buffer, 1, size, static_cast<std::FILE*>(file));
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

int64_t SeekInput(void* opaque, int64_t offset, int whence) {
    auto* file = static_cast<std::FILE*>(opaque);
    // A question about the size, not a move, so the old position is restored for the next read.
    if (whence & AVSEEK_SIZE) {
        const off_t position = ftello(file);
        fseeko(file, 0, SEEK_END);
        const off_t size = ftello(file);
        fseeko(file, position, SEEK_SET);
        return size;
    }
    return fseeko(file, offset, whence & ~AVSEEK_FORCE) == 0 ? ftello(file) : AVERROR(EINVAL);
}

std::FILE* OpenInput(const MediaFile& file) {
    if (file.bytes) {
        return fmemopen(const_cast<char*>(file.bytes->data()), file.bytes->size(), "rb");
    }
    return IsFile(file.path) ? std::fopen(file.path.c_str(), "rb") : nullptr;
}

}  // namespace

// Member order matters: source_ is declared before file_, so it is filled before it is opened
// here, and it outlives the FILE that may be reading its bytes.
StreamDecoder::StreamDecoder(MediaFile file, AVMediaType type)
    : source_(std::move(file)), file_(OpenInput(source_)) {
    if (!file_) {
        throw Error("the file cannot be opened");
    }
    OpenContainer();
    const FfmpegFunctions& av = Ffmpeg();
    const AVCodec* decoder = nullptr;
    streamIndex_ = CheckFfmpeg(av.av_find_best_stream(container_.get(), type, -1, -1, &decoder, 0));
    codec_.reset(av.avcodec_alloc_context3(decoder));
    CheckFfmpeg(av.avcodec_parameters_to_context(codec_.get(), Stream().codecpar));
    codec_->pkt_timebase = Stream().time_base;
    codec_->max_pixels = kMaxPixels;
    const AVCodecParameters& coded = *Stream().codecpar;
    // Widened first, so that the product cannot overflow an int. 960 by 540 is 518,400 pixels and
    // still gets one thread; 1280 by 720 is 921,600 and gets three.
    const bool isLarge = int64_t{coded.width} * coded.height > kPixelsForOneThread;
    codec_->thread_count = type == AVMEDIA_TYPE_VIDEO && isLarge ? kPictureThreads : 1;
    CheckFfmpeg(av.avcodec_open2(codec_.get(), decoder, nullptr));
    packet_.reset(av.av_packet_alloc());
    frame_.reset(av.av_frame_alloc());
}

void StreamDecoder::OpenContainer() {
    const FfmpegFunctions& av = Ffmpeg();
    auto* buffer = static_cast<uint8_t*>(av.av_malloc(kInputBufferBytes));
    input_.reset(av.avio_alloc_context(buffer, kInputBufferBytes, 0, file_.get(), &ReadInput,
                                       nullptr, &SeekInput));
    AVFormatContext* container = av.avformat_alloc_context();
    container->pb = input_.get();
    container->format_whitelist = av.av_strdup(kContainers);
    // Frees the container if it fails.
    CheckFfmpeg(av.avformat_open_input(&container, "", nullptr, nullptr));
    // Owned only from here on: a failed open has already freed the container, and container_ would
    // free it a second time.
    container_.reset(container);
    CheckFfmpeg(av.avformat_find_stream_info(container, nullptr));
}

const AVFrame* StreamDecoder::NextFrame() {
    while (true) {
        // Asked before any packet is sent, because one packet can yield several frames. EAGAIN
        // means that the codec needs more input.
        const int result = Ffmpeg().avcodec_receive_frame(codec_.get(), frame_.get());
        if (result == AVERROR_EOF) {
            return nullptr;
        }
        if (result != AVERROR(EAGAIN)) {
            CheckFfmpeg(result);
            return frame_.get();
        }
        SendPacket();
    }
}

void StreamDecoder::Seek(double seconds) {
    const FfmpegFunctions& av = Ffmpeg();
    const AVRational base = Stream().time_base;
    // In units of the stream's time base: at 1/48000, 1.5 seconds become 72,000. The target is
    // also the upper limit of the seek, so that it does not land later.
    const auto target = static_cast<int64_t>(std::max(seconds, 0.0) * base.den / base.num);
    CheckFfmpeg(av.avformat_seek_file(container_.get(), streamIndex_, INT64_MIN, target, target,
                                      AVSEEK_FLAG_BACKWARD));
    // Drops what was decoded at the old place, and lets a codec that had reached its end take
    // packets again.
    av.avcodec_flush_buffers(codec_.get());
}

double StreamDecoder::SecondsOf(const AVFrame& frame) const {
    const AVRational base = Stream().time_base;
    const int64_t stamp = frame.best_effort_timestamp;
    return stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp) * base.num / base.den;
}

void StreamDecoder::SendPacket() {
    const FfmpegFunctions& av = Ffmpeg();
    do {
        av.av_packet_unref(packet_.get());
        const int result = av.av_read_frame(container_.get(), packet_.get());
        if (result == AVERROR_EOF) {
            // A null packet starts the draining: NextFrame then receives the frames the codec
            // still held back, and after them the end.
            CheckFfmpeg(av.avcodec_send_packet(codec_.get(), nullptr));
            return;
        }
        CheckFfmpeg(result);
    } while (packet_->stream_index != streamIndex_);
    CheckFfmpeg(av.avcodec_send_packet(codec_.get(), packet_.get()));
}

void StreamDecoder::Free::operator()(std::FILE* file) const {
    std::fclose(file);
}

void StreamDecoder::Free::operator()(AVIOContext* input) const {
    // FFmpeg may have replaced the buffer it was given, so the context's current one is freed, and
    // before the context that points to it.
    Ffmpeg().av_free(input->buffer);
    Ffmpeg().avio_context_free(&input);
}

void StreamDecoder::Free::operator()(AVFormatContext* container) const {
    // Leaves the AVIOContext alone, since it was supplied from outside. input_ is declared earlier
    // and so is freed later, when nothing reads through it.
    Ffmpeg().avformat_close_input(&container);
}

void StreamDecoder::Free::operator()(AVCodecContext* codec) const {
    Ffmpeg().avcodec_free_context(&codec);
}

void StreamDecoder::Free::operator()(AVPacket* packet) const {
    Ffmpeg().av_packet_free(&packet);
}

void StreamDecoder::Free::operator()(AVFrame* frame) const {
    Ffmpeg().av_frame_free(&frame);
}

}  // namespace tactics
