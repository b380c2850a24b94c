#include <memory>

#include "frame/tools/tools.h"
#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/tween/tweens.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/text/text.h"

namespace tactics {

namespace {

constexpr std::string_view kWaitMarker = "[wait]";

/// Seconds to type `characters` at `speed` a second. No speed at all never gets there; a tween
/// takes a time that is no number, or below 0, as none.
float TypingSeconds(int characters, float speed) {
    return static_cast<float>(characters) / speed;
}

/// Characters that typing takes time for: those outside tags.
int TypedLength(std::string_view text) {
    int typed = 0;
    TypedPrefix(text, INT32_MAX, true, &typed);
    return typed;
}

void TypeInto(Text& text, const std::string& content, float speed, int ease, float delay,
              const Typing& typing) {
    KillTweens(text);
    TweenTypedText(text, content, TypingSeconds(CharacterCount(content), speed), typing,
                   [&text](const std::string& shown) { text.text = shown; })
        .SetEase(static_cast<Ease>(ease))
        .SetDelay(delay);
}

}  // namespace

void Tools::DoPText(Handle<Text> text, const std::string& content, float speed, int ease,
                    float delay) {
    TypeInto(*text, content, speed, ease, delay, Typing{.isRichText = true});
}

void Tools::DoBattleText(Handle<Text> text, const std::string& content, float speed, int ease,
                         float delay, bool richText, int mode, const std::string& sChar) {
    const Typing typing{
        .isRichText = richText,
        .scramble = mode >= 0 && mode <= static_cast<int>(Scramble::Custom)
                        ? static_cast<Scramble>(mode)
                        : Scramble::None,
        .customCharacters = sChar,
    };
    TypeInto(*text, content, speed, ease, delay, typing);
}

void Tools::DoPTwoText(Handle<Text> text, const std::string& content, float speed, int ease,
                       float delay, Handle<Button> btn, Handle<SceneObject> nextObj) {
    Text& shown = *text;
    Button& button = *btn;
    nextObj->SetActive(false);

    // Where each segment ends, in typed characters.
    std::vector<int> ends;
    for (size_t begin = 0; begin <= content.size();) {
        const size_t marker = std::min(content.find(kWaitMarker, begin), content.size());
        if (marker > begin) {
            const std::string_view segment =
                std::string_view(content).substr(begin, marker - begin);
            ends.push_back((ends.empty() ? 0 : ends.back()) + TypedLength(segment));
        }
        begin = marker + kWaitMarker.size();
    }
    const std::string clean = ReplaceAll(content, kWaitMarker, "");
    const int length = TypedLength(clean);
    // How far the typing is, and where it waits for the button.
    struct Paging {
        int typed = 0;
        size_t segment = 0;
        bool isWaiting = false;
    };
    const auto paging = std::make_shared<Paging>();

    const Tween typing =
        TweenNumber(
            shown, 0, static_cast<float>(length), TypingSeconds(CharacterCount(clean), speed),
            [paging, length](float count) {
                paging->typed = Clamp(RoundToInt(Clamp(count, -1.0f, length + 1.0f)), 0, length);
            })
            .SetEase(static_cast<Ease>(ease))
            .SetDelay(delay);
    // One that runs already on the text is not stopped: it types on to its own end. The button
    // and the pauses always steer the latest one.
    PTextTween = typing;

    button.onClick->RemoveAllListeners();
    button.onClick->AddListener([&button, paging] {
        button.interactable = false;
        paging->isWaiting = false;
        PTextTween.Play();
    });

    const auto showPage = [&shown, btn, paging, ends, clean] {
        if (paging->segment >= ends.size() || paging->isWaiting) {
            return;
        }
        const int end = ends[paging->segment];
        // While it waits the whole segment shows, and no more: the typing has gone a little past
        // it, and shown as typed the first letters of the next segment would come before the
        // click.
        shown.text = TypedPrefix(clean, std::min(paging->typed, end), true);
        if (paging->typed > end) {
            ++paging->segment;
            paging->isWaiting = true;
            PTextTween.Pause();
            if (btn) {
                btn->interactable = true;
            }
        }
    };
    const Tween step = TweenNothing(shown, 0).SetLoops(kEndlessLoops).OnUpdate(showPage);

    typing.OnComplete([&shown, clean] { shown.text = clean; });
    typing.OnKill([btn, nextObj, step] {
        if (btn) {
            btn->Owner().SetActive(false);
        }
        if (nextObj) {
            nextObj->SetActive(true);
        }
        step.Kill();
    });
}

void Tools::KillDoPTwoText() {
    PTextTween.Kill();
}

}  // namespace tactics
