#pragma once

#include <string>

#include "battle_rules/shows/screen.h"
#include "platform/animation/skeleton_components.h"
#include "platform/scene/scene_object.h"

// What the stage needs of the unit views, the effects and the movie player, which live in a higher
// layer: the real classes derive from these as well as from the rules' interfaces.

namespace tactics {

class CUIAtkOrder;

/// A unit's figure as the stage and the camera see it (CAnimation).
class StageUnitView : public UnitView {
public:
    bool AtkHid = false;  // it takes part in the current action; written by the camera
    bool IsWorldBoss = false;
    bool thisisleft = false;
    Array<int> PosXY = Array<int>::OfLength(2);  // column and row
    float Mid_X = 0, Mid_Y = 0;                  // offset of the figure's middle
    Handle<SceneObject> MyorderObj;              // the attack-order badge
    Handle<CUIAtkOrder> MyOrder;
    /// The skeletal figure, whose object may carry a Billboard; none while the view has none.
    Handle<SkeletonAnimation> MyAnimation;
    Handle<SceneObject> BuffRoot;  // the parent of the buff effects

    /// Of the figure, which may stand apart from the view's object.
    virtual Vector3 FigurePosition() const = 0;
    virtual void SetFade(bool hidden, float seconds, float endAlpha) = 0;
    virtual void SetFadeNoTime(bool hidden) = 0;
    virtual void EndGrey() = 0;
    /// The charge outline.
    virtual void SetStroke() = 0;
    /// Shows or hides the object of the head-up display.
    virtual void SetBossUIHid(bool shown) = 0;
    /// Back under the slot parent at the slot's position and turn, at once.
    virtual void Recovery(float seconds, int easeType) = 0;
};

/// The effect manager (CKQEffectShowMgr) beside its table.
class StageEffects {
public:
    /// The one that EffectTable::Current is; null when there is none.
    static StageEffects* Current() {
        return dynamic_cast<StageEffects*>(EffectTable::Current.Get());
    }

    /// Stops the battle state's routines and destroys every effect and effect template.
    virtual void ClearAll() = 0;

protected:
    ~StageEffects() = default;
};

/// The EX movie player (CEffectVideo) beside what the rules see of it.
class StageMovie {
public:
    static StageMovie* Current() { return dynamic_cast<StageMovie*>(ExMoviePlayer::Current.Get()); }

    /// Switches the mirror camera's horizontal flip off, when there is a mirror camera.
    virtual void EndMirrorFlip() = 0;
    /// The EffectName of the current effect row (_LuaEffect): "0" when the cut-in has no 3D
    /// effect. An error when there is no current row.
    virtual std::string CurrentEffectName() const = 0;
    /// _NeedFlip: the cut-in is shown mirrored.
    virtual bool NeedFlip() const = 0;

protected:
    ~StageMovie() = default;
};

/// The turn-order strip (CUIupdate) beside what the rules see of it.
class StageTurnStrip {
public:
    /// An error when there is none.
    static StageTurnStrip& Get();

    virtual void RoundAddOne() = 0;
    virtual void ShowRound() = 0;
    virtual void SetZore() = 0;
    virtual void HidShowAtkName() = 0;

protected:
    ~StageTurnStrip() = default;
};

/// The view of a unit as the stage sees it; null for a headless unit or another kind of view.
StageUnitView* StageViewOf(const Handle<UnitView>& view);

}  // namespace tactics
