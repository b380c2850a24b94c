#pragma once

#include "battle_stage/links.h"
#include "platform/animation/skeleton_components.h"

namespace tactics {

class CKQEffectShow;

/// What an effect asks of a unit's figure (CAnimation derives from this): its anchors and looks,
/// its buff stack and the registrations of the effects that follow its clips.
class EffectUnitView : public StageUnitView {
public:
    bool IsMonster = false;
    float Monster_Size = 1;  // size factor of the figure
    /// The bone objects of the figure have not been spawned yet; the first effect on a bone does.
    bool IsSHowBone = true;
    /// Offsets of the low, middle and top points from the figure, in world units. Mid_X and
    /// Mid_Y are the stage's.
    float Down_X = 0, Down_Y = 0, Down_Z = 0, Mid_Z = 0, Top_X = 0, Top_Y = 0, Top_Z = 0;
    // MyAnimation is the main figure, and BuffRoot the parent of the buff effects. The stack is
    // three parallel lists, one entry a buff kind.
    List<Handle<SceneObject>> List_Effect;
    List<int> List_EffType;
    List<int> List_SameNumber;

    /// The figure's x-scale; without one +1 on the left, -1 on the right.
    virtual float GetFaceto() = 0;
    /// Tints the figure; each 0..1.
    virtual void SetColor(float r, float g, float b, float a) = 0;

    // Follow effects, one list a clip: each parents the instance and its effect object under the
    // view and plays it with the clip.
    virtual void Add_DC_eff(Handle<CKQEffectShow> effect) = 0;
    virtual void Add_SW_eff(Handle<CKQEffectShow> effect) = 0;
    virtual void Add_XY_eff(Handle<CKQEffectShow> effect) = 0;
    virtual void Add_SJ_eff(Handle<CKQEffectShow> effect) = 0;
    virtual void Add_XL_eff(Handle<CKQEffectShow> effect) = 0;
    virtual void Add_PD0_eff(Handle<CKQEffectShow> effect) = 0;
    virtual void Add_PD1_eff(Handle<CKQEffectShow> effect) = 0;
    virtual void Add_HC1_eff(Handle<CKQEffectShow> effect) = 0;
    virtual void Add_HC2_eff(Handle<CKQEffectShow> effect) = 0;
};

/// The view as an effect sees it; null for a headless unit or another kind of view.
inline EffectUnitView* EffectViewOf(const Handle<UnitView>& view) {
    return dynamic_cast<EffectUnitView*>(view.Get());
}

}  // namespace tactics
