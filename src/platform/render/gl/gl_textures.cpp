/*
 * Makes and refreshes OpenGL textures and framebuffers from the engine's textures. A copy gets its
 * storage and sampling when it is constructed, while pixels wait as a range of stale rows until
 * the texture is next bound for a shader. Framebuffers and depth buffers are added to the copy
 * when a use first asks for them. A flag in the copy decides whether shaders see its colour or its
 * depth.
 */
#include "platform/render/gl/gl_textures.h"

#include <optional>

#include "platform/render/gl/gl_name.h"

namespace tactics {
namespace {

struct GlFormat {
    GLenum stored;
    GLenum given;
};

GlFormat FormatOf(const Texture& texture) {
    constexpr GlFormat kByBytes[] = {{GL_R8, GL_RED}, {}, {GL_RGB8, GL_RGB}, {GL_RGBA8, GL_RGBA}};
    // The index is the bytes of a pixel less one, so 4 bytes give GL_RGBA8. The second entry is
    // empty and holds a place for 2 bytes.
    return kByBytes[texture.BytesPerPixel() - 1];
}

void SetSampling(TextureFilter filter, TextureWrap wrap) {
    const GLint filtering = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrapping = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtering);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtering);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

}  // namespace

struct GlTextures::Copy : GlCopy {
    explicit Copy(const Texture& texture) : filter(texture.filter), wrap(texture.wrap) {
        glBindTexture(GL_TEXTURE_2D, color);
        glTexStorage2D(GL_TEXTURE_2D, 1, FormatOf(texture).stored, texture.Width(),
                       texture.Height());
        SetSampling(filter, wrap);
        // The one stored channel is red. The swizzle makes shaders read it as white with that
        // alpha: a stored 0.5 comes out as (1, 1, 1, 0.5).
        if (texture.Format() == TextureFormat::Alpha) {
            for (const GLenum channel :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        if (texture.Pixels().empty()) {
            // A block of zeros, since this may be in the middle of drawing into another target.
            const std::vector<Color32> clear(
                static_cast<size_t>(texture.Width()) * texture.Height(), Color32{0, 0, 0, 0});
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA,
                            GL_UNSIGNED_BYTE, clear.data());
        } else {
            // Nothing is uploaded here. Marking all rows stale leaves the upload to Bind.
            texture.staleBegin_ = 0;
            texture.staleEnd_ = texture.Height();
        }
    }

    void BindFramebuffer(GLenum use, const Texture& texture, bool withDepth) {
        const bool isNew = !framebuffer;
        glBindFramebuffer(use, isNew ? framebuffer.emplace() : *framebuffer);
        // The framebuffer object remembers its attachments, so the colour is attached once.
        if (isNew) {
            glFramebufferTexture2D(use, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        }
        // Depth can join a framebuffer that was first made without it. This binds the new texture
        // on the active unit, in place of what was there.
        if (withDepth && !depth) {
            glBindTexture(GL_TEXTURE_2D, depth.emplace());
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, texture.Width(),
                           texture.Height());
            SetSampling(TextureFilter::Point, TextureWrap::Clamp);
            glFramebufferTexture2D(use, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, *depth, 0);
            // New storage has undefined contents, so it starts at the farthest depth and stencil
            // 0. The clear acts on the draw framebuffer, and depth is asked for just with that
            // one.
            glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0);
        }
    }

    GlTextureName color;
    TextureFilter filter;
    TextureWrap wrap;
    std::optional<GlFramebufferName> framebuffer;
    std::optional<GlTextureName> depth;
    bool showsDepth = false;
};

GlTextures::Copy& GlTextures::CopyOf(const Texture& texture) {
    return CopyIn<Copy>(texture.gpu_, texture);
}

void GlTextures::Bind(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    // While depth is shown, changes of sampling and stale rows stay pending until the colour is
    // bound again.
    if (copy.showsDepth) {
        glBindTexture(GL_TEXTURE_2D, *copy.depth);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, copy.color);
    if (copy.filter != texture.filter || copy.wrap != texture.wrap) {
        SetSampling(copy.filter = texture.filter, copy.wrap = texture.wrap);
    }
    // The range is half open: rows 3 to 5 of a 4 pixel wide RGBA texture send 2 rows, starting at
    // byte 16 * 3 = 48.
    if (const int rows = texture.staleEnd_ - texture.staleBegin_; rows > 0) {
        const size_t rowBytes = static_cast<size_t>(texture.Width()) * texture.BytesPerPixel();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.staleBegin_, texture.Width(), rows,
                        FormatOf(texture).given, GL_UNSIGNED_BYTE,
                        &texture.Pixels()[rowBytes * texture.staleBegin_]);
        texture.staleBegin_ = texture.staleEnd_ = 0;
    }
}

void GlTextures::BindTarget(const RenderTexture& target, bool withDepth) {
    Copy& copy = CopyOf(target);
    copy.BindFramebuffer(GL_DRAW_FRAMEBUFFER, target, withDepth);
    copy.showsDepth = false;
    glViewport(0, 0, target.Width(), target.Height());
}

void GlTextures::BindForReading(const RenderTexture& source) {
    CopyOf(source).BindFramebuffer(GL_READ_FRAMEBUFFER, source, false);
}

void GlTextures::CopyDepth(const RenderTexture& from, const RenderTexture& to) {
    // Binding the source as a target first makes sure that it has a depth buffer. The reading bind
    // then finds the same framebuffer with the depth attached.
    BindTarget(from, true);
    BindForReading(from);
    BindTarget(to, true);
    // OpenGL allows no filter but GL_NEAREST when depth is copied.
    glBlitFramebuffer(0, 0, from.Width(), from.Height(), 0, 0, to.Width(), to.Height(),
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // This has to follow BindTarget, which resets the flag. The next BindTarget on the texture
    // ends the showing of depth.
    CopyOf(to).showsDepth = true;
}

}  // namespace tactics
