#pragma once

#include "platform/ui/events/pointer.h"
#include "platform/ui/ui_component.h"

namespace tactics {

/// What lies below it answers the pointer only within its rectangle.
class MaskBase : public UiComponent, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screen, const Handle<Camera>& camera) override {
        return Rectangle().ContainsScreenPoint(screen, camera);
    }

protected:
    MaskBase() = default;
};

/// Shows what lies below its object only where the object's own graphic is not clear.
class Mask : public MaskBase {
public:
    bool showMaskGraphic = true;

    void OnRefresh() override {
        if (Update(wasShown_, showMaskGraphic)) {
            Owner().MarkTreeChanged();
        }
    }

private:
    bool wasShown_ = true;
};

/// Cuts what lies below its object to its upright rectangle. Needs no graphic, and costs less.
class RectMask : public MaskBase {};

}  // namespace tactics
