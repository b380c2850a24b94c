#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/json.h"
#include "platform/render/geometry.h"
#include "platform/render/gpu_copy.h"

namespace tactics {

/// A byte a channel. Shaders see `Alpha` as white with that alpha, and `Rgb` as opaque.
enum class TextureFormat { Rgba, Rgb, Alpha };
enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture. Rows count from the bottom. Changes reach the device when it is next drawn.
class Texture : public Asset {
public:
    static constexpr int kMaxSide = 8192;

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    /// All bytes 0. A side outside 1 to kMaxSide is an error.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
    /// From a PNG or JPEG file's bytes; anything else is an error.
    static Ref<Texture> Decode(std::string_view bytes);
    static Ref<Asset> Load(const AssetFile& file);
    /// The ".meta" file beside a picture; an empty object without one.
    static Json Sidecar(const AssetFile& file);
    static int LiveCount() { return Census<Texture>::Count(); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {width_, height_}; }
    TextureFormat Format() const { return format_; }
    int BytesPerPixel() const;

    /// Packed rows, the bottom one first. A render texture has none: see ReadPixels.
    std::span<const uint8_t> Pixels() const { return pixels_; }
    /// For changing `count` rows from row `first` up.
    std::span<uint8_t> EditRows(int first, int count);
    /// Copies in a block of this texture's format whose bottom left pixel lands on (x, y).
    /// `bottomRow` and a negative `stride` serve a picture that is stored top row first.
    void WritePixels(int x, int y, int width, int height, const uint8_t* bottomRow,
                     ptrdiff_t stride);
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Bytes EncodeToPng() const;

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);

    mutable GpuSlot gpu_;

private:
    friend class GlTextures;

    void CheckBlock(int x, int y, int width, int height) const;

    int width_;
    int height_;
    TextureFormat format_ = TextureFormat::Rgba;
    std::vector<uint8_t> pixels_;
    // The rows that the device has not seen yet.
    mutable int staleBegin_ = 0;
    mutable int staleEnd_ = 0;
    Census<Texture> census_;
};

/// A texture that cameras and blits draw into: RGBA, clear at first. It gets a depth and stencil
/// buffer when a camera first draws into it.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height, WithoutPixels()) {}
    static int LiveCount() { return Census<RenderTexture>::Count(); }

    /// From a pool, bilinear and clamped, with whatever it last held. It returns to the pool when
    /// the last reference to it goes, and is freed after some frames there.
    static Ref<RenderTexture> Temporary(int width, int height);
    /// How many textures the pool has made, for all it has handed out.
    static int64_t TemporaryMadeCount();

    /// Waits for the device. Without one, every byte is 0.
    Ref<Texture> ReadPixels(TextureFormat format = TextureFormat::Rgba) const;
    /// Frees the device's memory now; if it is used again it starts clear.
    void Release() { gpu_.reset(); }

private:
    Census<RenderTexture> census_;
};

}  // namespace tactics
