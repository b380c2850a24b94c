#include "platform/reflect/registry.h"
#include "platform/ui/bindings.h"
#include "platform/ui/controls/selectable.h"

namespace tactics {

void DescribeUiControls(Registry& registry) {
    registry.Enum<Transition>("Transition", {{"None", Transition::None},
                                             {"ColorTint", Transition::ColorTint},
                                             {"SpriteSwap", Transition::SpriteSwap}});
    registry.Component<Selectable, UiComponent>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("fadeDuration", &Selectable::fadeDuration)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select);
    registry.Component<Button, Selectable>("Button").Field("onClick", &Button::onClick);
}

}  // namespace tactics
