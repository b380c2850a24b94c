#pragma once

#include "platform/ui/controls/selectable.h"

namespace tactics {

class Image;
class Text;

/// Which characters an input field takes, and how it shows them.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
/// What Enter does: ends the edit, or in the last, starts a new line.
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

/// A text that the player types into, once a press has given it the keyboard. Positions count
/// characters, not bytes.
class InputField : public Selectable, public PointerClickHandler, public DragHandler {
public:
    /// Shows the text; its rich text is switched off.
    Handle<Text> textComponent;
    /// Shown while the text is empty.
    Handle<Graphic> placeholder;
    /// Stored state; scripts set it through SetText, which tells the listeners.
    std::string m_Text;
    /// Characters; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    /// The text can be selected and copied, not changed.
    bool readOnly = false;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    /// In units of the text.
    float caretWidth = 2;
    Color selectionColor{0.66f, 0.81f, 1, 0.75f};
    /// Blinks a second; 0 keeps the caret on.
    float caretBlinkRate = 0.85f;
    /// At every change, with the new text.
    SignalRef<std::string> onValueChanged = New<Signal<std::string>>();
    /// When the field lets go of the keyboard, or Escape has put the text back.
    SignalRef<std::string> onEndEdit = New<Signal<std::string>>();
    /// Enter, on a field that it does not give a new line.
    SignalRef<std::string> onSubmit = New<Signal<std::string>>();

    void OnDisable() override;
    void OnRefresh() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnKeystroke(const Keystroke& keystroke) override;
    void OnSubmit() override;

    const std::string& GetText() const { return m_Text; }
    /// What the content type does not take is left out; so is what goes past the limit.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    bool IsFocused() const { return isFocused_; }
    void ActivateInputField();
    void DeactivateInputField();
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    /// The selection runs from its anchor to the caret.
    int SelectionAnchor() const { return anchor_; }
    void SelectAll();

private:
    void Set(const std::string& text, bool notify);
    /// Replaces the selection with as much of `typed` as the field takes.
    void Insert(std::string_view typed);
    void DeleteSelection();
    bool HasSelection() const { return anchor_ != caret_; }
    std::string SelectedText() const;
    int CharacterUnder(const PointerEvent& event) const;
    /// What the text component shows.
    std::string Shown() const;
    void ShowCaret();
    Handle<Image> Marker(Handle<Image>& marker, const char* name);

    bool isFocused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    std::string textBefore_;  // as it was when the edit began
    float blinkStart_ = 0;
    int endedInFrame_ = -1;
    Handle<Image> caretImage_;
    Handle<Image> selectionImage_;
};

}  // namespace tactics
