/*
 * Edits a line or block of text from keystrokes, pointer presses and the clipboard, and draws the
 * caret and selection over a text component. Typed, pasted and script-set text goes through
 * Insert, which filters it character by character. The caret and the anchor are character
 * positions, and the selection is whatever lies between them. ActivateInputField starts an edit
 * and DeactivateInputField ends it, while OnRefresh copies the stored text to the component and
 * then places the markers.
 */
#include "platform/ui/controls/input_field.h"

#include "platform/core/text.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/layout/layout_groups.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

bool IsAsciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Whether `c` may follow `before` in a field of that kind.
bool Takes(ContentType type, LineType lines, std::string_view before, char32_t c) {
    // Line breaks are settled before the content type is looked at, so a multi-line number field
    // takes them as well. A carriage return is refused, which turns a pasted "\r\n" into a single
    // "\n".
    if (c == '\n' || c == '\r') {
        return lines != LineType::SingleLine && c == '\n';
    }
    if (c < ' ') {
        return false;
    }
    switch (type) {
        case ContentType::IntegerNumber:
            // A minus sign is taken only with nothing before it. Since Insert passes the text
            // accepted so far, "1-2.5.0" put into an empty decimal field becomes "12.50".
            return IsAsciiDigit(c) || (c == '-' && before.empty());
        case ContentType::DecimalNumber:
            return IsAsciiDigit(c) || (c == '-' && before.empty()) ||
                   (c == '.' && before.find('.') == std::string_view::npos);
        case ContentType::Alphanumeric:
            return IsAsciiDigit(c) || IsAsciiLetter(c);
        default:
            return true;
    }
}

}  // namespace

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Set(const std::string& text, bool notify) {
    // Emptying the text and resetting both positions leaves no selection for Insert to replace,
    // and lets the limit count the new characters alone. The signal depends on the filtered
    // result: "12a" set on an integer field that holds "12" raises nothing.
    const std::string before = std::exchange(m_Text, "");
    caret_ = anchor_ = 0;
    Insert(text);
    caret_ = anchor_ = std::min(caret_, CharacterCount(m_Text));
    if (notify && m_Text != before) {
        Raise(onValueChanged, m_Text);
    }
}

// Raises no signal itself; Set and OnKeystroke compare the text before and after. The limit counts
// the text behind the caret too: with a limit of 5 and the caret in the middle of "abcd", typing
// "xyz" gives "abxcd". Refused characters are skipped and the rest is still tried.
void InputField::Insert(std::string_view typed) {
    DeleteSelection();
    std::string head(Characters(m_Text, 0, caret_));
    const std::string tail(Characters(m_Text, caret_));
    int count = CharacterCount(m_Text);
    for (size_t offset = 0; offset < typed.size();) {
        const char32_t c = NextCharacter(typed, offset);
        if ((characterLimit <= 0 || count < characterLimit) &&
            Takes(contentType, lineType, head, c)) {
            AppendCharacter(head, c);
            ++count;
            ++caret_;
        }
    }
    m_Text = head + tail;
    anchor_ = caret_;
}

void InputField::DeleteSelection() {
    if (HasSelection()) {
        // The anchor may lie on either side of the caret. In "hello", anchor 4 and caret 1 leave
        // "ho" with both positions at 1.
        const int from = std::min(anchor_, caret_);
        const int to = std::max(anchor_, caret_);
        m_Text = std::string(Characters(m_Text, 0, from)) + std::string(Characters(m_Text, to));
        caret_ = anchor_ = from;
    }
}

std::string InputField::SelectedText() const {
    const int from = std::min(anchor_, caret_);
    return std::string(Characters(m_Text, from, std::abs(anchor_ - caret_)));
}

void InputField::SetCaretPosition(int position) {
    caret_ = anchor_ = std::clamp(position, 0, CharacterCount(m_Text));
    blinkStart_ = Time::Real();
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = CharacterCount(m_Text);
}

void InputField::ActivateInputField() {
    if (isFocused_ || !IsInteractable()) {
        return;
    }
    // Set before Select, because OnSelect leads back here and such a call must return at once.
    // Otherwise textBefore_ and the caret would be set up twice.
    isFocused_ = true;
    textBefore_ = m_Text;
    SetCaretPosition(CharacterCount(m_Text));
    Service<Input>().SetTextEntry(true);
    if (EventSystem::Current() && EventSystem::Current()->Selected() != &Owner()) {
        Select();
    }
}

void InputField::DeactivateInputField() {
    // Enter, Escape, deselecting and disabling can all end the same edit; the first call clears
    // the flag, so onEndEdit is raised once.
    if (!std::exchange(isFocused_, false)) {
        return;
    }
    // OnSubmit compares this with the current frame, so the Enter that ended an edit does not
    // start a new one in that frame.
    endedInFrame_ = Time::Frame();
    anchor_ = caret_;
    Service<Input>().SetTextEntry(false);
    for (Handle<Image>* marker : {&caretImage_, &selectionImage_}) {
        if (const Handle<Image> image = std::exchange(*marker, nullptr)) {
            image->Owner().Destroy();
        }
    }
    Raise(onEndEdit, m_Text);
}

int InputField::CharacterUnder(const PointerEvent& event) const {
    const std::optional<Vector2> local =
        textComponent ? textComponent->Rectangle().ScreenToLocal(event.position, event.camera)
                      : std::nullopt;
    return local ? textComponent->CharacterAt(*local) : caret_;
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (Accepts(event)) {
        ActivateInputField();
        // Activation puts the caret at the end of the text, so the pressed position has to be set
        // after it.
        SetCaretPosition(CharacterUnder(event));
    }
}

void InputField::OnDrag(const PointerEvent& event) {
    if (isFocused_ && event.IsPrimary()) {
        // Only the caret follows the pointer. The anchor stays where the press put it, which makes
        // the selection.
        caret_ = CharacterUnder(event);
    }
}

void InputField::OnSubmit() {
    if (!isFocused_ && endedInFrame_ != Time::Frame()) {
        ActivateInputField();
    }
}

void InputField::OnKeystroke(const Keystroke& keystroke) {
    if (!isFocused_) {
        return;
    }
    const std::string before = m_Text;
    const int length = CharacterCount(m_Text);
    const auto moveTo = [&](int position) {
        caret_ = std::clamp(position, 0, length);
        if (!keystroke.shift) {
            anchor_ = caret_;
        }
    };
    const bool mayChange = !readOnly;
    blinkStart_ = Time::Real();
    if (!keystroke.text.empty()) {
        if (mayChange) {
            Insert(keystroke.text);
        }
    } else if (keystroke.control) {
        if (keystroke.key == Key::A) {
            // Text in a keystroke takes precedence over control and key. A password can be neither
            // copied nor cut, and cutting from a read-only field only copies.
            SelectAll();
        } else if ((keystroke.key == Key::C || keystroke.key == Key::X) && HasSelection() &&
                   contentType != ContentType::Password) {
            Service<Input>().SetClipboard(SelectedText());
            if (keystroke.key == Key::X && mayChange) {
                DeleteSelection();
            }
        } else if (keystroke.key == Key::V && mayChange) {
            Insert(Service<Input>().Clipboard());
        }
    } else {
        switch (keystroke.key) {
            case Key::Backspace:
            case Key::Delete:
                if (mayChange && !HasSelection()) {
                    // Without a selection, the anchor steps one character away and the span
                    // between is deleted. With the caret at 2 in "abc", Backspace leaves "ac" and
                    // Delete leaves "ab"; at either end of the text the clamp leaves nothing to
                    // remove.
                    anchor_ =
                        std::clamp(caret_ + (keystroke.key == Key::Delete ? 1 : -1), 0, length);
                }
                if (mayChange) {
                    DeleteSelection();
                }
                break;
            case Key::Left:
                // Without shift, a selection collapses to its near edge instead of moving one
                // further: from 1 to 4, Left goes to 1 and Right to 4.
                moveTo(HasSelection() && !keystroke.shift ? std::min(caret_, anchor_) : caret_ - 1);
                break;
            case Key::Right:
                moveTo(HasSelection() && !keystroke.shift ? std::max(caret_, anchor_) : caret_ + 1);
                break;
            case Key::Home:
            case Key::Up:
                moveTo(0);
                break;
            case Key::End:
            case Key::Down:
                moveTo(length);
                break;
            case Key::Enter:
                // A read-only field cannot take the new line, so Enter submits and ends the edit
                // there.
                if (lineType == LineType::MultiLineNewline && mayChange) {
                    Insert("\n");
                } else {
                    Raise(onSubmit, m_Text);
                    DeactivateInputField();
                }
                break;
            case Key::Escape:
                // Put back before the edit ends, so onEndEdit carries the restored text. If that
                // changes the text, onValueChanged follows afterwards.
                m_Text = textBefore_;
                caret_ = anchor_ = CharacterCount(m_Text);
                DeactivateInputField();
                break;
            default:
                break;
        }
    }
    if (m_Text != before) {
        Raise(onValueChanged, m_Text);
    }
}

std::string InputField::Shown() const {
    if (contentType != ContentType::Password) {
        return m_Text;
    }
    // One star for each character, not each byte, keeps caret positions valid in the masked text.
    return std::string(static_cast<size_t>(CharacterCount(m_Text)), '*');
}

void InputField::OnRefresh() {
    Selectable::OnRefresh();
    if (textComponent) {
        textComponent->richText = false;
        if (textComponent->text != Shown()) {
            textComponent->text = Shown();
        }
    }
    if (placeholder && placeholder->IsEnabled() != m_Text.empty()) {
        placeholder->SetEnabled(m_Text.empty());
    }
    // Comes after the text is assigned, because the caret is measured on what the component holds.
    ShowCaret();
}

// Made on first use in an edit, as a child of the text component, which must therefore exist. The
// marker takes no part in layout or raycasts, and its pivot at the corner lets callers place it by
// a rectangle's minimum.
Handle<Image> InputField::Marker(Handle<Image>& marker, const char* name) {
    if (!marker) {
        const Handle<SceneObject> object = SceneObject::Create(name, textComponent->Owner());
        object->SetLayer(Owner().Layer());
        object->AddComponent<LayoutElement>()->ignoreLayout = true;
        marker = object->AddComponent<Image>();
        marker->raycastTarget = false;
        object->GetComponent<RectTransform>()->SetPivot(Vector2(0));
    }
    return marker;
}

void InputField::ShowCaret() {
    if (!isFocused_ || !textComponent || !textComponent->IsActiveAndEnabled()) {
        return;
    }
    const int length = CharacterCount(m_Text);
    // The text is public and may have become shorter since the positions were set.
    caret_ = std::clamp(caret_, 0, length);
    anchor_ = std::clamp(anchor_, 0, length);
    const Rect at = textComponent->CaretAt(caret_);
    const Handle<Image> caret = Marker(caretImage_, "Caret");
    // The caret is lit for the first half of each cycle. At a rate of 0.85, 0.3 seconds give a
    // phase of about 0.26, lit, and 0.9 seconds give about 0.77, dark. Each keystroke restarts the
    // cycle, so the caret shows right after it.
    const float phase =
        caretBlinkRate > 0 ? std::fmod((Time::Real() - blinkStart_) * caretBlinkRate, 1.0f) : 0;
    caret->color = caretColor;
    caret->SetEnabled(!HasSelection() && phase < 0.5f);
    RectTransform& caretRect = caret->Rectangle();
    const float width = std::isfinite(caretWidth) ? caretWidth : 1;
    caretRect.SetSizeDelta({width, at.height});
    caret->Owner().SetLocalPosition({at.Min() - Vector2(width / 2, 0), 0});

    const Handle<Image> selection = Marker(selectionImage_, "Selection");
    selection->color = selectionColor;
    selection->SetEnabled(HasSelection());
    if (HasSelection()) {
        const Rect from = textComponent->CaretAt(std::min(caret_, anchor_));
        const Rect to = textComponent->CaretAt(std::max(caret_, anchor_));
        // Across lines, the first line's height is marked from the start to the end of the text.
        const float right = to.y == from.y ? to.x : textComponent->Rectangle().GetRect().Max().x;
        selection->Rectangle().SetSizeDelta({right - from.x, from.height});
        selection->Owner().SetLocalPosition({from.Min(), 0});
    }
}

}  // namespace tactics
