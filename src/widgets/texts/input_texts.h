#pragma once

#include "platform/core/list.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/events/pointer.h"

namespace tactics {

class InputField;
class Text;

/// Shows an input field's placeholder only while the field is not being edited and is empty.
class HidePlaceholder : public Component {
public:
    Handle<InputField> input;
    Handle<Text> Placeholder;
    /// The field's display of its text.
    Handle<Text> text;

    void OnStep() override;
};

/// Adds star icons under the sibling "StarImgPanel" for each number typed into the field on its
/// object: n stars for n ≥ 1, |n| of the other kind for n ≤ 0. Numbers beyond ±100 are ignored.
class UITextOnValueChanged : public Component {
public:
    static constexpr int kMostStars = 100;

    Handle<InputField> CurText;
    Handle<SceneObject> Root;
    /// The sibling "Star", kept hidden.
    Handle<SceneObject> Star;
    int StarSum = 0;

    void OnStart() override;

private:
    void AddStars();
};

/// Gives the canvas on its object the main camera at start.
class SetRendererCameraMain : public Component {
public:
    void OnStart() override;
};

/// At start, takes the blanks out of the names of its object and all below. It would also drop
/// their mesh colliders, so that rays pass through models; the engine's only shape is the box,
/// and a template's mesh collider is skipped with a warning when it loads, so none is left.
class Addkognge : public Component {
public:
    void OnStart() override;
};

/// Takes pointer presses and does nothing with them.
class PlaySound : public Component, public PointerDownHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override {}
};

/// One step of a scripted animation.
struct Item_Ani : Record {
    enum class Enum_AniType { Idle, Move_Forward, Move_Back, Atk_Bef, Atk, Atk_Aft, Hit };

    float ItemTime = 0;
    Enum_AniType AniType = Enum_AniType::Idle;
    std::string AniName;
    std::string NextAniName;
    float AniTime = 0;
    bool IsLoop = false;
    bool IsLoop_Next = false;
};

}  // namespace tactics
