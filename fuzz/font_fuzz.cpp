// A font file: its measures, a line of Latin, Chinese and what it lacks shaped, and the glyphs
// drawn plain and bold.
#include "client.h"
#include "files.h"
#include "platform/ui/text/font.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    const std::string path = "Fuzzed.ttf";
    fuzz::Files files(fuzz::AsText(data, size), path);
    const Ref<Font> font = files.Load<Font>(path);
    if (!font) {
        return 0;
    }
    font->Ascent();
    font->Descent();
    const uint32_t line[] = {'A', 'V', 'f', 'i', ' ', 0x672F, 0x1F600, 0, 0x10FFFF};
    for (const Font::ShapedGlyph& glyph : font->Shape(line)) {
        if (glyph.character < 0 || glyph.character >= static_cast<int>(std::size(line))) {
            std::abort();
        }
        for (const int pixels : {1, 24}) {
            const Font::Bitmap bitmap = font->Rasterize(glyph.id, pixels, pixels > 1);
            if (bitmap.coverage.size() != static_cast<size_t>(bitmap.width) * bitmap.height) {
                std::abort();
            }
        }
    }
    font->Has('A');
    fuzz::ExpectNothingUncaught();
    return 0;
}
