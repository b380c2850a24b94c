#pragma once

#include "platform/render/draw_list.h"

namespace tactics {

/// Sets blending, depth, culling, stencil and scissor for one pass of a batch.
void ApplyGlState(const ShaderPass& pass, const DrawList::Batch& batch, bool withDepth,
                  bool isMirrored);

/// Lifts every limit on writing, as clearing and copying need.
void ResetGlState();

}  // namespace tactics
