#include "platform/render/gl/gl_gpu.h"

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
    ContextSpan() { ++glContextNumber; }
    ~ContextSpan() { ++glContextNumber; }
};

const ShaderValues::Value* FindValue(const Material& material, std::string_view name) {
    const ShaderValues::Value* value = material.Find(name);
    value = value ? value : Service<Graphics>().globals.Find(name);
    return value ? value : material.shader->Defaults().Find(name);
}

void SetNumbers(const GlProgram::Uniform& uniform, Vector4 value) {
    switch (uniform.type) {
        case GL_FLOAT:
            return glUniform1f(uniform.location, value.x);
        case GL_FLOAT_VEC2:
            return glUniform2f(uniform.location, value.x, value.y);
        case GL_FLOAT_VEC3:
            return glUniform3f(uniform.location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4:
            return glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
        default:
            return;
    }
}

class GlGpu final : public Gpu {
public:
    explicit GlGpu(Window& window) : window_(window) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glDisable(GL_DITHER);
        white_.SetPixel(0, 0, kWhite);
    }

    void Clear(const RenderTexture& target, std::optional<Color> color) override {
        GlTextures::BindTarget(target, true);
        if (color) {
            glClearColor(color->r, color->g, color->b, color->a);
        }
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    }

    int Draw(const DrawList& list, const RenderTexture& target, bool withDepth) override {
        GlTextures::BindTarget(target, withDepth);
        stream_.Fill(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
        int calls = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            calls += DrawBatch(batch, list.GetView(), target, withDepth);
        }
        ResetGlState();
        return calls;
    }

    void CopyDepth(const RenderTexture& from, const RenderTexture& to) override {
        GlTextures::CopyDepth(from, to);
    }

    void ReadPixels(const RenderTexture& source, std::span<uint8_t> pixels) override {
        GlTextures::BindForReading(source);
        glReadPixels(0, 0, source.Width(), source.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }

    bool Supports(const Shader& shader) override { return !GlPrograms::Of(shader).empty(); }

    GpuFacts Facts() const override {
        const auto text = [](GLenum name) {
            const auto* said = reinterpret_cast<const char*>(glGetString(name));
            return std::string(said ? said : "");
        };
        // OpenGL ES has no query for the memory.
        return {text(GL_RENDERER), "OpenGLES3", text(GL_VERSION), 0};
    }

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
    int DrawBatch(const DrawList::Batch& batch, const View& view, const RenderTexture& target,
                  bool withDepth) {
        const Shader& shader = *batch.paint.material->shader;
        const std::vector<GlProgram>& programs = GlPrograms::Of(shader);
        const bool isMirrored =
            Service<Graphics>().invertCulling != (glm::determinant(glm::mat3(batch.toWorld)) < 0);
        batch.mesh ? GlMeshes::Bind(*batch.mesh) : stream_.Bind();
        int calls = 0;
        for (int pass = 0; pass < std::ssize(programs); ++pass) {
            const bool isWanted = batch.paint.pass == Paint::kEveryPass || batch.paint.pass == pass;
            if (isWanted && Prepare(programs[pass], batch, view, target)) {
                ApplyGlState(shader.Passes()[pass], batch, withDepth, isMirrored);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount),
                               GL_UNSIGNED_INT,
                               // GL takes an offset into the bound buffer as a pointer.
                               // NOLINTNEXTLINE(performance-no-int-to-ptr)
                               reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
                ++calls;
            }
        }
        return calls;
    }

    /// False if the pass would read the very texture that it draws into.
    bool Prepare(const GlProgram& program, const DrawList::Batch& batch, const View& view,
                 const Texture& target) {
        program.Use();
        int unit = 0;
        for (const GlProgram::Uniform& uniform : program.Uniforms()) {
            if (uniform.source == GlProgram::Source::Texture) {
                const Texture& texture = TextureOf(batch.paint, uniform.name);
                if (&texture == &target) {
                    return false;
                }
                glActiveTexture(GL_TEXTURE0 + unit);
                GlTextures::Bind(texture);
                glUniform1i(uniform.location, unit++);
            } else if (uniform.source == GlProgram::Source::ObjectToWorld) {
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &batch.toWorld[0].x);
            } else if (uniform.source == GlProgram::Source::WorldToClip) {
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &view.worldToClip[0].x);
            } else {
                SetNumbers(uniform, NumbersOf(uniform, batch, view));
            }
        }
        return true;
    }

    const Texture& TextureOf(const Paint& paint, std::string_view name) const {
        if (paint.texture && name == kMainTexture) {
            return *paint.texture;
        }
        const ShaderValues::Value* value = FindValue(*paint.material, name);
        return value && value->texture ? *value->texture : white_;
    }

    Vector4 NumbersOf(const GlProgram::Uniform& uniform, const DrawList::Batch& batch,
                      const View& view) const {
        using enum GlProgram::Source;
        switch (uniform.source) {
            case TexelSize: {
                const Vector2 size = TextureOf(batch.paint, uniform.name).Size();
                return {1.0f / size, size};
            }
            case ScreenSize:
                return {view.pixelSize, 1.0f / view.pixelSize};
            case LightDirection: {
                const Light* light = Light::BrightestOn(batch.layer);
                return {light ? -light->Owner().Forward() : kUp, 0};
            }
            case LightColor: {
                const Light* light = Light::BrightestOn(batch.layer);
                const Color color = light ? light->color * light->intensity : kClear;
                return {color.r, color.g, color.b, 1};
            }
            default: {
                const ShaderValues::Value* value = FindValue(*batch.paint.material, uniform.name);
                return value                      ? value->numbers
                       : uniform.source == Tiling ? Vector4(1, 1, 0, 0)
                                                  : Vector4(0);
            }
        }
    }

    Window& window_;
    ContextSpan span_;
    GlTriangles stream_;
    Texture white_{1, 1};
};

}  // namespace

std::unique_ptr<Gpu> NewGlGpu(Window& window) {
    return std::make_unique<GlGpu>(window);
}

}  // namespace tactics
