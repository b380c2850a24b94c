/*
 * Moves texts or reveals them bit by bit. The two typewriters share `TypeOn` and end in their own
 * `Finish`, while `TextRandJump` steps one record for each character and `UITextDoText` leaves the
 * typing to a tween. `NoticeMove` and `TextController` shift their objects step by step;
 * `TextFlow` and `TextMove` set up tweens and end the old ones first. Where a callback or event
 * marks the end, the state is settled before it goes out, so its handler may start the next run.
 */
#include "widgets/texts/text_effects.h"

#include <fmt/format.h>

#include "frame/host/lua_host.h"
#include "frame/timers/timer_manager.h"
#include "platform/core/number.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphics/masks.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

/// One more character of `words` each interval; true once all of it is shown.
bool TypeOn(float& timer, float interval, int& position, const std::string& words,
            const Handle<Text>& text) {
    timer += Time::Delta();
    if (timer < interval) {
        return false;
    }
    // Set to 0 rather than lowered by the interval, so a step shows one more character at most,
    // however long the frame was.
    timer = 0;
    const int length = CharacterCount(words);
    // Also brings a position beyond a shorter text back to its end. Empty `words` count as done
    // after the first interval.
    position = position < length ? position + 1 : length;
    if (text) {
        // Rewrites the whole beginning, counted in characters and not bytes, so a Chinese
        // character is never cut in two.
        text->text = std::string(Characters(words, 0, position));
    }
    return position >= length;
}

RectTransform* RectOf(const Component& component) {
    return component.Owner().FindComponent<RectTransform>();
}

}  // namespace

void NoticeMove::BindFinish(LuaFunction pFun) {
    FinishBack = [pFun = std::move(pFun)] { pFun(); };
}

void NoticeMove::OnStart() {
    if (const Handle<SceneObject> mask = Owner().Find("Mask")) {
        // Found before `PlaceAtStart` runs, which reads its width.
        MaskLenth = mask->GetComponent<RectTransform>();
    }
    if (SysMsg) {
        textRect = SysMsg->Owner().GetComponent<RectTransform>();
        PlaceAtStart();
    }
}

void NoticeMove::PlaceAtStart() {
    SceneObject& message = SysMsg->Owner();
    const Vector3 position = message.LocalPosition();
    // Puts the notice at the mask's width, or at 0 without a mask; height and depth stay. Callers
    // must have checked `SysMsg`.
    message.SetLocalPosition({MaskLenth ? MaskLenth->Size().x : 0, position.y, position.z});
}

void NoticeMove::OnStep() {
    // An empty text is the resting state: nothing moves until a notice is set.
    if (!SysMsg || SysMsg->text.empty()) {
        return;
    }
    SceneObject& message = SysMsg->Owner();
    // Moves along the message's own x axis, on unscaled time, so a paused or slowed game doesn't
    // hold the notice up.
    message.SetLocalPosition(message.LocalPosition() +
                             message.LocalRotation() *
                                 Vector3(static_cast<float>(Speed) * Time::UnscaledDelta(), 0, 0));
    // The right edge has passed its anchor on the left. Without `textRect` this is never met and
    // the notice scrolls on.
    if (textRect && textRect->OffsetMax().x < 0) {
        PlaceAtStart();
        // Cleared before the callback; the other way round, a notice set by the callback would be
        // wiped.
        SysMsg->text.clear();
        if (FinishBack) {
            FinishBack();
        }
    }
}

void TextFlow::OnStart() {
    // Handles that are already set are kept; only empty ones are looked up.
    if (!TextMask) {
        TextMask = Owner().GetComponentInChildren<RectMask>();
    }
    if (!ShowText) {
        ShowText = Owner().GetComponentInChildren<Text>();
    }
    // Set only here, so a `Play` before the start does nothing.
    InitSuccessed = TextMask && ShowText;
    if (AutoPlay) {
        Play();
    }
}

void TextFlow::Play() {
    if (!InitSuccessed || !ShowText) {
        return;
    }
    // From here on `OnLateStep` watches for changes, against the text remembered in the next line.
    FirstPlay = true;
    PreTextStr = ShowText->text;
    // Ended before the text goes back to x 0, or the old tween would move it away again.
    PosTween.Kill();
    RectTransform* rectangle = RectOf(*ShowText);
    rectangle->SetAnchoredPosition({0, rectangle->AnchoredPosition().y});
    // The instance id gives each marquee a timer name of its own. The width is measured only when
    // the delay is over, in `DelayTween`.
    CMgrTimer::Instance().AddDelay(fmt::format("Auto_Text_Flow_{}", InstanceId()), 0.1f,
                                   WhileAlive(this, &TextFlow::DelayTween), &Owner());
}

bool TextFlow::NeedPlay() {
    if (!TextMask || !ShowText) {
        return false;
    }
    // Both widths stay in the fields, and `DelayTween` takes its distance from them. A text 300
    // wide at scale 0.5 counts as 150 and needs scrolling in a mask of 100.
    MaxY = TextMask->Rectangle().SizeDelta().x;
    CurY = RectOf(*ShowText)->SizeDelta().x * ShowText->Owner().LocalScale().x;
    return MaxY < CurY;
}

void TextFlow::DelayTween() {
    if (!NeedPlay()) {
        PosTween.Kill();
        return;
    }
    PreSpeed = Speed;
    const float distance = CurY - MaxY;
    // 50 units at speed 10 take 5 seconds; at speed 50 they would take 1 and are stretched to 3,
    // so a short overhang doesn't jerk.
    const float seconds = std::max(3.0f, distance / Speed);
    RectTransform& rectangle = *RectOf(*ShowText);
    PosTween = TweenValue(
                   rectangle, [&rectangle] { return rectangle.AnchoredPosition().x; },
                   [&rectangle](float x) {
                       rectangle.SetAnchoredPosition({x, rectangle.AnchoredPosition().y});
                   },
                   -distance, seconds)
                   .SetLoops(Loop ? kEndlessLoops : 1, LoopType)
                   .SetEase(EasyType);
    PosTween.Restart();
}

void TextFlow::OnLateStep() {
    // Nothing is compared until a `Play` has got through and remembered a text.
    if (!FirstPlay || !ShowText) {
        return;
    }
    if (ShowText->text != PreTextStr || Speed != PreSpeed) {
        DirtyPlay = true;
    }
    if (DirtyPlay) {
        // Cleared first, so one change leads to one restart.
        DirtyPlay = false;
        Play();
    }
}

void TextMove::OnStart() {
    if (const Handle<SceneObject> root = FindObject("UI_Root")) {
        ptarget = root->GetComponent<RectTransform>();
    }
    move = Owner().GetComponent<RectTransform>();
    if (pbtn && ptarget) {
        // Measured in the space of "UI_Root". Without the button or the root the limits keep the
        // values they had.
        const Rect bounds = pbtn->BoundsIn(ptarget->Owner());
        xmin = bounds.Min().x;
        ymin = bounds.Min().y;
        xmax = bounds.Max().x;
        ymax = bounds.Max().y;
    }
    MoveTarget();
}

void TextMove::MoveTarget() {
    std::vector<Vector3> points;
    for (int i = 0; i < paths.Length(); ++i) {
        paths[i] = Vector3(LooksRandom().Range(xmin, xmax), LooksRandom().Range(ymin, ymax), 0);
        points.push_back(paths[i]);
    }
    // Otherwise an earlier path would go on pulling the object along with the new one.
    KillTweens(Owner());
    TweenLocalPath(Owner(), std::move(points), 20, PathShape::Linear)
        .SetLoops(kEndlessLoops, LoopKind::Yoyo)
        .SetEase(Ease::Linear);
}

void TextController::OnStart() {
    Owner().Destroy(2);
}

void TextController::OnStep() {
    SceneObject& object = Owner();
    // Rises along the object's own y axis, so a tilted text drifts sideways; on game time, unlike
    // the notice bar.
    object.SetLocalPosition(object.LocalPosition() +
                            object.LocalRotation() * Vector3(0, speed * Time::Delta(), 0));
}

void TextEffect::OnStart() {
    myText = Owner().GetComponent<Text>();
}

void TextEffect::TxtInit(const std::string& txt) {
    isActive = true;
    timer = 0;
    // Raises a shorter interval to 0.02 seconds a character; 0.05 stays as it is.
    charsPerSecond = std::max(0.02f, charsPerSecond);
    words = txt;
    // Typing goes on from the place reached; a text no longer than that starts from its first
    // character instead of showing whole at once.
    if (currentPos >= CharacterCount(words)) {
        // With 5 characters reached, a text of 8 goes on with its sixth, and one of 5 starts over.
        currentPos = 0;
    }
    if (myText) {
        myText->text.clear();
    }
}

void TextEffect::OnStep() {
    if (isActive && TypeOn(timer, charsPerSecond, currentPos, words, myText)) {
        Finish();
    }
}

void TextEffect::OnDisable() {
    // A hidden object gets no more steps, so typing is cut short here with the whole text in
    // place.
    Finish();
}

void TextEffect::Finish() {
    isActive = false;
    timer = 0;
    // Back to 0, so the next text is typed from its beginning.
    currentPos = 0;
    if (myText) {
        myText->text = words;
    }
}

void TypewriterEffect::OnEnable() {
    // `currentPos` is left alone: hidden halfway, the text goes on from there, while after
    // `Finish` it starts at 0 again.
    timer = 0;
    isActive = true;
}

void TypewriterEffect::OnStart() {
    myText = Owner().GetComponent<Text>();
    if (myText) {
        // The text to type is taken once, here, and then cleared from view; what is written into
        // the component later is not picked up.
        words = myText->text;
        myText->text.clear();
    }
}

void TypewriterEffect::OnStep() {
    if (isActive && TypeOn(timer, charsPerSecond, currentPos, words, myText)) {
        Finish();
    }
}

void TypewriterEffect::Finish() {
    isActive = false;
    timer = 0;
    currentPos = 0;
    if (myText) {
        myText->text = words;
    }
    // Sent last, so scripts that react to it find the whole text shown and the state reset.
    CMgrLua::Instance().luaEvn->DoString("Event.Go(EID.Load_WriteText)", "chunk");
}

Handle<Text> TextRandJump::Text() {
    if (!_Text) {
        _Text = Owner().GetComponent<tactics::Text>();
    }
    return _Text;
}

void TextRandJump::OnEnable() {
    if (const Handle<tactics::Text> text = Text()) {
        text->text.clear();
    }
    _Dis = 0;
    _Finish = false;
    CharCurPos = 0;
    // The records of the last run go, so showing the object again plays the word from its first
    // character.
    JumpData.Clear();
    CharIntervalList.Clear();
    if (Word.empty()) {
        // An empty word counts as finished at once, and `OnFinish` is not called for it.
        _Finish = true;
        return;
    }
    // The first character is out from the start and waits for no interval.
    CharCurPos = 1;
    size_t offset = 0;
    while (offset < Word.size()) {
        const size_t start = offset;
        // Moves `offset` past one whole character, however many bytes it takes, so `offset -
        // start` is its length.
        NextCharacter(Word, offset);
        const Ref<TextRandData> data = New<TextRandData>();
        data->RandCount = RandCount;
        data->Interval = RandInterval;
        data->Text = Word.substr(start, offset - start);
        JumpData.Add(data);
        CharIntervalList.Add(LooksRandom().Range(CharIntervalMin, CharIntervalMax));
    }
}

std::string TextRandJump::TextRandData::Step(float seconds) {
    if (Finish) {
        return Text;
    }
    Dis += seconds;
    // With `RandCount` 3 and an interval of 0.1, glyphs appear just after 0.1, 0.2 and 0.3 seconds
    // and the real character after 0.4. Until the first glyph the result is empty. One call makes
    // one change at most, and time left over stays in `Dis` for the next.
    if (Dis - Interval > 0) {
        CurRandCount = WrapAdd(CurRandCount, 1);
        if (CurRandCount > RandCount) {
            Finish = true;
            CurText = Text;
        } else {
            Dis -= Interval;
            std::string glyph;
            // Starting at 33 leaves out the blank and the control characters.
            AppendCharacter(glyph, static_cast<char32_t>(LooksRandom().Range(33, 126)));
            CurText = glyph;
        }
    }
    return CurText;
}

void TextRandJump::OnStep() {
    if (_Finish) {
        return;
    }
    const float seconds = Time::Delta();
    const int count = JumpData.Count();
    _Dis += seconds;
    // The test against `count` comes first and keeps both indices inside the list. One character
    // at most is revealed in a step.
    if (CharCurPos < count && _Dis > CharIntervalList[WrapSub(CharCurPos, 1)]) {
        _Dis -= CharIntervalList[CharCurPos];
        ++CharCurPos;
    }
    std::string shown;
    // Settled only once the whole word is out and every character has settled: counting only
    // the characters revealed so far, a slow reveal would end before its last characters and
    // they would never show.
    bool settled = CharCurPos >= count;
    for (int i = 0; i < CharCurPos && i < count; ++i) {
        const Ref<TextRandData> data = JumpData[i];
        // Runs for each revealed character, even when an earlier one has not settled, so that all
        // of them flicker at once.
        shown += data->Step(seconds);
        settled = settled && data->Finish;
    }
    if (const Handle<tactics::Text> text = Text()) {
        text->text = shown;
    }
    if (settled) {
        // Set before the callback, which may show the object again and so start a new run through
        // `OnEnable`.
        _Finish = true;
        if (OnFinish) {
            OnFinish();
        }
    }
}

void UITextDoText::OnWake() {
    _TargetText = Owner().GetComponent<Text>();
    if (_TargetText) {
        _TargetText->text.clear();
    }
}

void UITextDoText::OnEnable() {
    if (!_TargetText) {
        return;
    }
    // Keeps the text empty during the delay, before the tween writes its first characters.
    _TargetText->text.clear();
    Text& target = *_TargetText;
    TweenTypedText(target, _ContentText, _Duration, Typing{true, Scramble::None, ""},
                   [&target](const std::string& typed) { target.text = typed; })
        .SetEase(_EaseType)
        .SetDelay(_DelayTime);
}

void UITextDoText::OnDisable() {
    if (_TargetText) {
        _TargetText->text.clear();
        // The tween writes through a plain reference to the text, so it is ended with the hiding;
        // it would otherwise go on typing into the cleared text.
        KillTweens(*_TargetText);
    }
}

}  // namespace tactics
