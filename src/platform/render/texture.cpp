/*
 * Keeps pictures in memory as packed rows, bottom row first, decodes PNG and JPEG files into them
 * and encodes them as PNG. Block writes, pixel reads and encoding share one bounds check, which
 * also refuses a texture that holds no pixels here. Writes go through EditRows, which records the
 * rows that the device has yet to see. The image library counts rows from the top, so pictures are
 * flipped on the way in and out.
 */
#include "platform/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "platform/assets/asset_source.h"
#include "platform/reflect/json_mapping.h"

namespace tactics {
namespace {

void CheckSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Texture::kMaxSide) {
        throw Error("a texture cannot be {} by {} pixels", width, height);
    }
}

}  // namespace

Texture::Texture(int width, int height, WithoutPixels) : width_(width), height_(height) {
    CheckSize(width, height);
}

Texture::Texture(int width, int height, TextureFormat format)
    : Texture(width, height, WithoutPixels()) {
    // BytesPerPixel reads the format, so it must be set before the buffer is sized.
    format_ = format;
    pixels_.resize(static_cast<size_t>(width) * height * BytesPerPixel());
}

Ref<Texture> Texture::Decode(std::string_view bytes) {
    // stb_image would accept other formats too, so the leading bytes are tested here. It takes the
    // length as an int, hence the upper limit.
    if (!(bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8")) ||
        bytes.size() > INT32_MAX) {
        throw Error("it is no PNG or JPEG picture");
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The size in the header is checked before decoding, so a small file that claims huge sides is
    // refused before its pixels take up memory.
    if (stbi_info_from_memory(data, length, &width, &height, &channels)) {
        CheckSize(width, height);
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), &stbi_image_free);
    if (!pixels) {
        throw Error("the picture is damaged");
    }
    const Ref<Texture> texture = New<Texture>(width, height);
    const ptrdiff_t stride = ptrdiff_t{width} * 4;
    // Starts at the last stored row and steps backwards: at 2 by 3 pixels the stride is 8 bytes,
    // and the rows are read from bytes 16, 8 and 0.
    texture->WritePixels(0, 0, width, height, pixels.get() + stride * (height - 1), -stride);
    return texture;
}

Json Texture::Sidecar(const AssetFile& file) {
    return Json::Parse(file.source.ReadBytes(file.path + ".meta").value_or("{}"));
}

Ref<Asset> Texture::Load(const AssetFile& file) {
    const Ref<Texture> texture = Decode(file.bytes);
    const Json sidecar = Sidecar(file);
    JsonReader reader;
    reader.ReadKey(sidecar, "filter", texture->filter);
    reader.ReadKey(sidecar, "wrap", texture->wrap);
    return texture;
}

int Texture::BytesPerPixel() const {
    return format_ == TextureFormat::Alpha ? 1 : format_ == TextureFormat::Rgb ? 3 : 4;
}

void Texture::CheckBlock(int x, int y, int width, int height) const {
    if (pixels_.empty()) {
        throw Error("a render texture's pixels must be read back first");
    }
    // Negative values are ruled out first, so the subtractions cannot overflow as x + width could.
    // An empty block passes, even at the far edge.
    if (std::min({x, y, width, height}) < 0 || width > width_ - x || height > height_ - y) {
        throw Error("{} by {} pixels at ({}, {}) are not within the texture", width, height, x, y);
    }
}

std::span<uint8_t> Texture::EditRows(int first, int count) {
    CheckBlock(0, first, width_, count);
    // One range covers all changes: with rows 2 to 4 stale, editing row 8 makes it 2 to 8,
    // unchanged rows included. Rows are marked by this call and not by the writing, so ask for a
    // new span before each later change.
    staleBegin_ = staleBegin_ < staleEnd_ ? std::min(staleBegin_, first) : first;
    staleEnd_ = std::max(staleEnd_, first + count);
    const size_t rowBytes = static_cast<size_t>(width_) * BytesPerPixel();
    return std::span(pixels_).subspan(rowBytes * first, rowBytes * count);
}

void Texture::WritePixels(int x, int y, int width, int height, const uint8_t* bottomRow,
                          ptrdiff_t stride) {
    // EditRows checks only the rows; without this a block could run over the right edge into the
    // next row.
    CheckBlock(x, y, width, height);
    const std::span<uint8_t> rows = EditRows(y, height);
    const size_t step = BytesPerPixel();
    for (int row = 0; row < height; ++row) {
        std::copy_n(bottomRow + stride * row, width * step,
                    rows.data() + (static_cast<size_t>(row) * width_ + x) * step);
    }
}

Color Texture::GetPixel(int x, int y) const {
    CheckBlock(x, y, 1, 1);
    const uint8_t* pixel = &pixels_[(static_cast<size_t>(y) * width_ + x) * BytesPerPixel()];
    if (format_ == TextureFormat::Alpha) {
        return Color32{.a = *pixel}.ToColor();
    }
    // An Rgb pixel has no fourth byte: reading one would give the next pixel's red, or run past
    // the end at the last pixel.
    const uint8_t alpha = format_ == TextureFormat::Rgb ? 255 : pixel[3];
    return Color32{pixel[0], pixel[1], pixel[2], alpha}.ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    const auto [r, g, b, a] = Color32::From(color);
    const uint8_t channels[] = {r, g, b, a};
    // The block is one pixel of the texture's own format, so Alpha starts at the fourth channel
    // and Rgb copies just the first three.
    WritePixels(x, y, 1, 1, format_ == TextureFormat::Alpha ? &channels[3] : channels, 0);
}

Bytes Texture::EncodeToPng() const {
    CheckBlock(0, 0, width_, height_);
    const int stride = width_ * BytesPerPixel();
    const auto append = [](void* file, void* data, int size) {
        static_cast<Bytes*>(file)->append(static_cast<const char*>(data), size);
    };
    Bytes file;
    // Rows are handed over from the top one down. A 4 by 3 Rgb texture has 36 bytes and a stride
    // of 12, so writing starts at byte 24.
    if (!stbi_write_png_to_func(append, &file, width_, height_, BytesPerPixel(),
                                &pixels_[pixels_.size() - stride], -stride)) {
        throw Error("the picture could not be encoded");
    }
    return file;
}

}  // namespace tactics
