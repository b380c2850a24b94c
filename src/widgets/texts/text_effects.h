#pragma once

#include <functional>
#include <string>

#include "platform/core/list.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/script/lua_value.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace tactics {

class RectMask;
class RectTransform;
class Text;

/// A notice bar: while its text is not empty it scrolls across the child "Mask", then clears the
/// text and calls back, which may set the next notice.
class NoticeMove : public Component {
public:
    /// Local units a real second; the sign gives the direction.
    int Speed = 0;
    Handle<Text> SysMsg;
    std::function<void()> FinishBack;
    Handle<RectTransform> MaskLenth;
    Handle<RectTransform> textRect;

    void OnStart() override;
    void OnStep() override;

    void BindFinish(LuaFunction pFun);

private:
    void PlaceAtStart();
};

/// A marquee: a text wider than its mask scrolls to its end and back to the start, in loops.
class TextFlow : public Component {
public:
    /// Both default to the first below the object.
    Handle<RectMask> TextMask;
    Handle<Text> ShowText;
    bool AutoPlay = true;
    /// Local units a second.
    float Speed = 1;
    bool Loop = true;
    LoopKind LoopType = LoopKind::Restart;
    Ease EasyType = Ease::Linear;
    bool InitSuccessed = false;
    bool FirstPlay = false;
    bool DirtyPlay = false;
    /// The mask's width, and the text's width times its horizontal scale.
    float MaxY = 0;
    float CurY = 0;
    std::string PreTextStr;
    float PreSpeed = 1;
    Tween PosTween;

    void OnStart() override;
    void OnLateStep() override;

    /// Starts again from the left, once the text's layout has settled.
    void Play();
    void DelayTween();
    /// Whether the text is wider than the mask.
    bool NeedPlay();
};

/// Wanders inside a button along 20 random points, back and forth for ever.
class TextMove : public Component {
public:
    Array<Vector3> paths = Array<Vector3>::OfLength(20);
    /// The object "UI_Root".
    Handle<RectTransform> ptarget;
    Handle<RectTransform> pbtn;
    Handle<RectTransform> move;
    float xmin = 0;
    float xmax = 0;
    float ymin = 0;
    float ymax = 0;

    void OnStart() override;

    void MoveTarget();
};

/// A floating text that rises and is gone after 2 seconds.
class TextController : public Component {
public:
    /// Local units a second.
    float speed = 0;

    void OnStart() override;
    void OnStep() override;
};

/// Types a text one character an interval; disabling shows all of it at once.
class TextEffect : public Component {
public:
    /// Seconds a character, despite the name.
    float charsPerSecond = 0.05f;
    std::string words;
    bool isActive = false;
    float timer = 0;
    Handle<Text> myText;
    int currentPos = 0;

    void OnStart() override;
    void OnStep() override;
    void OnDisable() override;

    /// Types `txt` from its first character; 0.02 s a character at the fastest.
    void TxtInit(const std::string& txt);

private:
    void Finish();
};

/// Types its own text whenever its object is shown, and tells the scripts when it is done.
class TypewriterEffect : public Component {
public:
    float charsPerSecond = 0.03f;
    std::string words;
    bool isActive = false;
    float timer = 0;
    Handle<Text> myText;
    int currentPos = 0;

    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;

    void StartEffect() { isActive = true; }

private:
    void Finish();
};

/// Reveals a word one character at a time; each flickers random glyphs before it settles.
class TextRandJump : public Component {
public:
    /// One character.
    struct TextRandData : Record {
        float Dis = 0;
        int CurRandCount = 0;
        int RandCount = 0;
        float Interval = 0;
        bool Finish = false;
        std::string Text;
        std::string CurText;

        /// What it shows after `seconds` more.
        std::string Step(float seconds);
    };

    Handle<tactics::Text> _Text;
    /// Glyphs shown before a character settles, one each `RandInterval` seconds.
    int RandCount = 0;
    float RandInterval = 0;
    /// Seconds between two reveals, drawn from this range.
    float CharIntervalMin = 0;
    float CharIntervalMax = 0;
    std::string Word;
    std::function<void()> OnFinish;
    float _Dis = 0;
    bool _Finish = false;
    /// Characters revealed.
    int CharCurPos = 0;
    List<Ref<TextRandData>> JumpData;
    List<float> CharIntervalList;

    void OnEnable() override;
    void OnStep() override;

    Handle<tactics::Text> Text();
};

/// Types its text afresh each time its object is shown.
class UITextDoText : public Component {
public:
    float _DelayTime = 0;
    float _Duration = 0;
    Ease _EaseType = Ease::Unset;
    std::string _ContentText;
    Handle<Text> _TargetText;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tactics
