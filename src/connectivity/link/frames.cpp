/*
 * Writes and reads the link's frames: AssembleFrame puts a 16-byte header before a body, and
 * FrameReader cuts such frames out of a stream that comes in pieces of any size. The reader keeps
 * a half-read header and message between calls, so one reader must see the pieces of one stream in
 * order.
 */
#include "connectivity/link/frames.h"

#include "platform/core/number.h"

namespace tactics {
namespace {

constexpr size_t kHeaderBytes = 16;

int IntegerAt(std::string_view bytes, size_t offset) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(offset, 4)) {
        value = value << 8 | byte;
    }
    return static_cast<int>(value);
}

/// Moves bytes from the front of `source` until `target` has that length. Returns whether it has.
bool Fill(Bytes& target, size_t length, std::string_view& source) {
    // `target` must not be longer than `length`, or the unsigned difference wraps. With 10 of 16
    // bytes held, a piece of 20 gives up 6.
    const std::string_view taken = source.substr(0, length - target.size());
    target += taken;
    source.remove_prefix(taken.size());
    return target.size() == length;
}

}  // namespace

Bytes AssembleFrame(int msgId, int tag, int userId, std::string_view body) {
    Bytes frame;
    frame.reserve(kHeaderBytes + body.size());
    for (const int value : {ToInt(static_cast<double>(body.size())), msgId, tag, userId}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            frame += static_cast<char>(value >> shift);
        }
    }
    return frame.append(body);
}

bool FrameReader::Feed(std::string_view bytes, std::vector<Ref<RecMsgData>>& messages) {
    while (Fill(header_, kHeaderBytes, bytes)) {
        if (!message_) {
            message_ = New<RecMsgData>();
            message_->len = IntegerAt(header_, 0);
            message_->mid = IntegerAt(header_, 4);
            message_->tag = IntegerAt(header_, 8);
            message_->userId = IntegerAt(header_, 12);
        }
        // Both members stay set here, so each later call ends here too.
        if (message_->len < 0) {
            return false;
        }
        // A body of length 0 is complete at once.
        if (!Fill(message_->pb, message_->len, bytes)) {
            break;
        }
        messages.push_back(std::exchange(message_, nullptr));
        header_.clear();
    }
    return true;
}

}  // namespace tactics
