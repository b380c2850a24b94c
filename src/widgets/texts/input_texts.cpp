/*
 * Small components that mostly do their work once, at start. `HidePlaceholder` instead polls its
 * field at each step, and `UITextOnValueChanged` leaves a listener on its field that leads every
 * change to `AddStars`. They find their partners through handles and do without those that are
 * missing.
 */
#include "widgets/texts/input_texts.h"

#include <cstdlib>

#include "frame/tools/tools.h"
#include "platform/assets/package.h"
#include "platform/core/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace tactics {

void HidePlaceholder::OnStep() {
    if (!Placeholder) {
        return;
    }
    // Focus comes first: a field being edited hides the placeholder even while it is empty.
    // Without a `text` handle it stays hidden too.
    if (input && input->IsFocused()) {
        Placeholder->SetEnabled(false);
    } else {
        Placeholder->SetEnabled(text && text->text.empty());
    }
}

void UITextOnValueChanged::OnStart() {
    if (const Handle<SceneObject> parent = Owner().Parent()) {
        Root = parent->Find("StarImgPanel");
        Star = parent->Find("Star");
    }
    if (Star) {
        // Hidden even when no field is found below, as it serves only as the pattern for the
        // copies.
        Star->SetActive(false);
    }
    CurText = Owner().GetComponent<InputField>();
    if (!CurText) {
        return;
    }
    // The field may call this after the component is gone, so the listener holds a handle and
    // tests it instead of using a bare `this`.
    CurText->onValueChanged->AddListener(
        [self = Handle<UITextOnValueChanged>(this)](const std::string& /*typed*/) {
            if (self) {
                self->AddStars();
            }
        });
    // Takes up a number that is in the field already, for which no change would be reported.
    AddStars();
}

void UITextOnValueChanged::AddStars() {
    const std::optional<int> typed = TryParseInt(CurText ? CurText->GetText() : "");
    // A number beyond any form's room is ignored: up to 2^31 copies would stall the game for good.
    if (!typed || *typed > kMostStars || *typed < -kMostStars) {
        return;
    }
    // Kept even when there is no pattern or panel to build stars with.
    StarSum = *typed;
    if (!Star || !Root) {
        return;
    }
    const Ref<Sprite> awakened = StarSum <= 0 ? LoadResource<Sprite>("UI/Star_JueXing") : nullptr;
    // 3 makes three plain copies and -2 two with the other sprite; 0 makes none. The range check
    // above also keeps `abs` away from the lowest int.
    for (int i = 0; i < std::abs(StarSum); ++i) {
        const Handle<SceneObject> star = Instantiate(*Star);
        if (StarSum <= 0) {
            if (const Handle<Image> image = star->GetComponent<Image>()) {
                image->sprite = awakened;
            }
        }
        star->SetParent(Root, true);
        // Scale and depth are set after the parent, since both are relative to it.
        star->SetLocalScale(Vector3(1));
        const Vector3 position = star->LocalPosition();
        star->SetLocalPosition({position.x, position.y, 0});
        // The pattern was switched off at start, so each copy is switched on here.
        star->SetActive(true);
    }
}

void SetRendererCameraMain::OnStart() {
    if (const Handle<Canvas> canvas = Owner().GetComponent<Canvas>()) {
        canvas->worldCamera = Tools::GetMainCamera();
    }
}

void Addkognge::OnStart() {
    // Depth first, children in order.
    std::vector<Handle<SceneObject>> pending{&Owner()};
    while (!pending.empty()) {
        const Handle<SceneObject> object = pending.back();
        pending.pop_back();
        if (!object) {
            continue;
        }
        object->SetName(ReplaceAll(object->Name(), " ", ""));
        const std::vector<Handle<SceneObject>> children = object->Children();
        // Pushed in reverse because the last one in is taken first: for children A and B, B goes
        // in before A and A comes out next.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

}  // namespace tactics
