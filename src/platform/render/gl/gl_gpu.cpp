/*
 * Carries out draw lists, clears, copies and presentation with OpenGL ES. Draw uploads a list's
 * own triangles once, then DrawBatch chooses between one slotted draw and one draw for each run,
 * DrawPasses goes through the shader's passes, and Prepare fills each program's uniforms before
 * the draw call. Values come from the material, the global values, the shader's defaults or the
 * engine itself. The context must be current before the GlGpu is made, since its members already
 * create GL names, and glContextNumber tells other code which names belong to that context.
 */
#include "platform/render/gl/gl_gpu.h"

#include <array>
#include <glm/matrix.hpp>

#include "platform/render/basic_renderers.h"
#include "platform/render/gl/gl_meshes.h"
#include "platform/render/gl/gl_programs.h"
#include "platform/render/gl/gl_state.h"
#include "platform/render/gl/gl_textures.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

/// Marks the life of a context for the names that are made in it.
struct ContextSpan {
    // Counting at both ends keeps names of different contexts apart. If the number goes from 0 to
    // 1 here, names made meanwhile remember 1. The destructor makes it 2, so a name that is
    // destroyed later no longer matches and skips its GL delete, and CopyIn rebuilds copies when
    // the next context makes it 3.
    ContextSpan() { ++glContextNumber; }
    ~ContextSpan() { ++glContextNumber; }
};

// The first holder of the name wins: the material, then the global values, then the shader's
// defaults. The result is null if none of them has it, so callers need a fallback.
const ShaderValues::Value* FindValue(const Material& material, std::string_view name) {
    const ShaderValues::Value* value = material.Find(name);
    value = value ? value : Service<Graphics>().globals.Find(name);
    return value ? value : material.shader->Defaults().Find(name);
}

/// One value a slot for a slotted uniform, otherwise one.
void SetNumbers(const GlProgram::Uniform& uniform, std::span<const Vector4> values) {
    const auto count = static_cast<GLsizei>(values.size());
    // GL expects the values of an array without gaps, while each Vector4 has four floats. With
    // width 2, (1, 2, 3, 4) and (5, 6, 7, 8) become 1, 2, 5, 6. The array has room for kDrawSlots
    // values, so there must not be more.
    const auto pack = [&](int width) {
        std::array<float, 4 * kDrawSlots> packed{};
        for (size_t i = 0; i < values.size(); ++i) {
            std::copy_n(&values[i].x, width, &packed[i * width]);
        }
        return packed;
    };
    switch (uniform.type) {
        case GL_FLOAT:
            return glUniform1fv(uniform.location, count, pack(1).data());
        case GL_FLOAT_VEC2:
            return glUniform2fv(uniform.location, count, pack(2).data());
        case GL_FLOAT_VEC3:
            return glUniform3fv(uniform.location, count, pack(3).data());
        case GL_FLOAT_VEC4:
            return glUniform4fv(uniform.location, count, &values[0].x);
        // Uniforms of other types, such as int or matrix ones, are passed over and keep the value
        // they have.
        default:
            return;
    }
}

class GlGpu final : public Gpu {
public:
    explicit GlGpu(Window& window) : window_(window) {
        // Rows of uploaded pixels follow each other without padding. With GL's default alignment
        // of 4, a row of 3 bytes would be taken to fill 4 and the rows after it would shift.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glDisable(GL_DITHER);
        white_.SetPixel(0, 0, kWhite);
    }

    // Depth and stencil are cleared in every case. Without a colour, the target's pixels are kept.
    void Clear(const RenderTexture& target, std::optional<Color> color) override {
        GlTextures::BindTarget(target, true);
        if (color) {
            glClearColor(color->r, color->g, color->b, color->a);
        }
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    }

    // Returns the number of GL draw calls made, which can differ from the number of batches. The
    // stream must be filled before the loop, as batches without a mesh index into it.
    int Draw(const DrawList& list, const RenderTexture& target, bool withDepth) override {
        GlTextures::BindTarget(target, withDepth);
        stream_.Fill(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
        stream_.FillSlots(list.VertexSlots());
        int calls = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            calls += DrawBatch(list, batch, target, withDepth);
        }
        // GL state outlives a draw, and masks or a scissor would also affect a later glClear or
        // blit.
        ResetGlState();
        return calls;
    }

    void CopyDepth(const RenderTexture& from, const RenderTexture& to) override {
        GlTextures::CopyDepth(from, to);
    }

    // GL writes four bytes a pixel without knowing the span's size, so the span must hold width *
    // height * 4 bytes: 16 for a 2 by 2 texture. The bottom row comes first.
    void ReadPixels(const RenderTexture& source, std::span<uint8_t> pixels) override {
        GlTextures::BindForReading(source);
        glReadPixels(0, 0, source.Width(), source.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }

    // Asking compiles the shader if this context has no copy of it yet. The list is empty if any
    // pass failed to build.
    bool Supports(const Shader& shader) override { return !GlPrograms::Of(shader).empty(); }

    GpuFacts Facts() const override {
        const auto text = [](GLenum name) {
            // glGetString returns null on an error, which becomes an empty text here since a
            // std::string can't be made from null.
            const auto* said = reinterpret_cast<const char*>(glGetString(name));
            return std::string(said ? said : "");
        };
        // OpenGL ES has no query for the memory.
        return {text(GL_RENDERER), "OpenGLES3", text(GL_VERSION), 0};
    }

    // A hidden window only has its commands flushed, with no swap. Otherwise the picture is
    // stretched to the window's size in pixels without keeping its proportions: 800 by 600 in a
    // window of 1600 by 900 grows 2 times in width and 1.5 times in height.
    void Present(const RenderTexture& screen) override {
        if (!window_.IsShown()) {
            glFlush();
            return;
        }
        const glm::ivec2 size = window_.PixelSize();
        GlTextures::BindForReading(screen);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, size.x, size.y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        window_.SwapBuffers();
    }

private:
    /// Some or all of a batch's triangles.
    struct Piece {
        const DrawList::Batch& batch;
        const View& view;
        const RenderTexture& target;
        bool withDepth;
        uint32_t firstIndex, indexCount;
    };

    // A batch with one slot uses the plain programs. One with several tries the slotted programs
    // first, to draw everything at once, and falls back to a draw for each run. The vertex array
    // is bound before any of this, because it also supplies the index buffer that glDrawElements
    // reads.
    int DrawBatch(const DrawList& list, const DrawList::Batch& batch, const RenderTexture& target,
                  bool withDepth) {
        const Shader& shader = *batch.paint.material->shader;
        const std::span<const Paint> slots = list.Slots(batch);
        batch.mesh ? GlMeshes::Bind(*batch.mesh) : stream_.Bind();
        const Piece whole{batch,     list.GetView(),   target,
                          withDepth, batch.firstIndex, batch.indexCount};
        if (slots.size() == 1) {
            return DrawPasses(whole, slots, GlPrograms::Of(shader));
        }
        // Slots are mixed only where one pass is drawn, so one by one they keep its order.
        if (const int calls = DrawPasses(whole, slots, GlPrograms::SlottedOf(shader))) {
            // Zero calls mean that there is no slotted form, or that a slot's texture is the
            // target. In the latter case the runs below still draw those slots that don't read it.
            return calls;
        }
        int calls = 0;
        for (const DrawList::Run& run : list.Runs(batch)) {
            const Piece part{batch,     list.GetView(), target,
                             withDepth, run.firstIndex, run.indexCount};
            // The subspan makes the run's own slot the first one, from which the plain programs
            // take their values.
            calls += DrawPasses(part, slots.subspan(run.slot, 1), GlPrograms::Of(shader));
        }
        return calls;
    }

    int DrawPasses(const Piece& draw, std::span<const Paint> slots,
                   const std::vector<GlProgram>& programs) {
        const DrawList::Batch& batch = draw.batch;
        // A negative determinant means that the transform turns triangles inside out, as a scale
        // of (-1, 1, 1) does. That and invertCulling cancel out when both apply, hence the
        // comparison.
        const bool isMirrored =
            Service<Graphics>().invertCulling != (glm::determinant(glm::mat3(batch.toWorld)) < 0);
        int calls = 0;
        for (int pass = 0; pass < std::ssize(programs); ++pass) {
            const bool isWanted = batch.paint.pass == Paint::kEveryPass || batch.paint.pass == pass;
            // Programs and the shader's passes share their indices. Prepare comes first, so a pass
            // that it refuses neither changes the culling and blending state nor counts as a call.
            if (isWanted && Prepare(programs[pass], draw, slots)) {
                ApplyGlState(batch.paint.material->shader->Passes()[pass], batch, draw.withDepth,
                             isMirrored);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                               // GL takes an offset into the bound buffer as a pointer.
                               // NOLINTNEXTLINE(performance-no-int-to-ptr)
                               reinterpret_cast<const void*>(draw.firstIndex * sizeof(uint32_t)));
                ++calls;
            }
        }
        return calls;
    }

    /// False if the pass would read the very texture that it draws into. A slotted uniform takes
    /// a value from each slot, any other one from the first.
    bool Prepare(const GlProgram& program, const Piece& draw, std::span<const Paint> slots) {
        program.Use();
        // Counts on across all uniforms, so that no two textures share a unit. If the first
        // sampler takes three slots, it gets units 0 to 2 and the next starts at 3.
        int unit = 0;
        for (const GlProgram::Uniform& uniform : program.Uniforms()) {
            // The compiler may leave out elements that are never read.
            const size_t count =
                uniform.isSlotted ? std::min(slots.size(), static_cast<size_t>(uniform.size)) : 1;
            if (uniform.source == GlProgram::Source::Texture) {
                std::array<GLint, kDrawSlots> units{};
                for (size_t slot = 0; slot < count; ++slot) {
                    const Texture& texture = TextureOf(slots[slot], uniform.name);
                    // Reading a texture while drawing into it is undefined in GL. Uniforms set up
                    // to this point stay set, which does no harm as the caller skips the draw.
                    if (&texture == &draw.target) {
                        return false;
                    }
                    glActiveTexture(GL_TEXTURE0 + unit);
                    GlTextures::Bind(texture);
                    units[slot] = unit++;
                }
                // Slots beyond the draw's are never read, but must name a unit.
                std::fill(units.begin() + count, units.begin() + uniform.size, units[0]);
                glUniform1iv(uniform.location, uniform.size, units.data());
            } else if (uniform.source == GlProgram::Source::ObjectToWorld) {
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &draw.batch.toWorld[0].x);
            } else if (uniform.source == GlProgram::Source::WorldToClip) {
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &draw.view.worldToClip[0].x);
            } else {
                std::array<Vector4, kDrawSlots> values;
                for (size_t slot = 0; slot < count; ++slot) {
                    values[slot] = NumbersOf(uniform, slots[slot], draw);
                }
                // Only the first count values have been written; the rest of the array is
                // uninitialised and must not be passed on.
                SetNumbers(uniform, std::span(values).first(count));
            }
        }
        return true;
    }

    // The paint's own texture replaces the main texture alone. A name without a value, or whose
    // value has no texture, gives the white pixel, which leaves a colour multiplied by it
    // unchanged. Texel sizes are taken through here too, so they match the texture that is bound.
    const Texture& TextureOf(const Paint& paint, std::string_view name) const {
        if (paint.texture && name == kMainTexture) {
            return *paint.texture;
        }
        const ShaderValues::Value* value = FindValue(*paint.material, name);
        return value && value->texture ? *value->texture : white_;
    }

    Vector4 NumbersOf(const GlProgram::Uniform& uniform, const Paint& paint,
                      const Piece& draw) const {
        using enum GlProgram::Source;
        switch (uniform.source) {
            case TexelSize: {
                const Vector2 size = TextureOf(paint, uniform.name).Size();
                // A texture of 256 by 128 gives (1/256, 1/128, 256, 128). ScreenSize below has the
                // opposite order, with the size first.
                return {1.0f / size, size};
            }
            case ScreenSize:
                return {draw.view.pixelSize, 1.0f / draw.view.pixelSize};
            case LightDirection: {
                const Light* light = Light::BrightestOn(draw.batch.layer);
                // The forward direction is negated to point towards the light. Without a light on
                // the batch's layer it is kUp, paired with kClear as the colour below.
                return {light ? -light->Owner().Forward() : kUp, 0};
            }
            case LightColor: {
                const Light* light = Light::BrightestOn(draw.batch.layer);
                const Color color = light ? light->color * light->intensity : kClear;
                return {color.r, color.g, color.b, 1};
            }
            default: {
                const ShaderValues::Value* value = FindValue(*paint.material, uniform.name);
                // Without a value, tiling gets scale 1 and offset 0, which leaves texture
                // coordinates as they are. Zeros there would collapse them to one point.
                return value                      ? value->numbers
                       : uniform.source == Tiling ? Vector4(1, 1, 0, 0)
                                                  : Vector4(0);
            }
        }
    }

    Window& window_;
    // Must stay above the members that make GL names. Members are built in order, so those names
    // get the new context number, and destroyed in reverse, so they are deleted while the number
    // still matches.
    ContextSpan span_;
    GlTriangles stream_{true};
    Texture white_{1, 1};
};

}  // namespace

std::unique_ptr<Gpu> NewGlGpu(Window& window) {
    return std::make_unique<GlGpu>(window);
}

}  // namespace tactics
