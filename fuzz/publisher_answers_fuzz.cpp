// The publisher SDK's answers, "code|message" or a plain text, as they come back to the bridge,
// and the age-rating kit's result code: each reaches its function as it was sent, or not at all.
#include "client.h"
#include "connectivity/publisher/publisher_bridge.h"
#include "platform/core/error.h"

using namespace tactics;

namespace {

struct Heard {
    std::optional<CodedAnswer> coded;
    std::optional<std::string> plain;
};

/// The bridge with a function stored for each kind of answer. With no SDK here the calls fail,
/// but only after they have stored their functions.
CMgrSdk& Bridge(Heard& heard) {
    CMgrSdk& bridge = CMgrSdk::Instance();
    try {
        bridge.BriskoLogin(true, [&heard](int code, std::string_view message) {
            heard.coded = CodedAnswer{code, std::string(message)};
        });
    } catch (const Error&) {
    }
    try {
        bridge.BriskoCharge({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                            [&heard](std::string_view text) { heard.plain = text; });
    } catch (const Error&) {
    }
    bridge.RegisterTapTapCall([&heard](std::string_view text) { heard.plain = text; });
    return bridge;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    static Heard heard;
    static CMgrSdk& bridge = Bridge(heard);
    const std::string_view text = fuzz::AsText(data, size);

    heard = {};
    bridge.BriskoLoginBack(text);
    const std::optional<CodedAnswer> coded = ReadCodedAnswer(text);
    const size_t bar = text.find('|');
    if (coded.has_value() != heard.coded.has_value() ||
        (coded &&
         (bar == std::string_view::npos || TryParseInt(text.substr(0, bar)) != coded->code ||
          heard.coded->code != coded->code || heard.coded->message != coded->message ||
          !text.substr(bar + 1).starts_with(coded->message) ||
          coded->message.find('|') != std::string::npos))) {
        std::abort();
    }

    heard = {};
    bridge.BriskoChargeBack(text);
    if (heard.plain != text) {
        std::abort();
    }
    heard = {};
    bridge.AgeRatingBack(text);
    if (heard.plain.has_value() != (TryParseInt(text) == 500)) {
        std::abort();
    }
    fuzz::ExpectNothingUncaught();
    return 0;
}
