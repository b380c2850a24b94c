#pragma once

#include "platform/core/list.h"
#include "platform/ui/controls/selectable.h"

namespace tactics {

class Image;
class Text;

/// One choice of a dropdown.
struct OptionData : Record {
    std::string text;
    Ref<Sprite> image;
};

/// Shows the chosen option; a click opens the list of all of them, and the next click closes it.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    /// An inactive object that holds a content with one item, a toggle that shows an option.
    Handle<RectTransform> templateRect;
    Handle<Text> captionText;
    Handle<Image> captionImage;
    /// Within the item: where it shows its option.
    Handle<Text> itemText;
    Handle<Image> itemImage;
    List<Ref<OptionData>> options;
    /// Stored state; scripts set it through SetValue, which tells the listeners.
    int m_Value = 0;
    SignalRef<int> onValueChanged = New<Signal<int>>();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    /// Never past the last option, nor below 0.
    int Value() const;
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void AddOptions(const List<std::string>& texts);
    void ClearOptions();
    /// Shows the chosen option's text and image in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(shownList_); }

private:
    void Set(int value, bool notify);
    void Choose(int index);

    Handle<SceneObject> shownList_;
    Handle<SceneObject> blocker_;
};

}  // namespace tactics
