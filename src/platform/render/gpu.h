#pragma once

#include "platform/render/draw_list.h"

namespace tactics {

/// What a graphics device says of itself.
struct GpuFacts {
    std::string name;
    std::string api;  // the interface drawn through
    std::string version;
    int memoryMegabytes = 0;  // 0 when the device does not say
};

/// A graphics device: all that a headless run leaves out.
class Gpu {
public:
    virtual ~Gpu() = default;

    virtual GpuFacts Facts() const = 0;

    /// Clears the depth and the stencil, and with a colour the picture too.
    virtual void Clear(const RenderTexture& target, std::optional<Color> color) = 0;
    /// Returns how many draw calls that took.
    virtual int Draw(const DrawList& list, const RenderTexture& target, bool withDepth) = 0;
    /// Until `to` is next drawn into, shaders read it as the depth buffer of `from`.
    virtual void CopyDepth(const RenderTexture& from, const RenderTexture& to) = 0;
    /// Into RGBA bytes, the bottom row first.
    virtual void ReadPixels(const RenderTexture& source, std::span<uint8_t> pixels) = 0;
    virtual bool Supports(const Shader& shader) = 0;
    /// Shows the finished frame.
    virtual void Present(const RenderTexture& screen) = 0;
};

}  // namespace tactics
