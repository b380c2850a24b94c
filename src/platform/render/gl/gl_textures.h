#pragma once

#include "platform/render/texture.h"

namespace tactics {

/// Keeps the device's copies of textures up to date.
class GlTextures {
public:
    /// On the active texture unit.
    static void Bind(const Texture& texture);
    /// For drawing, with the viewport over all of it.
    static void BindTarget(const RenderTexture& target, bool withDepth);
    static void BindForReading(const RenderTexture& source);
    static void CopyDepth(const RenderTexture& from, const RenderTexture& to);

private:
    struct Copy;

    static Copy& CopyOf(const Texture& texture);
};

}  // namespace tactics
