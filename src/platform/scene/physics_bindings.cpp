/*
 * Registers the colliders, the hit record and the two casts by name. The values after each
 * function repeat its C++ default arguments, which a function pointer doesn't carry; Linecast has
 * only the mask.
 */
#include "platform/bindings.h"
#include "platform/reflect/registry.h"
#include "platform/scene/physics.h"

namespace tactics {

void DescribePhysics(Registry& registry) {
    registry.Component<Collider>("Collider");
    registry.Component<BoxCollider, Collider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    registry.Value<RaycastHit>("RaycastHit")
        .Field("collider", &RaycastHit::collider)
        .Field("point", &RaycastHit::point)
        .Field("distance", &RaycastHit::distance);
    registry.Statics("")
        .StaticMethod("Raycast", &Raycast, kUnlimitedDistance, kAllLayers)
        .StaticMethod("Linecast", &Linecast, kAllLayers);
}

}  // namespace tactics
