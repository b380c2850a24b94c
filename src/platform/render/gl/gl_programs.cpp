/*
 * Builds a shader's GL programs, one for each pass, and works out where each uniform gets its
 * value. GlPrograms::Of and SlottedOf find or make the ShaderCopy in the shader's slot; it builds
 * the plain programs at once and the slotted ones when first asked. A program that fails to
 * compile or link throws, and the ShaderCopy logs this and leaves the whole list empty. Drawing
 * code thus sees either all passes or none.
 */
#include "platform/render/gl/gl_programs.h"

#include <array>
#include <optional>

#include "platform/core/log.h"

namespace tactics {
namespace {

using Source = GlProgram::Source;
using TextBuffer = std::array<char, 1024>;

constexpr std::string_view kTexelSizeSuffix = "_TexelSize";
constexpr std::pair<std::string_view, Source> kEngineUniforms[] = {
    {"_ObjectToWorld", Source::ObjectToWorld}, {"_WorldToClip", Source::WorldToClip},
    {"_ScreenSize", Source::ScreenSize},       {"_LightDirection", Source::LightDirection},
    {"_LightColor", Source::LightColor},
};

// The order of the checks matters: engine names come before anything else, and samplers before the
// suffixes. A vector _MainTex_TexelSize gives TexelSize, _MainTex_ST gives Tiling, and whatever is
// left is a Property.
Source SourceOf(std::string_view name, GLenum type) {
    for (const auto& [known, source] : kEngineUniforms) {
        if (name == known) {
            return source;
        }
    }
    if (type == GL_SAMPLER_2D) {
        return Source::Texture;
    }
    if (name.ends_with(kTexelSizeSuffix)) {
        return Source::TexelSize;
    }
    return name.ends_with("_ST") ? Source::Tiling : Source::Property;
}

// GL reports an array by its first element. An array declared as _Color_ appears as _Color_[0],
// and without this suffix it has the name of the plain uniform, _Color.
constexpr std::string_view kSlotArraySuffix = "_[0]";

struct ShaderCopy : GlCopy {
    explicit ShaderCopy(const Shader& shader) : shader(shader) {
        try {
            for (const ShaderPass& pass : shader.Passes()) {
                programs.emplace_back(pass.vertexSource, pass.fragmentSource, false);
            }
        } catch (const Error& error) {
            // The failed program was never added, so the size of the list is the index of its
            // pass.
            LogError("the shader \"{}\", pass {}: {}", shader.FullName(), programs.size(),
                     Trim(error.what()));
            // Passes that did build are dropped too. The empty list stays in the copy, so the
            // shader is not compiled and logged again on each draw.
            programs.clear();
        }
    }

    const std::vector<GlProgram>& Slotted() {
        if (slotted) {
            return *slotted;
        }
        // Set before anything can fail, so that an empty result is remembered as well and later
        // calls return early.
        slotted.emplace();
        if (!shader.HasSlots() || programs.empty()) {
            return *slotted;
        }
        try {
            for (const ShaderPass& pass : shader.Passes()) {
                slotted->emplace_back(pass.slottedVertexSource, pass.slottedFragmentSource, true);
            }
        } catch (const Error& error) {
            LogWarning(
                "the shader \"{}\" draws its slots one by one, since pass {} has no "
                "slotted form here: {}",
                shader.FullName(), slotted->size(), Trim(error.what()));
            slotted->clear();
        }
        return *slotted;
    }

    const Shader& shader;
    std::vector<GlProgram> programs;
    std::optional<std::vector<GlProgram>> slotted;  // made on first use
};

}  // namespace

// Throws with GL's message if a stage or the link fails. Uniforms are listed last because their
// locations exist only after linking.
GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource,
                     bool isSlotted) {
    Compile(GL_VERTEX_SHADER, vertexSource);
    Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        TextBuffer complaint{};
        // GL cuts the message to fit the buffer and ends it with a zero, so it can be used as a C
        // string.
        glGetProgramInfoLog(name_, complaint.size(), nullptr, complaint.data());
        throw Error("{}", complaint.data());
    }
    ListUniforms(isSlotted);
}

void GlProgram::Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attaching must come before the delete below, which would otherwise free the shader at once
    // and leave no valid name for the status query.
    glAttachShader(name_, shader);
    glDeleteShader(shader);  // it lasts while it is attached
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        TextBuffer complaint{};
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        throw Error("{}", complaint.data());
    }
}

// Lists only active uniforms; those that the linker found unused don't appear and cost nothing at
// draw time.
void GlProgram::ListUniforms(bool isSlotted) {
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        TextBuffer text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, text.size(), nullptr, &size, &type, text.data());
        std::string_view name = text.data();
        const bool isArrayOfSlots = isSlotted && name.ends_with(kSlotArraySuffix);
        // Comes before SourceOf, which looks at the end of the name. In a slotted program
        // _MainTex_TexelSize_[0] first becomes _MainTex_TexelSize, then, as a TexelSize, _MainTex,
        // the name of the texture to measure.
        name.remove_suffix(isArrayOfSlots ? kSlotArraySuffix.size() : 0);
        const Source source = SourceOf(name, type);
        name.remove_suffix(source == Source::TexelSize ? kTexelSizeSuffix.size() : 0);
        // The location is asked for with GL's full name: shortening the view has left text
        // unchanged. Arrays that aren't slotted count as size 1, so only their first element is
        // set.
        uniforms_.push_back({std::string(name), source, glGetUniformLocation(name_, text.data()),
                             type, isArrayOfSlots, isArrayOfSlots ? size : 1});
    }
}

const std::vector<GlProgram>& GlPrograms::Of(const Shader& shader) {
    return CopyIn<ShaderCopy>(shader.gpu_, shader).programs;
}

// The reference points into the shader's copy and ends with it, for instance when a new context
// makes CopyIn replace the copy.
const std::vector<GlProgram>& GlPrograms::SlottedOf(const Shader& shader) {
    return CopyIn<ShaderCopy>(shader.gpu_, shader).Slotted();
}

}  // namespace tactics
