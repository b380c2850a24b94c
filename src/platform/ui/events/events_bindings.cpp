/*
 * Registers the UI's signals, pointer data, raycasts and event system under the names by which the
 * registry knows them. The signals build up in steps: an argument is held as raw JSON, a template
 * call holds an argument, and the signal base holds a list of calls. Signals with different values
 * follow, then the pointer and hit records, and last the two components.
 */
#include "platform/reflect/registry.h"
#include "platform/ui/bindings.h"
#include "platform/ui/events/describe_signal.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/raycast.h"

namespace tactics {
namespace {

// Takes any JSON as it stands and so cannot fail here; whether the value suits the method shows
// only when TemplateCall::Run makes the call. A null counts there as no argument.
bool ReadArgument(const Json& json, CallArgument& argument) {
    argument.value = json;
    return true;
}

}  // namespace

void DescribeUiEvents(Registry& registry) {
    registry.Value<CallArgument>("CallArgument").JsonForm<&ReadArgument>();
    registry.Record<TemplateCall>("TemplateCall")
        .Field("target", &TemplateCall::target)
        .Field("method", &TemplateCall::method)
        .Field("argument", &TemplateCall::argument);
    registry.Class<SignalBase, Record>("SignalBase").Field("calls", &SignalBase::calls);
    // Each argument list makes a separate C++ type, so each is registered on its own line.
    DescribeSignal<>(registry, "Signal");
    DescribeSignal<bool>(registry, "BoolSignal");
    DescribeSignal<int>(registry, "IntSignal");
    DescribeSignal<float>(registry, "FloatSignal");
    DescribeSignal<std::string>(registry, "TextSignal");
    DescribeSignal<Vector2>(registry, "Vector2Signal");

    registry.Value<PointerEvent>("PointerEvent")
        .Field("pointerId", &PointerEvent::pointerId)
        .Field("button", &PointerEvent::button)
        .Field("position", &PointerEvent::position)
        .Field("delta", &PointerEvent::delta)
        .Field("pressPosition", &PointerEvent::pressPosition)
        .Field("scrollDelta", &PointerEvent::scrollDelta)
        .Field("dragging", &PointerEvent::dragging)
        .Field("hit", &PointerEvent::hit)
        .Field("pressed", &PointerEvent::pressed)
        .Field("dragged", &PointerEvent::dragged)
        .Field("camera", &PointerEvent::camera);
    registry.Value<UiHit>("UiHit")
        .Field("sceneObject", &UiHit::sceneObject)
        .Field("camera", &UiHit::camera);
    registry.Component<GraphicRaycaster>("GraphicRaycaster")
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    // Writing "selected" goes through SetSelected, while "isPointerOverUi" and "current" can only
    // be read. RaycastAll keeps the order of RaycastUi, the topmost hit first.
    registry.Component<EventSystem>("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("firstSelected", &EventSystem::firstSelected)
        .Property("selected", &EventSystem::Selected, &EventSystem::SetSelected)
        .Property("isPointerOverUi", &EventSystem::IsPointerOverUi)
        .StaticProperty("current", &EventSystem::Current)
        .StaticMethod("RaycastAll", [](Vector2 screen) { return List<UiHit>(RaycastUi(screen)); });
}

}  // namespace tactics
