/*
 * Flashes a unit's portrait: ShowExHead switches the layers on, restarts their animation, sets the
 * occupation's icon and loads the unit's figure as the head. Two timers of one second follow, one
 * for the layers from the call and one for the head's copy from its arrival. The load's callback
 * holds the component through a handle, since the component may be gone by then.
 */
#include "battle_stage/stage/battle_manager.h"
#include "frame/content/resources.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_components.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/graphics/image.h"
#include "presentation/ex/effect_video.h"

// The EX portrait cut-in.

namespace tactics {
namespace {

/// The icon of each occupation, from 1: defence, attack, firepower, support.
constexpr const char* kOccupationIcons[] = {
    "ABOriginal/Altas/Common/Attr/Img_Ex(fangyu).png",
    "ABOriginal/Altas/Common/Attr/Img_Ex(gongji).png",
    "ABOriginal/Altas/Common/Attr/Img_Ex(huoli).png",
    "ABOriginal/Altas/Common/Attr/Img_Ex(zhiyuan).png",
};

}  // namespace

void EXHead::OnWake() {
    Instance = this;
}

// Leaves Instance alone when another head has taken it over.
void EXHead::OnDestroy() {
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

void EXHead::ShowExHead(const std::string& id, int occupation, int x, int y) {
    SetLayersActive(true);
    if (const Handle<Animator> animator = Owner().GetComponent<Animator>()) {
        animator->Rebind();  // the default clip, from its start
    }
    // An occupation outside 1 to 4 keeps the icon that is already there; 1 picks entry 0 of the
    // table.
    if (occupation >= 1 && occupation <= 4 && LineUp) {
        if (const Handle<Image> icon = LineUp->GetComponent<Image>()) {
            CMgrRes::Instance().SetHotSprite(icon, kOccupationIcons[occupation - 1], false,
                                             nullptr);
        }
    }
    // Started before the load, so the layers close on time even if the head comes late or not at
    // all.
    StartRoutine(CloseAfter(1));
    const Handle<EXHead> self(this);
    CMgrRes::Instance().LoadPrefab(
        "ABOriginal/Role/" + id + "/WatchSpine/Watch_3D.prefab",
        [self, x, y](Handle<SceneObject> head) {
            if (!self || !head) {
                return;
            }
            const Handle<SceneObject> copy = Instantiate(*head, self->HeadRoot, false);
            copy->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
            copy->SetLocalScale({100, 100, 1});
            if (const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance()) {
                stage->SetLayer(copy, "UI");
            }
            // A figure may hold a UI graphic or a scene skeleton; the graphic is looked for first,
            // and only one of them gets the idle loop.
            if (const Handle<SkeletonGraphic> skeleton =
                    copy->GetComponentInChildren<SkeletonGraphic>(Search::IncludeInactive)) {
                if (skeleton->GetState()) {
                    skeleton->GetState()->SetAnimation(0, "idle", true);
                }
            } else if (const Handle<SkeletonAnimation> figure =
                           copy->GetComponentInChildren<SkeletonAnimation>(
                               Search::IncludeInactive)) {
                if (figure->GetState()) {
                    figure->GetState()->SetAnimation(0, "idle", true);
                }
            }
            // The head shows only within the portrait's sprite mask.
            for (const Handle<SkeletonAnimation>& figure :
                 copy->GetComponentsInChildren<SkeletonAnimation>(Search::IncludeInactive)) {
                figure->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
            }
            // The copy goes by its own timer, so that heads do not pile up under HeadRoot from one
            // cut-in to the next.
            copy->Destroy(1);
        });
}

void EXHead::SetLayersActive(bool active) {
    for (const Handle<SceneObject>& layer : {SpriteMask, HeadRoot, BlackBG, LineUp, White}) {
        if (layer) {
            layer->SetActive(active);
        }
    }
}

Routine EXHead::CloseAfter(float seconds) {
    co_await Seconds(seconds);
    SetLayersActive(false);
}

}  // namespace tactics
