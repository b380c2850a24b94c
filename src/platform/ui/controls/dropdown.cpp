/*
 * Opens a list of options above the rest of the interface and keeps the chosen index, the caption
 * and the listeners in step. Show copies the template under the template's own parent, makes one
 * entry for each option and lays a clear blocker one order below the list. A click on an entry
 * goes through Choose, which sets the value and then hides; a click on the blocker only hides. The
 * handles shownList_ and blocker_ carry the open state from Show to Hide.
 */
#include "platform/ui/controls/dropdown.h"

#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/raycast.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

// Above whatever the forms use, so that an open list covers them.
constexpr int kListOrder = 30000;

/// The names from `ancestor` down to `object`, as SceneObject::Find takes them; none if `object`
/// is not below it.
std::optional<std::string> PathBelow(const SceneObject& ancestor, const SceneObject& object) {
    // Names are put in front while climbing from the object, so an item inside a content gives
    // "Content/Item". The ancestor's own name stays out, which lets a copy be renamed and the path
    // still fit. The ancestor itself gives an empty path, which is not the same as none.
    std::string path;
    for (const SceneObject* step = &object; step != &ancestor; step = step->Parent().Get()) {
        if (!step->Parent()) {
            return std::nullopt;
        }
        path = path.empty() ? step->Name() : std::string(step->Name()).append("/").append(path);
    }
    return path;
}

/// The counterpart in `copy` of `original`'s component below `source`; empty if there is none.
template <class T>
Handle<T> Counterpart(const Handle<T>& original, const SceneObject& source, SceneObject& copy) {
    if (!original) {
        return nullptr;
    }
    const std::optional<std::string> path = PathBelow(source, original->Owner());
    const Handle<SceneObject> found = !path           ? nullptr
                                      : path->empty() ? Handle<SceneObject>(copy)
                                                      : copy.Find(*path);
    return found ? found->GetComponent<T>() : nullptr;
}

/// Draws above the canvas it is in, and takes the pointer there.
void DrawOnTop(SceneObject& object, int order) {
    const Handle<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverridesSorting(true);
    canvas->sortingOrder = order;
    object.GetOrAddComponent<GraphicRaycaster>();
}

}  // namespace

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The blocker hangs below the root canvas, not below the dropdown, so it has to be removed
    // explicitly here.
    Hide();
}

// Both m_Value and options are public, so the stored index may lie outside the list: 7 among three
// options reads as 2. An empty list is answered first, because std::clamp must not get an upper
// bound of -1 below its lower bound of 0.
int Dropdown::Value() const {
    return options.IsNoneOrEmpty() ? 0 : std::clamp(m_Value, 0, options.Count() - 1);
}

void Dropdown::Set(int value, bool notify) {
    const int before = Value();
    m_Value = value;
    // Stores the index as clamped. With three options and the last one chosen, setting 9 leaves 2
    // and raises nothing. The caption is refreshed before the signal, so listeners find it up to
    // date.
    m_Value = Value();
    RefreshShownValue();
    if (notify && m_Value != before) {
        Raise(onValueChanged, m_Value);
    }
}

void Dropdown::AddOptions(const List<std::string>& texts) {
    for (const std::string& text : texts.OrEmpty()) {
        const Ref<OptionData> option = New<OptionData>();
        option->text = text;
        options.Add(option);
    }
    RefreshShownValue();
}

// The index falls back to 0 without telling the listeners.
void Dropdown::ClearOptions() {
    options.Clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const Ref<OptionData> shown = options.IsNoneOrEmpty() ? nullptr : options[Value()];
    if (captionText) {
        captionText->text = shown ? shown->text : "";
    }
    if (captionImage) {
        captionImage->sprite = shown ? shown->image : nullptr;
        captionImage->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        Show();
    }
}

void Dropdown::OnSubmit() {
    if (IsInteractable()) {
        Show();
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || !templateRect || options.IsNoneOrEmpty()) {
        return;
    }
    SceneObject& source = templateRect->Owner();
    const Handle<Toggle> item = source.GetComponentInChildren<Toggle>(Search::IncludeInactive);
    if (!item) {
        throw Error("the dropdown's template has no item with a toggle");
    }
    // Clicking beside the open list closes it.
    const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas) {
        return;
    }
    blocker_ = SceneObject::Create("Blocker", canvas->RootCanvas().Owner());
    blocker_->SetLayer(Owner().Layer());
    blocker_->AddComponent<RectTransform>()->SetAnchor(Anchor::Fill);
    DrawOnTop(*blocker_, kListOrder - 1);
    blocker_->AddComponent<Image>()->color = kClear;
    blocker_->AddComponent<Button>()->onClick->AddListener(WhileAlive(this, &Dropdown::Hide));

    shownList_ = Instantiate(source, source.Parent());
    shownList_->SetName("Dropdown List");
    shownList_->SetActive(true);
    DrawOnTop(*shownList_, kListOrder);
    // Entries are copied from the item inside the copied list, so the template itself stays
    // unchanged.
    const Handle<Toggle> firstItem = Counterpart(item, source, *shownList_);
    SceneObject& itemObject = firstItem->Owner();
    const Handle<SceneObject> itemParent = itemObject.Parent();
    const Handle<RectTransform> itemRect = itemObject.GetComponent<RectTransform>();
    const float itemHeight = itemRect ? itemRect->Size().y : 0;
    for (int index = 0; index < options.Count(); ++index) {
        const Handle<SceneObject> entry = Instantiate(itemObject, itemParent);
        entry->SetName(fmt::format("Item {}: {}", index, options[index]->text));
        entry->SetActive(true);
        if (itemRect) {
            const Handle<RectTransform> placed = entry->GetComponent<RectTransform>();
            // With items 20 high, the entry at index 2 sits 40 below the item's own position.
            placed->SetAnchoredPosition(itemRect->AnchoredPosition() -
                                        Vector2(0, itemHeight * static_cast<float>(index)));
        }
        // The handle itemText points into the template, so its path below the template's item is
        // followed again from the entry.
        if (const Handle<Text> label = Counterpart(itemText, item->Owner(), *entry)) {
            label->text = options[index]->text;
        }
        if (const Handle<Image> picture = Counterpart(itemImage, item->Owner(), *entry)) {
            picture->sprite = options[index]->image;
            picture->SetEnabled(static_cast<bool>(options[index]->image));
        }
        const Handle<Toggle> toggle = entry->GetComponent<Toggle>();
        toggle->SetGroup(nullptr);
        // Set before the listener is added, so filling the list chooses nothing. The listener
        // ignores the toggle's new state, so a click on the option already chosen closes the list
        // too.
        toggle->SetIsOnWithoutNotify(index == Value());
        toggle->onValueChanged->AddListener([self = Handle<Dropdown>(this), index](bool /*on*/) {
            if (self) {
                self->Choose(index);
            }
        });
    }
    // The item was the pattern for the entries and is hidden only once they are all made.
    itemObject.SetActive(false);
    if (const Handle<RectTransform> content =
            itemParent ? itemParent->GetComponent<RectTransform>() : nullptr) {
        content->SetSizeAlong(kVertical, itemHeight * static_cast<float>(options.Count()));
    }
}

void Dropdown::Choose(int index) {
    // Listeners run here, while the list is still open.
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    for (Handle<SceneObject>* shown : {&shownList_, &blocker_}) {
        // The handle is emptied first, so a nested call to Hide finds nothing to destroy a second
        // time.
        if (const Handle<SceneObject> object = std::exchange(*shown, nullptr)) {
            object->SetActive(false);
            object->Destroy();
        }
    }
}

}  // namespace tactics
