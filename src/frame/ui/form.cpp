/*
 * Fits a form to the screen, reaches its named children and times its animated states. Waking
 * takes the form's own components and fits it once; each step fits it again, writing rects only
 * when a margin or size has changed. Calls by name go through one dictionary built on first use. A
 * state ends in OnAnimationFinish, at once or from a delayed timer, and OnFinishEvent passes
 * CurState to the Lua function.
 */
#include "frame/ui/form.h"

#include <cmath>

#include "frame/content/resources.h"
#include "frame/timers/timer_manager.h"
#include "frame/ui/pointer_events.h"
#include "frame/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/events/raycast.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

// Indexed by the number of a UILayer, so the order must follow that enum: 2 is Pop and gives
// "UILayerLv.Pop".
constexpr const char* kLuaLayerNames[] = {"UILayerLv.Background", "UILayerLv.Normal",
                                          "UILayerLv.Pop", "UILayerLv.Guide", "UILayerLv.Lock"};

}  // namespace

void UICacheCC::SetText(const OptionalText& pContent) {
    if (!_Text) {
        _Text = GoCache->GetComponent<Text>();
    }
    if (_Text) {
        _Text->text = pContent.value_or("");
    }
}

void UICacheCC::SetClick(LuaFunction pFunc) {
    UIEvent::Get(GoCache)->OnClick = std::move(pFunc);
}

Handle<Image> UICacheCC::FoundImage() {
    if (!_Image) {
        _Image = GoCache->GetComponent<Image>();
    }
    return _Image;
}

void UICacheCC::SetSprite(const std::string& pPath) {
    if (const Handle<Image> image = FoundImage()) {
        CMgrRes::Instance().SetSprite(image, pPath);
    }
}

std::string UIForm::GetLuaLayerName(int pLayer) {
    return pLayer >= 0 && pLayer < static_cast<int>(std::size(kLuaLayerNames))
               ? kLuaLayerNames[pLayer]
               : "";
}

void UIForm::OnWake() {
    FormCanvas = Owner().GetComponent<Canvas>();
    FormCollider = Owner().GetComponent<GraphicRaycaster>();
    FormAnimator = Owner().GetComponent<Animator>();
    Refit();
}

void UIForm::Refit() {
    UIRectLayout();
    Scaler();
}

Dictionary<std::string, Ref<UICacheCC>> UIForm::CacheDic() {
    if (!_CacheDic) {
        // Empty rather than none, so that the next call does not build again. Names are read once
        // here: a child renamed or listed later is not seen.
        _CacheDic = {};
        for (const Handle<SceneObject>& child : CacheComponent.OrEmpty()) {
            // A missing child throws, as a duplicate name does; what came before stays cached.
            _CacheDic.Add(child->Name(), New<UICacheCC>(child));
        }
    }
    return _CacheDic;
}

Ref<UICacheCC> UIForm::Cached(const std::string& name) {
    return CacheDic()[name];
}

void UIForm::SetText(const std::string& name, const OptionalText& pContent) {
    Cached(name)->SetText(pContent);
}

void UIForm::SetClick(const std::string& name, LuaFunction pFunc) {
    Cached(name)->SetClick(std::move(pFunc));
}

void UIForm::SetSprite(const std::string& name, const std::string& sprite) {
    Cached(name)->SetSprite(sprite);
}

void UIForm::SetActive(const std::string& name, bool pEnabled) {
    if (const Ref<UICacheCC>* cached = CacheDic().Find(name)) {
        (*cached)->SetActive(pEnabled);
    }
}

Handle<SceneObject> UIForm::GetCacheGo(const std::string& name) {
    const Ref<UICacheCC>* cached = CacheDic().Find(name);
    return cached ? (*cached)->GoCache : nullptr;
}

void UIForm::SetState(const std::string& pStateName) {
    CurState = pStateName;
    const std::string timer = fmt::format("Form_State_Change_Finish_{}", Owner().InstanceId());
    // OnAnimationFinish reports whatever CurState holds when it runs, so a timer left from the
    // previous state would announce this one too early. The instance id in the timer's name keeps
    // forms from cancelling each other's.
    CMgrTimer::Instance().Cancel(timer);
    const int place = AniBindedList.OrEmpty().IndexOf(pStateName);
    if (place < 0) {
        OnAnimationFinish();
        return;
    }
    FormAnimator->SetEnabled(true);
    FormAnimator->SetTrigger(pStateName);
    // The two lists run in parallel, so each state needs a length at its own index. A "Show" of
    // 0.8 s is reported after 1.3 s.
    const float length = AniLenghtBindedList[place] + (pStateName == _StateShow ? 0.5f : 0.0f);
    CMgrTimer::Instance().AddDelay(timer, length, WhileAlive(this, &UIForm::OnAnimationFinish),
                                   Owner());
}

void UIForm::OnAnimationFinish() {
    // The check also spares forms without an animator: a state outside the list never touches it.
    if (AniBindedList.OrEmpty().Contains(CurState)) {
        FormAnimator->Update(FormAnimator->GetCurrentAnimatorStateInfo(0).length);
    }
    OnFinishEvent(CurState);
}

void UIForm::UpdateAnimationDefault() {
    if (AniBindedList.OrEmpty().Contains(_StateShow)) {
        FormAnimator->SetEnabled(true);
        FormAnimator->SetTrigger(_StateShow);
        FormAnimator->Update(0);
    }
}

void UIForm::OnFinishEvent(const std::string& pEventName) {
    if (_OnFinishFuc) {
        _OnFinishFuc(pEventName);
    }
}

void UIForm::SetCanvasLayer(int layer) {
    CurLayer = layer;
    if (!FormCanvas) {
        FormCanvas = Owner().GetComponent<Canvas>();
    }
    FormCanvas->SetOverridesSorting(true);
    FormCanvas->sortingOrder = layer;
}

void UIForm::UIRectLayout() {
    if (Service<Screen>().Width() <= 1920) {
        return;
    }
    const CMgrUI& manager = CMgrUI::Instance();
    // Both start at 0, so a form keeps its template's offsets until a margin first differs from 0.
    if (diffx == manager.AreaX && diffy == manager.AreaY) {
        return;
    }
    diffx = manager.AreaX;
    diffy = manager.AreaY;
    RectTransform& rectangle = *Owner().GetComponent<RectTransform>();
    Vector2 low = rectangle.OffsetMin();
    Vector2 high = rectangle.OffsetMax();
    // A side margin wins over a vertical one: AreaX 60 gives offsets 60 and -60 in x and leaves y
    // as it was.
    if (diffx > 0) {
        low.x = diffx;
        high.x = -diffx;
    } else if (diffy > 0) {
        low.y = diffy;
        high.y = -diffy;
    } else {
        low = high = Vector2(0);
    }
    rectangle.SetOffsets(low, high);
}

void UIForm::Scaler() {
    if (backgrounds.IsNoneOrEmpty()) {
        return;
    }
    if (!uiRootRt) {
        const Handle<SceneObject> root = FindObject("Mgr_UI/UI_Root");
        uiRootRt = root ? root->GetComponent<RectTransform>() : nullptr;
        if (!uiRootRt) {
            return;
        }
    }
    const Vector2 root = uiRootRt->Size();
    std::erase_if(covers_, [](const auto& cover) { return !cover.first; });
    for (const Handle<RectTransform>& background : backgrounds) {
        if (!background) {
            continue;
        }
        auto known = std::ranges::find(covers_, background, &decltype(covers_)::value_type::first);
        if (known == covers_.end()) {
            // No real size is -1, so a background passed over below for a zero side is measured
            // afresh next time.
            known = covers_.insert(covers_.end(), {background, {background->Size(), Vector2(-1)}});
        } else if (background->Size() != known->second.given) {
            known->second.authored = background->Size();
        }
        const float w = known->second.authored.x;
        const float h = known->second.authored.y;
        // A side of 0 has no shape to keep: its cover would be of infinite size.
        if (!(w > 0 && h > 0 && root.x > 0 && root.y > 0)) {
            continue;
        }
        // The side that would fall short is fitted and the other overflows. In a root of 1600 by
        // 1000, a 1000 by 500 background becomes 2000 by 1000 and a square one 1600 by 1600.
        // Rounding up leaves no sliver uncovered.
        const Vector2 size = root.x / root.y < w / h
                                 ? Vector2(std::ceil(w * (root.y / h)), std::ceil(root.y))
                                 : Vector2(std::ceil(root.x), std::ceil((root.x / w) * h));
        known->second.given = size;
        if (background->Size() != size) {
            background->SetSize(size);
        }
    }
}

void UIForm::ReflashSize() {
    RebuildLayout(Owner());
}

void UIForm::Dispose() {
    // With the list gone too, a later CacheDic() builds an empty dictionary, so the old names
    // become unknown.
    CacheComponent = nullptr;
    _CacheDic = nullptr;
    EventListener = nullptr;
}

}  // namespace tactics
