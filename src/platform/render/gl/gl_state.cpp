/*
 * Turns the settings of a shader pass and its batch into OpenGL state. The enumerations index
 * constant tables, and each capability is switched on or off before its details are set, so
 * details are written just for what is on. Masks set here outlive the draw, which is why clearing
 * and copying call for the reset at the end.
 */
#include "platform/render/gl/gl_state.h"

#include <GLES3/gl3.h>

namespace tactics {
namespace {

// Each in the order of its enumeration.
constexpr struct {
    // The rows are picked by the number of the blend mode, so a new mode needs its row at the same
    // place.
    GLenum source, destination, sourceAlpha, destinationAlpha;
} kBlends[] = {
    {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE},
    {GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
};
constexpr GLenum kComparisons[] = {GL_ALWAYS, GL_LEQUAL, GL_EQUAL, GL_NOTEQUAL, GL_GREATER};
constexpr GLenum kStencilWrites[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};

bool Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
    // Handing the flag back lets a caller set the details inside the same if.
    return isOn;
}

}  // namespace

void ApplyGlState(const ShaderPass& pass, const DrawList::Batch& batch, bool withDepth,
                  bool isMirrored) {
    if (Switch(GL_BLEND, pass.blend != Blend::Off)) {
        const auto& blend = kBlends[static_cast<size_t>(pass.blend)];
        glBlendFuncSeparate(blend.source, blend.destination, blend.sourceAlpha,
                            blend.destinationAlpha);
    }
    if (Switch(GL_CULL_FACE, withDepth && pass.cull != Cull::Off)) {
        glFrontFace(isMirrored ? GL_CCW : GL_CW);
        glCullFace(pass.cull == Cull::Back ? GL_BACK : GL_FRONT);
    }
    // OpenGL writes no depth while the depth test is off, so a pass that writes depth but compares
    // with Always still needs the test on.
    if (Switch(GL_DEPTH_TEST,
               withDepth && (pass.writesDepth || pass.depthTest != Comparison::Always))) {
        glDepthFunc(kComparisons[static_cast<size_t>(pass.depthTest)]);
        glDepthMask(pass.writesDepth);
    }
    // A batch's stencil replaces that of the pass as a whole, not field by field.
    const Stencil stencil = batch.stencil.value_or(pass.stencil);
    if (Switch(GL_STENCIL_TEST, withDepth && stencil != Stencil())) {
        glStencilFunc(kComparisons[static_cast<size_t>(stencil.test)], stencil.reference,
                      stencil.readMask);
        glStencilOp(GL_KEEP, GL_KEEP, kStencilWrites[static_cast<size_t>(stencil.write)]);
        glStencilMask(stencil.writeMask);
    }
    if (Switch(GL_SCISSOR_TEST, batch.clip.has_value())) {
        const glm::ivec2 corner = batch.clip->Min(), size = batch.clip->Size();
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    glColorMask(pass.writesColor, pass.writesColor, pass.writesColor, pass.writesColor);
}

void ResetGlState() {
    glDisable(GL_SCISSOR_TEST);
    // The depth mask must be open too, or a clear after a pass that does not write depth would
    // leave the old depth.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);  // clearing heeds it
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace tactics
