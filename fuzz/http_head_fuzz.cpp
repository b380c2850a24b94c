// An answer as a server sends it, its head line by line and then its body: it counts as whole only
// when its head, its status and its length agree with what came. The first byte says whether a
// range was asked for and whether a body is wanted.
#include "client.h"
#include "platform/net/http.h"

using namespace tactics;

namespace {

/// Decimal digits only, within 63 bits.
bool IsLength(std::string_view value) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    value.remove_prefix(std::min(value.find_first_not_of('0'), value.size() - 1));
    constexpr std::string_view kMost = "9223372036854775807";
    return value.size() < kMost.size() || (value.size() == kMost.size() && value <= kMost);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool asksRange = (data[0] & 1) != 0;
    const bool hasBody = (data[0] & 2) != 0;
    std::string_view rest = fuzz::AsText(data + 1, size - 1);
    AnswerHead head;
    HttpResponse answer;
    bool isUsable = true;
    while (!rest.empty() && isUsable) {
        const std::string_view line =
            rest.substr(0, std::min(rest.find('\n'), rest.size() - 1) + 1);
        rest.remove_prefix(line.size());
        isUsable = head.Take(line, answer);
        if ((line == "\r\n" || line == "\n") && answer.status >= 200) {
            break;
        }
    }
    head.CountBody(rest.size());
    const std::string problem = head.Problem(answer, asksRange, hasBody);
    if (!isUsable && problem.empty()) {
        std::abort();
    }
    for (const auto& [name, value] : answer.headers) {
        if (name == "content-length" && ParseContentLength(value).has_value() != IsLength(value)) {
            std::abort();
        }
    }
    if (!problem.empty()) {
        return 0;
    }
    if (answer.status < 200 || answer.status > 299 || (answer.status == 206 && !asksRange)) {
        std::abort();
    }
    // A body in chunks has its own end, which the client checks.
    const OptionalText length = answer.Header("content-length");
    if (hasBody && length && !answer.Header("transfer-encoding") && answer.status != 204 &&
        ParseContentLength(*length) != static_cast<int64_t>(rest.size())) {
        std::abort();
    }
    return 0;
}
