/*
 * Reads the local clock as numbers or text and turns colour strings into colours. The two colour
 * readers treat bad input differently: GetPColor falls back to white, while SetColorHexToRGBA
 * throws. SetOutlineColor relies on the former, so a bad string paints the outline white.
 */
#include <charconv>

#include "frame/tools/tools.h"
#include "platform/core/error.h"
#include "platform/device/calendar.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphics/outline.h"
#include "platform/ui/text/markup.h"

namespace tactics {

namespace {

CivilTime LocalClock() {
    return CivilTime::FromMilliseconds(Service<Calendar>().LocalNow());
}

/// One byte of two hexadecimal digits, with blanks around them allowed.
std::optional<uint8_t> HexByte(std::string_view piece) {
    const size_t first = piece.find_first_not_of(" \t");
    const size_t last = piece.find_last_not_of(" \t");
    // Must come before the cut below, because substr throws when it starts past the end.
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    piece = piece.substr(first, last - first + 1);
    unsigned value = 0;
    const auto [end, problem] =
        std::from_chars(piece.data(), piece.data() + piece.size(), value, 16);
    // Parsing stops at the first character that is no digit, so "1G" would pass as 1 without the
    // test of `end`.
    if (problem != std::errc() || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

}  // namespace

int Tools::GetTime_Hour() {
    return LocalClock().hour;
}

int Tools::GetTime_Minute() {
    return LocalClock().minute;
}

// The hour with its minutes as a fraction: 13:30 gives 13.5. Seconds are left out.
float Tools::GetTime_float() {
    const CivilTime local = LocalClock();
    return static_cast<float>(local.hour) + static_cast<float>(local.minute) / 60.0f;
}

std::string Tools::GetTimeStr() const {
    // One reading serves both parts, so the hour and minute cannot come from either side of a full
    // hour.
    const CivilTime local = LocalClock();
    return fmt::format("{:02}:{:02}", local.hour, local.minute);
}

Color Tools::GetPColor(std::string_view col) {
    return ParseHtmlColor(col).value_or(kWhite);
}

void Tools::SetOutlineColor(Handle<SceneObject> outlineObj, std::string_view color) {
    Outline& outline = *outlineObj->GetComponent<Outline>();
    const Color goal = GetPColor(color);
    TweenValue(
        outline, [&outline] { return outline.effectColor; },
        [&outline](Color value) { outline.effectColor = value; }, goal, 0);
}

// Reads red, green, blue and alpha from the first eight characters and ignores what follows.
// "FF800040" gives 1, 128/255, 0 and 64/255. A leading "#" is refused, since "#F" is no byte.
Color ExtensionColor::SetColorHexToRGBA(Color /*c*/, std::string_view hex) {
    if (hex.size() < 8) {
        throw Error("\"{}\" has fewer than eight hexadecimal digits", hex);
    }
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<uint8_t> byte = HexByte(hex.substr(i * 2, 2));
        if (!byte) {
            throw Error("\"{}\" is no colour of eight hexadecimal digits", hex);
        }
        bytes[i] = *byte;
    }
    const auto unit = [](uint8_t byte) { return static_cast<float>(byte) / 255.0f; };
    return {unit(bytes[0]), unit(bytes[1]), unit(bytes[2]), unit(bytes[3])};
}

}  // namespace tactics
