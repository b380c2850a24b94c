#pragma once

#include <string>
#include <vector>

#include "platform/render/gl/gl_name.h"
#include "platform/render/shader.h"

namespace tactics {

/// One compiled pass.
class GlProgram {
public:
    /// Where a uniform's value comes from.
    enum class Source {
        Property,
        Texture,
        Tiling,     // "<texture>_ST"
        TexelSize,  // "<texture>_TexelSize"
        ObjectToWorld,
        WorldToClip,
        ScreenSize,
        LightDirection,
        LightColor,
    };

    struct Uniform {
        std::string name;  // for a texel size, that of its texture
        Source source;
        GLint location;
        GLenum type;
    };

    /// What the compiler refuses is an Error with its words.
    explicit GlProgram(const ShaderPass& pass);

    void Use() const { glUseProgram(name_); }
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }

private:
    static void Create(GLsizei /*count*/, GLuint* name) { *name = glCreateProgram(); }
    static void Delete(GLsizei /*count*/, const GLuint* name) { glDeleteProgram(*name); }

    void Compile(GLenum stage, const std::string& source);
    void ListUniforms();

    GlName<Create, Delete> name_;
    std::vector<Uniform> uniforms_;
};

/// Keeps the device's copies of shaders.
class GlPrograms {
public:
    /// One a pass; none, with an error in the log the first time, if any does not compile.
    static const std::vector<GlProgram>& Of(const Shader& shader);
};

}  // namespace tactics
