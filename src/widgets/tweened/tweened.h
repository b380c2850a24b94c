#pragma once

#include <functional>
#include <string>

#include "platform/core/curve.h"
#include "platform/core/list.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// Components that animate their own object with tweens when it is shown, or when asked.

namespace tactics {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class TweenAnimation;

enum class DoTweenVisible {
    None,
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    LocalMoveZ,
    LocalScale,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    DoFade,
};

/// The same kinds without None and the fade; nothing plays them.
enum class DoTweenVisable {
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    LocalMoveZ,
    LocalScale,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
};

enum class DotweenLocalMoveForward { None, X, Y, Z };

/// At each enable, after `Delay`, jumps to the start value and tweens to the end value.
class UIDoTweenVisible : public Component {
public:
    DoTweenVisible CurDoTweenType = DoTweenVisible::None;
    float Duration = 0;
    float Delay = 0;
    float StartAlpha = 0;
    float EndAlpha = 0;
    Vector3 StartPos{0};
    Vector3 EndPos{0};
    Vector3 StartScale{0};
    Vector3 EndScale{0};
    /// Used when `EaseType` is Unset.
    Ref<Curve> EaseCurve;
    Ease EaseType = Ease::Unset;
    /// 0 plays once.
    int LoopTimes = 0;
    LoopKind CurLoopType = LoopKind::Restart;
    bool AutoKill = false;
    bool KillAtDisable = false;
    /// The main tween of the last run.
    Tween CurTween;

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartMain();
};

/// Settings only; disabling it with `AutoKill` kills the tweens of its object.
class UIDoTweenVisable : public Component {
public:
    DoTweenVisable CurDoTweenType = DoTweenVisable::LocalMove;
    float Duration = 0;
    float StartPos = 0;
    float EndPos = 0;
    float StartScale = 0;
    float EndScale = 0;
    Vector3 StartRotate{0};
    Vector3 EndRotate{0};
    Ease EaseType = Ease::Unset;
    bool AutoKill = false;

    void OnDisable() override;
};

/// Once, when it wakes: slides in along one axis from `StarPos` to where the object stands.
class UIDoTweenLocal : public Component {
public:
    DotweenLocalMoveForward CurMoveForward = DotweenLocalMoveForward::None;
    float StarPos = 0;
    /// Not read: the end is where the object stands.
    float EndPos = 0;
    float Duration = 0;

    void OnWake() override;
};

/// Fades the object's canvas group to `EndAlpha` at each enable.
class UIDofade : public Component {
public:
    float DelayTime = 0;
    float Duration = 1;
    /// Not read.
    float StartAlpha = 0;
    float EndAlpha = 0;
    Handle<CanvasGroup> Tempcanvas;

    void OnEnable() override;
    void OnDisable() override;
};

/// Hides the graphic at each enable and fades it in to `alhpa` 0.12 s later.
class TwEnable : public Component {
public:
    float alhpa = 0;
    Handle<Graphic> image;

    void OnWake() override;
    void OnEnable() override;
};

/// Hides the graphic for the frame in which its object is shown.
class FadeIn : public Component {
public:
    Handle<Graphic> graphic;
    Color oldColor;

    void OnWake() override;
    void OnEnable() override;
};

/// Tweens every image of its subtree between `FromColor` and the colour it had when collected.
class UIHidToShow : public Component {
public:
    Color FromColor = kWhite;
    Ease EaseType = Ease::Unset;
    float duration = 0;
    float Delay = 0;
    /// Auto-kill of the forward tweens, and of the backward ones.
    bool AoutPlay = true;
    bool autoKill = false;
    /// Forward: from `FromColor` to the image's own colour.
    bool IsPlayForworld = true;
    /// Someone else calls MyInit and PlayTween.
    bool MgtContrle = false;
    List<Handle<Image>> Images;
    List<Color> colors;
    bool realplayForWorld = false;
    bool initOnce = false;

    void OnWake() override;
    void OnEnable() override;

    void MyInit();
    void PlayTween();
    void PlayTweenBack();

private:
    void Play(Image& image, Color own) const;
};

/// A four-face menu that turns a quarter round to bring in the next face.
class UIMagicCube : public Component {
public:
    Handle<SceneObject> RotPoint;
    Handle<SceneObject> SleGo;
    Handle<SceneObject> go;
    Vector3 LeftV3{0};
    Vector3 SleV3{0};
    Vector3 RightV3{0};
    Vector3 BackV3{0};
    bool tempRight = false;
    int LookFace = 0;
    float duration = 1.5f;
    bool IsAout = false;
    float AoutTime = 5;
    Tween tempT;
    float AoutTimer = 0;

    void OnStep() override;

    /// `_RotRight` is not read: `tempRight` turns the cube.
    void MagicCube(Handle<SceneObject> _go, bool _RotRight);
};

/// Plays the object's tween components together and tells a Lua function when the first ends.
class UIUseDotween : public Component {
public:
    Handle<SceneObject> LookatTr;
    bool CanLookAt = false;
    bool isIn = false;
    bool InitOnce = false;
    Handle<RectTransform> MyRectTransform;
    bool IsLookAt = false;
    List<Handle<TweenAnimation>> AllTweenAni;
    std::function<void()> EveLuaFun;

    void OnStart() override { MyInit(); }
    void OnStep() override;

    static Handle<UIUseDotween> AddEnent_Complete(Handle<SceneObject> go,
                                                  std::function<void()> pFun);
    static Handle<UIUseDotween> GetUiDotween(Handle<SceneObject> go);

    void MyInit();
    void PlayTweenForwards();
    void PlayTweenBackwards();
    void OnClick();
    void OnTweenComplete();

private:
    void PlayAll(bool forward);
};

/// Tweens a float of the image's material after a second, when asked.
class UIMaterialLerpFloat : public Component {
public:
    std::string _TargetFloatName;
    float _TargetValue = -0.1f;
    float _TargetDuration = 0;
    float _RefValue = 0;
    bool IsInitComplete = false;

    void OnWake() override;
    void OnStep() override;

    void MaterialLerpBegin();
};

/// A loading spinner: 24 segments that light in turn, or three dots that appear one by one.
class UILoadDot : public Component {
public:
    bool IsAutoIcon = false;
    Handle<SceneObject> Dot1;
    Handle<SceneObject> Dot2;
    Handle<SceneObject> Dot3;
    List<Handle<SceneObject>> SonList;
    List<Handle<SceneObject>> DotList;

    void OnWake() override;

private:
    void LightSegments();
    void LightSegment(int index);
    void ShowDots();
};

/// A banner that rolls from one sprite to the other every `SwitchFrequence` seconds.
class AdvertiseAutoMove : public Component {
public:
    float SwitchFrequence = 1;
    List<Ref<Sprite>> AdvSprList;
    int CurSprIndex = 0;
    int LaterSprIndex = 1;
    Handle<SceneObject> Panel_Adv;
    Handle<SceneObject> AdvPrefab;
    Handle<SceneObject> PanelPrefab;
    Handle<SceneObject> CurAdv;
    Handle<SceneObject> curPanel;
    Handle<SceneObject> PreviousObj;
    List<Handle<SceneObject>> AdvImgPoolList;
    bool IsRolling = false;
    float tempTime = 0;

    void OnStart() override;
    void OnStep() override;

private:
    void Roll();
    Handle<SceneObject> Banner(int spriteIndex, Vector3 place);
    void Rolled();
};

/// Turns its object about its own x axis for ever, `rotation` degrees every `duration` seconds.
class RotationHelper : public Component {
public:
    float duration = 0;
    int rotation = 0;

    void OnStart() override;
};

}  // namespace tactics
