#pragma once

#include <cstdio>
#include <memory>

#include "platform/audio/ffmpeg.h"
#include "platform/audio/media_file.h"

namespace tactics {

/// Decodes the sound or the pictures of a file from beginning to end. The container is found by
/// its content, whatever the file is called. A missing or damaged file is an error.
class StreamDecoder {
public:
    StreamDecoder(MediaFile file, AVMediaType type);

    /// Null after the last; good until the next call.
    const AVFrame* NextFrame();
    /// To the last key frame at or before `seconds`; the frames after it follow.
    void Seek(double seconds);
    /// Of a frame that NextFrame gave.
    double SecondsOf(const AVFrame& frame) const;

    AVFormatContext& Container() const { return *container_; }
    AVStream& Stream() const { return *container_->streams[streamIndex_]; }

private:
    struct Free {
        void operator()(std::FILE* file) const;
        void operator()(AVIOContext* input) const;
        void operator()(AVFormatContext* container) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Free>;

    void OpenContainer();
    void SendPacket();

    MediaFile source_;
    Owned<std::FILE> file_;
    Owned<AVIOContext> input_;
    Owned<AVFormatContext> container_;
    Owned<AVCodecContext> codec_;
    Owned<AVPacket> packet_;
    Owned<AVFrame> frame_;
    int streamIndex_ = 0;
};

}  // namespace tactics
