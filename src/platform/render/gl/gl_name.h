#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "platform/render/gpu_copy.h"

namespace tactics {

/// Changes whenever a context begins or ends. Assets may outlive the context that drew them, and
/// their names must not be deleted from, or used in, a later one.
inline int glContextNumber = 0;

/// Owns one name of the GL context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &name_); }
    GlName(GlName&& other) noexcept
        : name_(std::exchange(other.name_, 0)), context_(other.context_) {}
    ~GlName() {
        if (name_ != 0 && context_ == glContextNumber) {
            Delete(1, &name_);
        }
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
    int context_ = glContextNumber;
};

using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlFramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlBufferName = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

struct GlCopy : GpuCopy {
    const int context = glContextNumber;
};

/// The slot's T, which is made from `arguments` if this context has none yet.
template <class T, class... Args>
T& CopyIn(GpuSlot& slot, const Args&... arguments) {
    if (!slot || static_cast<const GlCopy&>(*slot).context != glContextNumber) {
        slot = std::make_unique<T>(arguments...);
    }
    return static_cast<T&>(*slot);
}

}  // namespace tactics
