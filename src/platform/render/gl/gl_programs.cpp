#include "platform/render/gl/gl_programs.h"

#include <array>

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

struct ShaderCopy : GlCopy {
    explicit ShaderCopy(const Shader& shader) {
        try {
            for (const ShaderPass& pass : shader.Passes()) {
                programs.emplace_back(pass);
            }
        } catch (const Error& error) {
            LogError("the shader \"{}\", pass {}: {}", shader.FullName(), programs.size(),
                     Trim(error.what()));
            programs.clear();
        }
    }

    std::vector<GlProgram> programs;
};

}  // namespace

GlProgram::GlProgram(const ShaderPass& pass) {
    Compile(GL_VERTEX_SHADER, pass.vertexSource);
    Compile(GL_FRAGMENT_SHADER, pass.fragmentSource);
    glLinkProgram(name_);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        TextBuffer complaint{};
        glGetProgramInfoLog(name_, complaint.size(), nullptr, complaint.data());
        throw Error("{}", complaint.data());
    }
    ListUniforms();
}

void GlProgram::Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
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

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        TextBuffer text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, text.size(), nullptr, &length, &type, text.data());
        std::string_view name = text.data();
        const Source source = SourceOf(name, type);
        name.remove_suffix(source == Source::TexelSize ? kTexelSizeSuffix.size() : 0);
        uniforms_.push_back(
            {std::string(name), source, glGetUniformLocation(name_, text.data()), type});
    }
}

const std::vector<GlProgram>& GlPrograms::Of(const Shader& shader) {
    return CopyIn<ShaderCopy>(shader.gpu_, shader).programs;
}

}  // namespace tactics
