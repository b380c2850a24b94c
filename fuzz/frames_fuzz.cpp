// The server link's receive side: a stream cut into pieces, split into messages. Each message, put
// back on the wire, must read as itself.
#include "client.h"
#include "connectivity/link/frames.h"

using namespace tactics;

namespace {

// One reader takes the whole stream in pieces of at most `piece` bytes, so a message may straddle
// several calls to Feed. The first refusal ends the loop, and the messages gathered so far are
// still returned. `piece` must be at least 1, or the stream would never shrink.
std::vector<Ref<RecMsgData>> Read(std::string_view stream, size_t piece, bool& isGood) {
    FrameReader reader;
    std::vector<Ref<RecMsgData>> messages;
    isGood = true;
    while (!stream.empty() && isGood) {
        const size_t length = std::min(piece, stream.size());
        isGood = reader.Feed(stream.substr(0, length), messages);
        stream.remove_prefix(length);
    }
    return messages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // 1 to 16 bytes: a first byte of 35 gives 35 % 16 + 1 = 4.
    const size_t piece = data[0] % 16 + 1;
    bool isGood = true;
    const std::vector<Ref<RecMsgData>> messages =
        Read(fuzz::AsText(data + 1, size - 1), piece, isGood);
    Bytes again;
    // Whether the first read ended well does not matter here: messages that came before a refusal
    // must survive the round trip too.
    for (const Ref<RecMsgData>& message : messages) {
        if (message->len != static_cast<int>(message->pb.size())) {
            std::abort();
        }
        again += AssembleFrame(message->mid, message->tag, message->userId, message->pb);
    }
    const std::vector<Ref<RecMsgData>> reread = Read(again, 7, isGood);
    if (!isGood || reread.size() != messages.size()) {
        std::abort();
    }
    for (size_t i = 0; i < reread.size(); ++i) {
        const RecMsgData &first = *messages[i], &second = *reread[i];
        if (first.mid != second.mid || first.tag != second.tag || first.userId != second.userId ||
            first.pb != second.pb) {
            std::abort();
        }
    }
    return 0;
}
