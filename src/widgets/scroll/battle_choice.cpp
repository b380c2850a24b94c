/*
 * Slides the panels and entries of a battle chooser with tweens on local x, reorders its buttons
 * and fills in two labels. Each component publishes itself in a static Instance when it starts, so
 * Instance is empty before that. PanelDoMove sets IsPanelMove and the tween's completion clears
 * it, which lets one panel slide run at a time.
 */
#include "platform/tween/tweens.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "widgets/scroll/scroll_helpers.h"

namespace tactics {

Handle<UIBattleChooseScroll> UIBattleChooseScroll::Instance;
Handle<UIBattleChooseBtn> UIBattleChooseBtn::Instance;

void UIBattleChooseScroll::SetScrollContent(Handle<SceneObject> _ScrollObj,
                                            Handle<SceneObject> _ContentObj) {
    const Handle<ScrollRect> view = _ScrollObj ? _ScrollObj->GetComponent<ScrollRect>() : nullptr;
    const Handle<RectTransform> content =
        _ContentObj ? _ContentObj->GetComponent<RectTransform>() : nullptr;
    if (view && content) {
        view->content = content;
    }
}

void UIBattleChooseScroll::CheckPointScrollAim(Handle<SceneObject> _targetObj,
                                               Handle<SceneObject> _Root, float _duration,
                                               Ease _EaseType,
                                               std::function<void()> _CallBackFunc) {
    // Without an image on the root nothing moves and the callback never runs, so a caller can't
    // rely on it to carry on.
    if (!_Root || !_Root->GetComponent<Image>()) {
        return;
    }
    // For an unscaled direct child of the root at x 300, the root goes to 660, and 660 + 300 puts
    // the child at 960.
    Tween tween = TweenLocalMove(*_Root, Axis::X, 960 - _targetObj->LocalPosition().x, _duration)
                      .SetEase(_EaseType);
    if (_CallBackFunc) {
        tween.OnComplete(std::move(_CallBackFunc));
    }
}

void UIBattleChooseBtn::OnStart() {
    Instance = this;
    curMode = Enum_CurBattleMode::Normal_Selected;
}

void UIBattleChooseBtn::PanelDoMove(Handle<SceneObject> panelObj, int Forward) {
    if (IsPanelMove) {
        return;
    }
    const float x = panelObj->LocalPosition().x;
    float end = 0;
    // From 0, a 2 leads to -956 and a 1 is refused; from -956, a 1 leads back to 0 and a 2 is
    // refused.
    if (Forward == 2 && x > -kPanelStep) {
        end = x - kPanelStep;
    } else if (Forward == 1 && x < 0) {
        end = x + kPanelStep;
    } else {
        return;
    }
    // Set only after the early returns: they start no tween, so nothing would clear the flag
    // again.
    IsPanelMove = true;
    TweenLocalMove(*panelObj, Axis::X, end, 1)
        .SetEase(Ease::OutExpo)
        .OnComplete(WhileAlive(this, &UIBattleChooseBtn::EndPanelMove));
}

void UIBattleChooseBtn::UIImageSwitch(Handle<SceneObject> cur_Btn, Handle<SceneObject> last_Btn,
                                      float startValue, float endValue, float totalTime,
                                      int modeNum) {
    if (!cur_Btn) {
        throw Error("UIImageSwitch needs the current button");
    }
    const auto mode = static_cast<Enum_CurBattleMode>(modeNum);
    if (mode == Enum_CurBattleMode::Normal_Unselected ||
        mode == Enum_CurBattleMode::Hard_Unselected ||
        mode == Enum_CurBattleMode::Nightmare_Unselected) {
        // Each call puts its button first, so the later call wins: last_Btn ends up first among
        // its siblings, ahead of cur_Btn when both share a parent.
        cur_Btn->SetAsFirstSibling();
        if (last_Btn) {
            last_Btn->SetAsFirstSibling();
        }
    }
    Start_Value = startValue;
    End_Value = endValue;
    Total_Time = totalTime;
}

void UIBattleChooseBtn::CheckPointEnterImgUpdate(std::string mode, std::string Name,
                                                 Handle<SceneObject> text,
                                                 Handle<SceneObject> modeTxt) {
    // Either label may be missing without keeping the other from being filled.
    if (const Handle<Text> label = text ? text->GetComponent<Text>() : nullptr) {
        label->text = std::move(Name);
    }
    if (const Handle<Text> label = modeTxt ? modeTxt->GetComponent<Text>() : nullptr) {
        label->text = std::move(mode);
    }
}

}  // namespace tactics
