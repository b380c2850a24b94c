// The end of a count-down as content writes it, "2024-02-29 23:59:59": a time that is read is a
// real one, and reads back as the same parts.
#include "client.h"
#include "platform/device/calendar.h"
#include "widgets/texts/countdown_texts.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<int64_t> read = ReadLocalTime(fuzz::AsText(data, size));
    if (!read) {
        return 0;
    }
    const CivilTime time = CivilTime::FromMilliseconds(*read);
    if (!time.IsValid() || time.year < 1 || time.year > 9999 || time.millisecond != 0 ||
        time.ToMilliseconds() != *read) {
        std::abort();
    }
    return 0;
}
