#pragma once

#include <string_view>
#include <vector>

#include "platform/core/record.h"
#include "platform/core/text.h"

// On the wire a message is four big-endian 32-bit integers (the body's length, the message id, the
// tag, the user id) and then the body.

namespace tactics {

struct RecMsgData : Record {
    int len = -1;
    int mid = -1;
    int tag = -1;
    int userId = -1;
    Bytes pb;
};

Bytes AssembleFrame(int msgId, int tag, int userId, std::string_view body);

/// Turns a stream, in whatever pieces it arrives, into messages.
class FrameReader {
public:
    /// Appends the messages that these bytes complete. False, for good, after a negative length.
    bool Feed(std::string_view bytes, std::vector<Ref<RecMsgData>>& messages);

private:
    Bytes header_;
    Ref<RecMsgData> message_;  // once its header is whole; the body grows as it arrives
};

}  // namespace tactics
