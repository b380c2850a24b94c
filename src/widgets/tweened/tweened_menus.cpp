/*
 * Runs a turning cube menu, a player for an object's tween components, a material fade, a loading
 * spinner, a rolling banner and an endless spin. Work is either timed in OnStep or chained through
 * completion callbacks, where the last tween of a round starts the next. State such as tempT,
 * InitOnce and IsRolling keeps a second start from overlapping the first.
 */
#include <string>

#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "widgets/tweened/fades.h"
#include "widgets/tweened/tweened.h"

namespace tactics {
namespace {

// The parent comes first because the local values set afterwards are measured against it.
void PlaceUnder(SceneObject& object, SceneObject& parent, Vector3 position) {
    object.SetParent(&parent, false);
    object.SetLocalScale(Vector3(1));
    object.SetLocalRotation(Quaternion(1, 0, 0, 0));
    object.SetLocalPosition(position);
}

// The object and its Image must both exist, as neither is tested here.
Image& ImageOf(const Handle<SceneObject>& object) {
    return *object->GetComponent<Image>();
}

}  // namespace

void UIMagicCube::OnStep() {
    if (!IsAout) {
        return;
    }
    AoutTimer += Time::Delta();
    if (AoutTimer > AoutTime) {
        // The timer restarts even when MagicCube declines because a turn is running, so the next
        // try comes a full AoutTime later.
        AoutTimer = 0;
        MagicCube(go, false);
    }
}

void UIMagicCube::MagicCube(Handle<SceneObject> _go, bool /*_RotRight*/) {
    // The target is worked out from the current angle, so a right turn started at 30 degrees would
    // aim at 120 and leave the cube off its quarter steps.
    if (tempT.IsPlaying()) {
        return;
    }
    // The place depends on LookFace before it advances: from face 1, a right turn gives BackV3 and
    // a left turn SleV3.
    Vector3 place = RightV3;
    if (tempRight) {
        place = LookFace == 1 ? BackV3 : LookFace == 2 ? LeftV3 : LookFace == 3 ? SleV3 : RightV3;
    } else {
        place = LookFace == 0 ? LeftV3 : LookFace == 1 ? SleV3 : LookFace == 3 ? BackV3 : RightV3;
    }
    _go->SetLocalPosition(place);
    // Both calls come before the swap below, while SleGo is still the face being left.
    SleGo->GetComponent<UIHidToShow>()->PlayTween();
    _go->GetComponent<UIHidToShow>()->PlayTweenBack();
    _go->SetLocalEulerAngles(SleGo->LocalEulerAngles() + Vector3(0, 90, 0));
    // _go is a copy of the handle, which matters when OnStep passes go itself: overwriting go
    // leaves _go intact for SleGo, and the two objects trade roles.
    go = SleGo;
    SleGo = _go;
    Vector3 turned = RotPoint->LocalEulerAngles();
    turned.y += tempRight ? 90 : -90;
    tempT = TweenLocalRotate(*RotPoint, turned, duration);
    tempT.PlayForward();
    // The remainder keeps its sign in C++, hence the added 4: left from face 0 gives -1, then 3,
    // and right from face 3 gives 0.
    LookFace = ((LookFace + (tempRight ? 1 : -1)) % 4 + 4) % 4;
}

Handle<UIUseDotween> UIUseDotween::GetUiDotween(Handle<SceneObject> go) {
    return go->GetOrAddComponent<UIUseDotween>();
}

Handle<UIUseDotween> UIUseDotween::AddEnent_Complete(Handle<SceneObject> go,
                                                     std::function<void()> pFun) {
    const Handle<UIUseDotween> component = GetUiDotween(go);
    // A component just added may not have started, so MyInit runs now; the later call from OnStart
    // returns at once.
    component->MyInit();
    component->EveLuaFun = std::move(pFun);
    return component;
}

void UIUseDotween::MyInit() {
    if (InitOnce) {
        return;
    }
    InitOnce = true;
    // The object's placement is its transform, which every tween component drives already.
    MyRectTransform = Owner().GetComponent<RectTransform>();
    AllTweenAni = List<Handle<TweenAnimation>>(Owner().GetComponents<TweenAnimation>());
    // Only the first animation reports the end, even if others run longer. InitOnce keeps the hook
    // from being added twice.
    if (!AllTweenAni.IsEmpty()) {
        AllTweenAni[0]->GetTween().OnComplete(WhileAlive(this, &UIUseDotween::OnTweenComplete));
    }
}

void UIUseDotween::OnTweenComplete() {
    // Calling an empty std::function throws, so this test is what makes the callback optional.
    if (EveLuaFun) {
        EveLuaFun();
    }
    IsLookAt = false;
}

void UIUseDotween::PlayTweenForwards() {
    PlayAll(true);
}

void UIUseDotween::PlayTweenBackwards() {
    PlayAll(false);
}

void UIUseDotween::PlayAll(bool forward) {
    IsLookAt = CanLookAt;
    for (const Handle<TweenAnimation>& tween : AllTweenAni) {
        // The list is filled once, so an animation may have gone since.
        if (tween) {
            forward ? tween->PlayForward() : tween->PlayBackward();
        }
    }
}

void UIUseDotween::OnClick() {
    PlayTweenForwards();
    isIn = !isIn;
}

void UIUseDotween::OnStep() {
    if (CanLookAt && IsLookAt) {
        Owner().LookAt(LookatTr->Position());
    }
}

void UIMaterialLerpFloat::OnWake() {
    IsInitComplete = false;
    _RefValue = 0;
    _TargetValue = -0.1f;
    _TargetDuration = 0;
}

void UIMaterialLerpFloat::MaterialLerpBegin() {
    // From now until the tween completes, OnStep writes _RefValue to the material, during the
    // one-second delay too. _RefValue is not reset here, so a second run goes on from where the
    // last one ended.
    IsInitComplete = true;
    TweenValue(
        *this, [this] { return _RefValue; }, [this](float value) { _RefValue = value; },
        _TargetValue, _TargetDuration)
        .SetDelay(1)
        .OnComplete([this] { IsInitComplete = false; });
}

void UIMaterialLerpFloat::OnStep() {
    if (!IsInitComplete) {
        return;
    }
    // An image without a material of its own draws with the built-in one, which is left alone:
    // every plain graphic draws with it, and a value set there would reach them all.
    const Image& image = *Owner().GetComponent<Image>();
    if (image.material) {
        image.material->SetFloat(_TargetFloatName, _RefValue);
    }
}

void UILoadDot::OnWake() {
    if (IsAutoIcon) {
        // A missing segment keeps its place: the template is wrong, and says so when lit.
        for (int i = 1; i <= 24; ++i) {
            SonList.Add(Owner().Find(std::to_string(i)));
        }
        LightSegments();
    } else {
        DotList = List<Handle<SceneObject>>({Dot1, Dot2, Dot3});
        ShowDots();
    }
}

void UILoadDot::LightSegments() {
    for (int k = 0; k < SonList.Count(); ++k) {
        LightSegment(k);
    }
}

// Segments light 0.03 s apart and stay lit for 0.3 s, so about ten glow together. The last of 24
// waits 0.69 s, is lit at 0.72 s and then starts the next round.
void UILoadDot::LightSegment(int index) {
    Image& image = ImageOf(SonList[index]);
    const bool isLast = index == SonList.Count() - 1;
    // The tweens die with the image, so the image outlives every callback that names it.
    TweenFade(image, 1, 0.03f)
        .SetDelay(0.03f * static_cast<float>(index))
        .OnComplete([&image, isLast, next = WhileAlive(this, &UILoadDot::LightSegments)] {
            TweenFade(image, 0, 0.03f).SetDelay(0.3f);
            if (isLast) {
                next();
            }
        });
}

// A round of three dots takes 2 s: they appear at 0, 0.5 and 1 s, hide together at 1.5 s, and the
// next round starts at 2 s. Tweens of length 0 serve as delayed assignments.
void UILoadDot::ShowDots() {
    for (int k = 0; k < DotList.Count(); ++k) {
        Tween shown = TweenFade(ImageOf(DotList[k]), 1, 0).SetDelay(0.5f * static_cast<float>(k));
        if (k != DotList.Count() - 1) {
            continue;
        }
        // The waits are still moves of the last dot.
        SceneObject& last = *DotList[k];
        shown.OnComplete([this, &last, handle = Handle<UILoadDot>(this)] {
            TweenLocalMove(last, Axis::Z, 0, 0).SetDelay(0.5f).OnComplete([this, &last, handle] {
                // The component may be gone while the dot lives on, so the handle is tested before
                // DotList is touched.
                if (!handle) {
                    return;
                }
                for (const Handle<SceneObject>& dot : DotList) {
                    TweenFade(ImageOf(dot), 0, 0);
                }
                TweenLocalMove(last, Axis::Z, 0, 0)
                    .SetDelay(0.5f)
                    .OnComplete(WhileAlive(this, &UILoadDot::ShowDots));
            });
        });
    }
}

void AdvertiseAutoMove::OnStart() {
    Panel_Adv = &Owner();
    AdvPrefab = RootOf(LoadResource<Template>("Prefab/ImgBaffle"));
    PanelPrefab = RootOf(LoadResource<Template>("Prefab/AdvPanel"));
    CurAdv = Owner().Find("ImgBaffle");
}

void AdvertiseAutoMove::OnStep() {
    // The step that passes the limit only adds its time; the roll is tried on the step after it.
    if (tempTime <= SwitchFrequence) {
        tempTime += Time::Delta();
        return;
    }
    tempTime = 0;
    Roll();
}

void AdvertiseAutoMove::Roll() {
    if (IsRolling) {
        return;
    }
    IsRolling = true;
    if (curPanel) {
        PreviousObj = curPanel;
    }
    curPanel = Instantiate(*PanelPrefab, &Owner());
    PlaceUnder(*curPanel, Owner(), Vector3(0));
    // The x is read before the call changes the parent, so the banner keeps the one it had. It has
    // to leave the old panel, which Rolled destroys.
    PlaceUnder(*CurAdv, *curPanel, Vector3(CurAdv->LocalPosition().x, 0, 0));
    AdvImgPoolList.Add(Banner(CurSprIndex, Vector3(-844, 0, 0)));
    const Handle<SceneObject> later = Banner(LaterSprIndex, Vector3(0));
    // The outgoing banner joins the list that Rolled destroys before CurAdv is overwritten; the
    // new one stays out of the list and survives.
    AdvImgPoolList.Add(CurAdv);
    CurAdv = later;
    TweenLocalMove(*curPanel, Axis::X, -420, 3)
        .SetEase(Ease::InOutExpo)
        .OnComplete(WhileAlive(this, &AdvertiseAutoMove::Rolled));
}

Handle<SceneObject> AdvertiseAutoMove::Banner(int spriteIndex, Vector3 place) {
    const Handle<SceneObject> banner = Instantiate(*AdvPrefab, curPanel);
    PlaceUnder(*banner, *curPanel, place);
    ImageOf(banner->Find("Image")).sprite = AdvSprList[spriteIndex];
    return banner;
}

void AdvertiseAutoMove::Rolled() {
    if (!AdvImgPoolList.IsEmpty()) {
        for (const Handle<SceneObject>& banner : AdvImgPoolList) {
            if (banner) {
                banner->Destroy();
            }
        }
        AdvImgPoolList.Clear();
        // The first roll has no earlier panel, so the handle is still empty then.
        if (PreviousObj) {
            PreviousObj->Destroy();
        }
    }
    IsRolling = false;
    // The two sprites alternate: indexes 0 and 1 become 1 and 0 for the next roll.
    std::swap(CurSprIndex, LaterSprIndex);
}

void RotationHelper::OnStart() {
    // Linear easing keeps the speed even where one loop ends and the next begins.
    TweenSpin(Owner(), Vector3(static_cast<float>(rotation), 0, 0), duration)
        .SetEase(Ease::Linear)
        .SetLoops(kEndlessLoops, LoopKind::Restart);
}

}  // namespace tactics
