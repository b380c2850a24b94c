#include "platform/ui/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <ft2build.h>
#include <hb.h>

#include "platform/assets/package.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/log.h"

namespace tactics {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMaxBitmapSide = 1024;

uint32_t NextId() {
    static uint32_t lastId = 0;
    return ++lastId;
}

struct DefaultFont {
    DefaultFont() : font(LoadResource<Font>("Fonts/Default")) {
        try {
            // The system's file is read only when the package has no font. If reading or parsing
            // it fails, the font stays empty.
            font = font ? font : New<Font>(ReadFile(kSystemFont));
        } catch (const Error& error) {
            LogError(
                "there is no default font ({}): install fonts-wqy-microhei, or put one in the "
                "package as Resources/Fonts/Default.ttf",
                error.what());
        }
    }

    Ref<Font> font;
};

}  // namespace

struct Font::Face {
    // Freeing the library frees the outlines too, so they get no call of their own. The bytes are
    // destroyed only after this body has run, so neither library outlives what it reads.
    ~Face() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    // With 2048 units to the em, 512 units are 0.25. This suits HarfBuzz's positions as well,
    // since a shaper's scale is the units per em unless it is set otherwise.
    float Ems(int units) const { return static_cast<float>(units) / outlines->units_per_EM; }

    Bytes bytes;
    FT_Library library = nullptr;  // owns the outlines
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

Font::Font(Bytes bytes) : face_(std::make_unique<Face>()), id_(NextId()) {
    Face& face = *face_;
    face.bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(face.bytes.data());
    // When this throws, the Face already exists and its destructor frees what was opened; the
    // shaper is still null then, which HarfBuzz accepts.
    if (FT_Init_FreeType(&face.library) != 0 ||
        FT_New_Memory_Face(face.library, data, std::ssize(face.bytes), 0, &face.outlines) != 0 ||
        !FT_IS_SCALABLE(face.outlines) || face.outlines->units_per_EM == 0) {
        throw Error("this is no scalable font");
    }
    // The blob refers to the bytes without a copy, so they must stay unchanged while the Face
    // lives. Index 0 is also what FreeType got above, so glyph ids mean the same in both
    // libraries.
    hb_blob_t* blob = hb_blob_create(face.bytes.data(), static_cast<unsigned>(face.bytes.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* tables = hb_face_create(blob, 0);
    face.shaper = hb_font_create(tables);
    // The shaper keeps its own reference to the tables, and they keep one to the blob.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

Font::Font() : id_(NextId()) {}

// Has to stand where Face is complete, since the unique_ptr deletes it here.
Font::~Font() = default;

Ref<Asset> Font::StandIn() {
    return Ref<Font>(std::shared_ptr<Font>(new Font()));
}

Ref<Asset> Font::Load(const AssetFile& file) {
    return New<Font>(file.bytes);
}

const Ref<Font>& Font::Default() {
    return Service<DefaultFont>().font;
}

float Font::Ascent() const {
    return face_ ? face_->Ems(face_->outlines->ascender) : 0;
}

float Font::Descent() const {
    // FreeType counts the descender as negative below the baseline: -400 units of 2000 become 0.2.
    return face_ ? -face_->Ems(face_->outlines->descender) : 0;
}

bool Font::Has(char32_t character) const {
    return face_ && FT_Get_Char_Index(face_->outlines, character) != 0;
}

std::vector<Font::ShapedGlyph> Font::Shape(std::span<const uint32_t> characters) const {
    if (!face_) {
        return {};
    }
    hb_buffer_t* buffer = face_->buffer;
    const int length = static_cast<int>(characters.size());
    hb_buffer_clear_contents(buffer);
    // Each character's index becomes its cluster. A ligature gets the lowest index of the
    // characters it joins.
    hb_buffer_add_utf32(buffer, characters.data(), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is still unset, so the direction chosen above stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face_->shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph id and no longer a character.
        glyphs.push_back({infos[i].codepoint,
                          static_cast<int>(infos[i].cluster),
                          face_->Ems(places[i].x_advance),
                          {face_->Ems(places[i].x_offset), face_->Ems(places[i].y_offset)}});
    }
    return glyphs;
}

Font::Bitmap Font::Rasterize(uint32_t glyph, int pixelSize, bool isBold) const {
    if (!face_) {
        return {};
    }
    FT_Face outlines = face_->outlines;
    if (FT_Set_Pixel_Sizes(outlines, 0, pixelSize) != 0 ||
        FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    FT_GlyphSlot slot = outlines->glyph;
    // The metrics are in 64ths of a pixel. The test comes before rendering, so an oversized glyph
    // never gets a bitmap.
    if (slot->metrics.width > kMaxBitmapSide * 64 || slot->metrics.height > kMaxBitmapSide * 64) {
        return {};
    }
    if (isBold) {
        // The strength is in 64ths of a pixel too: 64, or one pixel, at size 28, and 32, or half a
        // pixel, at size 14.
        FT_Outline_Embolden(&slot->outline, pixelSize * 64 / 28);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || !slot->bitmap.buffer) {
        return {};
    }
    Bitmap bitmap{
        static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), {}, {}};
    // bitmap_top is the height of the top row above the baseline. With a top of 10 and 12 rows,
    // the bottom edge lies at -2.
    bitmap.bearing = Vector2(slot->bitmap_left, slot->bitmap_top - bitmap.height);
    for (ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Rows may be padded, so they lie pitch bytes apart while only the width is copied.
        const uint8_t* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

}  // namespace tactics
