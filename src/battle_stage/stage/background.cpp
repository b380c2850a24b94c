/*
 * Shifts the background layers against the fight camera, flickers the lights, tints the sprites,
 * and switches the stage between the world-boss layout and the normal one. OnStart records where
 * the camera and the layers stand, and OnStep places each layer from those starting points instead
 * of its last position, so errors do not add up.
 */
#include "battle_stage/stage/background.h"

#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/stage/battle_manager.h"
#include "platform/core/random.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

CKQBattleMgr& Stage() {
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        throw Error("the background needs the stage on \"KQMgr\"");
    }
    return *stage;
}

SceneObject& Grid(const Handle<SceneObject>& root) {
    if (!root) {
        throw Error("the stage has no FloorRoot_Left or FloorRoot_Right");
    }
    return *root;
}

}  // namespace

void CKQBgSpr::SetColor(Color _color, float _time) {
    for (const Handle<SpriteRenderer>& sprite : List_BG.OrEmpty()) {
        if (SpriteRenderer* target = sprite.Get()) {
            TweenValue(
                *target, [target] { return target->color; },
                [target](Color color) { target->color = color; }, _color, _time);
        }
    }
}

void CKQBgSpr::SetWorldBoss() {
    IsBoss = true;
    Grid(Stage().FloorRoot_Right).SetActive(false);
}

void CKQBgSpr::SetNormal() {
    IsBoss = false;
    CKQBattleMgr& stage = Stage();
    // The right unit root may be missing and is then passed over, while a missing grid root is an
    // error.
    if (CKQBattleMgr::RightRoot) {
        CKQBattleMgr::RightRoot->SetPosition(Vector3(0));
    }
    Grid(stage.FloorRoot_Left).SetPosition(Vector3(0));
    SceneObject& right = Grid(stage.FloorRoot_Right);
    right.SetPosition(Vector3(0));
    right.SetActive(true);
}

void CKQBgSpr::OnStart() {
    if (!StartFollow) {
        return;
    }
    const Handle<Camera> camera = CMgrCamera::Instance().FightCamera;
    if (!camera) {
        throw Error("the background follows the fight camera, and there is none");
    }
    FollowCamera = &camera->Owner();
    if (Light) {
        Light->SetParent(FollowCamera);
    }
    const Vector3 at = FollowCamera->Position();
    chushiX = at.x;
    chushiY = at.y;
    if (!List_Follow.IsNoneOrEmpty()) {
        List_OriPos = List<Vector2>();
        for (const Handle<SceneObject>& follower : List_Follow) {
            // A missing follower still gets an entry, since the follow, speed and origin lists are
            // matched by index.
            const Vector3 position = follower ? follower->Position() : Vector3(0);
            List_OriPos.Add({position.x, position.y});
        }
    }
}

void CKQBgSpr::OnStep() {
    if (StartFollow && FollowCamera && List_Follow && List_Speed && List_OriPos) {
        const Vector3 at = FollowCamera->Position();
        const float dx = at.x - chushiX, dy = at.y - chushiY;
        // The lists can differ in length; a layer without a speed or an origin stays where it is.
        const int count = std::min({List_Follow.Count(), List_Speed.Count(), List_OriPos.Count()});
        for (int k = 0; k < count; ++k) {
            if (const Handle<SceneObject> follower = List_Follow[k]) {
                // With speed 0.5, a camera 2 to the right of its start puts a layer from x 10 at
                // 9. Speed 0 leaves the layer in place, and -1 moves it along with the camera.
                // Depth is kept.
                const Vector2 origin = List_OriPos[k], speed = List_Speed[k];
                follower->SetPosition(
                    {origin.x - dx * speed.x, origin.y - dy * speed.y, follower->Position().z});
            }
        }
    }
    if (!IsFlash) {
        return;
    }
    FlashTime -= Time::Delta();
    // With FlashTime at its default 0, the first flash comes as soon as any time has passed.
    if (FlashTime >= 0) {
        return;
    }
    RandomSource& random = LooksRandom();
    const List<Handle<SceneObject>> lights = List_Flash.OrEmpty();
    const int chosen = random.Range(0, lights.Count());
    for (int k = 0; k < lights.Count(); ++k) {
        const Handle<SceneObject> light = lights[k];
        // The chosen light comes back without a draw of its own. Each other one needs 8, 9 or 10
        // out of 1 to 10, three chances in ten, given that the upper bound is left out as in the
        // index draw above.
        const bool comesBack = k == chosen || random.Range(1, 11) >= 8;
        if (light) {
            // Switching off first gives a light that is already on a fresh activation, where
            // setting it active again would change nothing.
            light->SetActive(false);
            light->SetActive(comesBack);
        }
    }
    FlashTime = random.Range(3.0f, 6.0f);
}

void CKQBgSpr::OnDestroy() {
    if (Light) {
        // OnStart may have put the light below the camera, where it would outlive the background
        // if it were not destroyed here.
        Light->Destroy();
    }
}

}  // namespace tactics
