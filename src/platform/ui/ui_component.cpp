/*
 * Keeps a component in the UI system's refresh list while enabled, and marks its layout dirty on
 * both changes.
 */
#include "platform/ui/ui_component.h"

#include "platform/ui/layout/layout.h"
#include "platform/ui/ui_system.h"

namespace tactics {

void UiComponent::OnEnable() {
    Service<UiSystem>().components_.Add(*this, place_);
    Owner().MarkTreeChanged();
    MarkLayoutDirty(Owner());
    // Called to fill the handle that KnownRectangle reads.
    Rectangle();
}

void UiComponent::OnDisable() {
    Service<UiSystem>().components_.Remove(place_);
    Owner().MarkTreeChanged();
    MarkLayoutDirty(Owner());
}

}  // namespace tactics
