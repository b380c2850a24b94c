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
        /// An array of one element a slot, in the slotted form of a pass.
        bool isSlotted = false;
        int size = 1;  // elements
    };

    /// What the compiler refuses is an Error with its words.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource, bool isSlotted);

    void Use() const { glUseProgram(name_); }
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }

private:
    static void Create(GLsizei /*count*/, GLuint* name) { *name = glCreateProgram(); }
    static void Delete(GLsizei /*count*/, const GLuint* name) { glDeleteProgram(*name); }

    void Compile(GLenum stage, const std::string& source);
    void ListUniforms(bool isSlotted);

    GlName<Create, Delete> name_;
    std::vector<Uniform> uniforms_;
};

/// Keeps the device's copies of shaders.
class GlPrograms {
public:
    /// One a pass; none, with an error in the log the first time, if any does not compile.
    static const std::vector<GlProgram>& Of(const Shader& shader);
    /// The slotted forms, compiled on first use; none if the shader has none, or if the device
    /// refuses one (which is logged once), and then the shader's slots are drawn one by one.
    static const std::vector<GlProgram>& SlottedOf(const Shader& shader);
};

}  // namespace tactics
