#pragma once

#include <string>
#include <vector>

#include "battle_stage/links.h"
#include "platform/render/renderer.h"
#include "platform/scene/routine.h"
#include "platform/video/movie_player.h"
#include "presentation/effects/effect_row.h"
#include "presentation/effects/effect_view.h"
#include "presentation/ex/mirror_flip_camera.h"

namespace tactics {

class CKQEffectShow;

/// The EX movie player of the battle scene. It shows a unit's cut-in movie, read from the content
/// cache, on the quad `EXUSM` in front of the fight camera, mirrors the fight camera while the
/// movie plays when asked, and runs the EX 3D effect with its pauses. Two schedules drive it,
/// each a list of seconds:
/// - the movie's: wait v[0], show for v[1], then (hidden v[i], shown v[i+1]) for whole pairs;
/// - the effect's: wait u[0], then (running u[i], paused u[i+1]) for i = 1, 3, … below n − 1;
///   u[n−1] is the effect's life.
/// Both run as routines on the player, and may overlap.
class CEffectVideo : public ExMoviePlayer, public StageMovie {
public:
    static inline Handle<CEffectVideo> Instance;

    Handle<SceneObject> EXUSM;
    /// Found on `EXUSM` when the player starts.
    Handle<MoviePlayer> EXUSMPlayer;
    Handle<Renderer> EXUSMRend;
    Vector3 On1920{0, 300, 1240};
    Vector3 Scal{1920, 1080, 1};
    /// On the fight camera, from the first PlayVideo on.
    Handle<MirrorFlipCamera> Mirror;
    Ref<CEffectData> _LuaEffect;
    bool _NeedFlip = false;
    Handle<EffectUnitView> _AtkAni;
    /// Found set in a frame, it is cleared and the movie is shown.
    bool SetPlay = false;

    void OnStart() override;
    void OnStep() override;
    void OnLateStep() override;
    void OnDestroy() override;

    /// Readies a cut-in of the attacker, from its EX row for RealPlayVideo or with none for
    /// New_RealPlayVideo: puts the mirror on the fight camera, switched off, the first time.
    void PlayVideo(Ref<CEffectData> effect, bool NeedFlipViode, Handle<EffectUnitView> attacker);
    /// Opens the movie of unit template `playerID` from the content cache, without playing it.
    void New_LoadUsm(int playerID);
    /// Starts both schedules from these values: a movie name of "0" has no movie; an effect name
    /// of "0" or an empty one, or an empty effect schedule, has no 3D effect.
    /// The effect resumes after a pause at the time it would have reached without it.
    void New_RealPlayVideo(const std::string& EffectName, std::string Ex_Q3DEffectName,
                           Array<float> Ex_VideoTime, Array<float> Ex_Q3dTime,
                           std::string Ex_VFXCamera, std::string Ex_AtkPos, std::string Ex_HitPos,
                           float Ex_AtkAniDelay, int Ex_ShowBG, bool Q3DSelfPosition,
                           Vector3 q3dPrefabPosition, std::string Ex_Q3DSonEffectName,
                           Vector3 Ex_Q3DSonPositionRight, Vector3 Ex_Q3DSonPositionLeft);
    /// The same from the row given to PlayVideo, with no self position, effect position or son
    /// effect; the effect resumes where it stopped.
    void RealPlayVideo();
    /// Shows and plays the opened movie; the name is not used.
    void PlayUsm(const std::string& _ExUsmName);
    /// Places the quad for the start of a battle.
    void SetShowSprite() override;

    // What the stage asks.
    void EndMirrorFlip() override;
    std::string CurrentEffectName() const override;
    bool NeedFlip() const override { return _NeedFlip; }

private:
    struct Plan {
        bool hasMovie = false;
        std::string effectName;
        std::vector<float> movieTimes, effectTimes;
        std::string camera, attackerAnchor, hitAnchor;
        float attackerDelay = 0;
        int showBackground = 0;
        bool atSelf = false;
        Vector3 effectPosition{0};
        std::string sonName;
        Vector3 sonRight{0}, sonLeft{0};
        bool resumeCountsPauses = true;
    };

    void Start(Plan plan);
    Routine MovieSchedule(std::vector<float> times, bool hasEffect);
    Routine EffectSchedule(Plan plan);
    Routine ClearMirrorAfter(float seconds);
    void SetShown(bool shown);
    MirrorFlipCamera& NeedMirror(const char* operation) const;

    Ref<Texture> shownTexture_;
};

/// The EX portrait cut-in: five layers flashed for a second with the unit's head and its
/// occupation's icon.
class EXHead : public Component {
public:
    static inline Handle<EXHead> Instance;

    Handle<SceneObject> SpriteMask, BlackBG, LineUp, White;
    /// Where the unit's head is put; switched with the other four.
    Handle<SceneObject> HeadRoot;

    void OnWake() override;
    void OnDestroy() override;

    /// Shows the cut-in of unit template `id`, with the icon of occupation 1 to 4, its head at
    /// (x, y) below the head root.
    void ShowExHead(const std::string& id, int occupation, int x, int y);

private:
    void SetLayersActive(bool active);
    Routine CloseAfter(float seconds);
};

}  // namespace tactics
