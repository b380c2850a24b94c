// The markup of a text with tags, and the colours that its tags name.
#include "client.h"
#include "platform/ui/text/markup.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const LetterStyle plain{.size = 20};
    const std::vector<Letter> tagged = ReadLetters(text, plain, true);
    const std::vector<Letter> untagged = ReadLetters(text, plain, false);
    if (tagged.size() > untagged.size()) {
        std::abort();
    }
    ParseHtmlColor(text);
    return 0;
}
