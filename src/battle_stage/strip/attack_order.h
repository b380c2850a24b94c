#pragma once

#include "platform/scene/component.h"
#include "platform/ui/graphics/image.h"

namespace tactics {

/// A unit's attack-order badge.
class CUIAtkOrder : public Component {
public:
    Handle<Image> BgImg;  // its background, which the stage dims and restores
};

}  // namespace tactics
