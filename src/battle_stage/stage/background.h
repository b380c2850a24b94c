#pragma once

#include "platform/core/list.h"
#include "platform/render/basic_renderers.h"
#include "platform/scene/component.h"

namespace tactics {

/// The battle background.
class CKQBgSpr : public Component {
public:
    Handle<SceneObject> Light;
    List<Handle<SpriteRenderer>> List_BG;  // the sprites that take colour tweens
    bool StartFollow = false;
    List<Handle<SceneObject>> List_Follow;
    List<Vector2> List_Speed, List_OriPos;
    Handle<SceneObject> FollowCamera;
    Handle<SceneObject> LeftWG, RightWG, BossPoint;  // for the editor; nothing reads them
    Handle<SceneObject> WGRoot;                      // the world-boss warning
    bool IsBoss = false;
    bool IsFlash = false;
    List<Handle<SceneObject>> List_Flash;
    float FlashTime = 0;
    float chushiX = 0, chushiY = 0;
    float BgX = 0, BgY = 0;

    /// A colour tween of every background sprite.
    void SetColor(Color _color, float _time);
    /// Hides the right grid.
    void SetWorldBoss();
    /// Puts both grids and the right unit root back at the origin, and shows the right grid.
    void SetNormal();

    /// Starts following the fight camera, when StartFollow.
    void OnStart() override;
    /// Moves the followers with the camera, and flashes the lights.
    void OnStep() override;
    void OnDestroy() override;

    // The scripts call these around the world-boss warning and player-versus-player reading; by
    // design they change nothing.
    void SetHidWG() {}
    void SetShowWG() {}
    void StartPvpR(float /*_BgX*/, float /*_BgY*/, float /*_duration*/) {}
    void EndPvpR(float /*_duration*/) {}
    void GoPvPMainForm(float /*_duration*/) {}
};

}  // namespace tactics
