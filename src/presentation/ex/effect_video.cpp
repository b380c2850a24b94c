/*
 * Plays a unit's cut-in on a quad before the fight camera and runs the 3D effect that goes with
 * it. A caller uses PlayVideo first, which keeps the row, the attacker and the flip wish, then
 * opens the movie with New_LoadUsm and starts with RealPlayVideo or New_RealPlayVideo. Both pack
 * their values into a Plan for Start, which launches up to two overlapping routines. These share
 * the mirror flag and the quad: the movie's routine clears both when there is a movie, otherwise
 * Start and the effect's routine do. Handles are tested again after waits, because the scene may
 * have changed by then.
 */
#include "presentation/ex/effect_video.h"

#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/camera/part_stroke.h"
#include "battle_stage/stage/battle_manager.h"
#include "frame/content/resources.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/tween/tweens.h"
#include "presentation/effects/effect_instance.h"
#include "presentation/effects/effect_table.h"

namespace tactics {
namespace {

std::vector<float> Seconds(const Array<float>& times) {
    return times ? std::vector<float>(times.View().begin(), times.View().end())
                 : std::vector<float>{};
}

/// "0", empty and none all mean that there is no such thing.
bool Names(const std::string& name) {
    return !name.empty() && name != "0";
}

}  // namespace

// Only one player is kept: a second one hides its own quad, destroys itself and returns before it
// touches Instance or ExMoviePlayer::Current. The first one switches off the renderer as well as
// the quad's object, so activating the object later, as New_LoadUsm does, shows nothing until
// SetShown(true).
void CEffectVideo::OnStart() {
    if (Instance && Instance.Get() != this) {
        // The battle scene's player stays; this one goes, and its quad is not seen.
        if (EXUSM) {
            EXUSM->SetActive(false);
        }
        Destroy();
        return;
    }
    Instance = this;
    ExMoviePlayer::Current = this;
    if (!EXUSM) {
        LogError("CEffectVideo: the movie quad EXUSM is not set");
        return;
    }
    EXUSMPlayer = EXUSM->GetComponent<MoviePlayer>();
    EXUSMRend = EXUSM->GetComponent<Renderer>();
    SetShown(false);  // until a movie plays
    EXUSM->SetActive(false);
}

// A player that gave way in OnStart must not clear the statics of the one that stayed, so they are
// cleared only by the player they point to.
void CEffectVideo::OnDestroy() {
    if (Instance.Get() == this) {
        Instance = nullptr;
        ExMoviePlayer::Current = nullptr;
    }
}

void CEffectVideo::OnStep() {
    if (SetPlay) {
        SetPlay = false;
        PlayUsm("");
    }
}

void CEffectVideo::OnLateStep() {
    // The quad shows the movie's latest picture; the player replaces its texture when it opens
    // another movie.
    if (!EXUSMPlayer || !EXUSMRend) {
        return;
    }
    const Ref<Texture>& picture = EXUSMPlayer->GetTexture();
    if (picture && picture != shownTexture_) {
        shownTexture_ = picture;
        EXUSMRend->GetMaterial()->SetTexture("_MainTex", picture);
    }
}

void CEffectVideo::PlayVideo(Ref<CEffectData> effect, bool NeedFlipViode,
                             Handle<EffectUnitView> attacker) {
    if (!Mirror) {
        const Handle<Camera> fight = CMgrCamera::Instance().FightCamera;
        if (!fight) {
            throw Error("PlayVideo needs the fight camera");
        }
        Mirror = fight->Owner().AddComponent<MirrorFlipCamera>();
        // The component starts with its flag set, so without this line the camera would be
        // mirrored from here on, before a cut-in starts.
        Mirror->flipHorizontal = false;
    }
    _LuaEffect = std::move(effect);
    _AtkAni = std::move(attacker);
    _NeedFlip = NeedFlipViode;
}

void CEffectVideo::New_LoadUsm(int playerID) {
    if (!EXUSM || !EXUSMPlayer) {
        throw Error("New_LoadUsm needs the movie quad EXUSM with its movie player");
    }
    const std::string path = CMgrRes::Instance().GetResPath(
        "ABOriginal/Role/" + std::to_string(playerID) + "/CriUsm/role.usm", true);
    EXUSM->SetActive(true);
    EXUSMPlayer->SetUrl(path);
}

void CEffectVideo::New_RealPlayVideo(const std::string& EffectName, std::string Ex_Q3DEffectName,
                                     Array<float> Ex_VideoTime, Array<float> Ex_Q3dTime,
                                     std::string Ex_VFXCamera, std::string Ex_AtkPos,
                                     std::string Ex_HitPos, float Ex_AtkAniDelay, int Ex_ShowBG,
                                     bool Q3DSelfPosition, Vector3 q3dPrefabPosition,
                                     std::string Ex_Q3DSonEffectName,
                                     Vector3 Ex_Q3DSonPositionRight,
                                     Vector3 Ex_Q3DSonPositionLeft) {
    Start({.hasMovie = EffectName != "0",
           .effectName = std::move(Ex_Q3DEffectName),
           .movieTimes = Seconds(Ex_VideoTime),
           .effectTimes = Seconds(Ex_Q3dTime),
           .camera = std::move(Ex_VFXCamera),
           .attackerAnchor = std::move(Ex_AtkPos),
           .hitAnchor = std::move(Ex_HitPos),
           .attackerDelay = Ex_AtkAniDelay,
           .showBackground = Ex_ShowBG,
           .atSelf = Q3DSelfPosition,
           .effectPosition = q3dPrefabPosition,
           .sonName = std::move(Ex_Q3DSonEffectName),
           .sonRight = Ex_Q3DSonPositionRight,
           .sonLeft = Ex_Q3DSonPositionLeft,
           .resumeCountsPauses = true});
}

void CEffectVideo::RealPlayVideo() {
    if (!_LuaEffect) {
        throw Error("RealPlayVideo needs the EX row given to PlayVideo");
    }
    const CEffectData& row = *_LuaEffect;
    Start({.hasMovie = row.EffectName != "0",
           .effectName = row.Ex_Q3DEffectName,
           .movieTimes = Seconds(row.Ex_VideoTime),
           .effectTimes = Seconds(row.Ex_Q3dTime),
           .camera = row.Ex_VFXCamera,
           .attackerAnchor = row.Ex_AtkPos,
           .hitAnchor = row.Ex_HitPos,
           .attackerDelay = row.Ex_AtkAniDelay,
           .showBackground = row.Ex_ShowBG,
           .resumeCountsPauses = false});
}

void CEffectVideo::Start(Plan plan) {
    MirrorFlipCamera& mirror = NeedMirror("playing a cut-in");
    mirror.flipHorizontal = _NeedFlip;
    if (const Handle<PartStroke>& stroke = CMgrCamera::Instance().M_PartStroke) {
        stroke->SetEnabled(false);
    }
    // EffectSchedule reads the first and last entries unchecked, so an empty list must not get
    // past this test.
    const bool hasEffect = Names(plan.effectName) && !plan.effectTimes.empty();
    if (plan.hasMovie) {
        StartRoutine(MovieSchedule(plan.movieTimes, Names(plan.effectName)));
    } else {
        // No movie: the quad goes at once, and the mirror with the effect. The movie's schedule
        // is what clears both at its end; without it the fight camera would stay mirrored, and
        // the quad shown, for the rest of the battle.
        if (EXUSM) {
            EXUSM->SetActive(false);
        }
        if (!hasEffect) {
            mirror.flipHorizontal = false;
        }
    }
    if (hasEffect) {
        // This comes last because the move empties the plan, which the movie's branch still reads.
        StartRoutine(EffectSchedule(std::move(plan)));
    }
}

// Times of {0.5, 2, 0.3, 1} wait 0.5 s, show the movie for 2 s, hide it for 0.3 s, show it for 1 s
// and clean up after 3.8 s. A fifth entry would be left over and ignored. With fewer than two
// entries nothing is shown and the cleanup runs at once.
Routine CEffectVideo::MovieSchedule(std::vector<float> times, bool hasEffect) {
    const int count = static_cast<int>(times.size());
    if (count >= 2) {
        if (times[0] > 0.001f) {
            co_await tactics::Seconds(times[0]);
        }
        PlayUsm("");
        co_await tactics::Seconds(times[1]);
        SetShown(false);
        for (int i = 2; i + 1 < count; i += 2) {
            co_await tactics::Seconds(times[i]);
            SetShown(true);
            co_await tactics::Seconds(times[i + 1]);
            SetShown(false);
        }
    }
    if (Mirror) {
        Mirror->flipHorizontal = false;
    }
    SetShown(false);
    if (EXUSMPlayer) {
        EXUSMPlayer->Stop();
    }
    if (EXUSM) {
        EXUSM->SetActive(false);
    }
    // When an effect is named, the background is left as it is; it is switched on here only for a
    // movie on its own.
    if (!hasEffect && CKQBattleMgr::BGRoot) {
        CKQBattleMgr::BGRoot->SetActive(true);
    }
}

// Times of {0.2, 1, 0.5, 2, 0.4, 6} start the effect after 0.2 s with a life of 6 s, then give two
// pauses, after 1 s and 2 s of running. The resume times passed to ShowPlay2 are 1.5 and 3.9 when
// pauses count, and 1 and 3 when they do not. A single entry serves as both the delay and the
// life, with no pause.
Routine CEffectVideo::EffectSchedule(Plan plan) {
    const std::vector<float>& u = plan.effectTimes;
    const int n = static_cast<int>(u.size());
    if (u[0] > 0.0001f) {
        co_await tactics::Seconds(u[0]);
    }
    const float life = u[n - 1];
    const Handle<CKQEffectShow> instance = CKQEffectShowMgr::CreatEffect();
    Handle<CKQEffectShow> effect;
    if (instance) {
        effect =
            instance->InitEXEffect(Mirror && Mirror->flipHorizontal, life, plan.effectName,
                                   plan.camera, plan.attackerAnchor, plan.hitAnchor, _AtkAni,
                                   plan.attackerDelay, plan.showBackground, plan.effectPosition);
    }
    // No movie routine is running to clear the mirror, so it ends with the effect's life, or at
    // once when no effect came up.
    if (!plan.hasMovie) {
        if (effect) {
            StartRoutine(ClearMirrorAfter(life));
        } else if (Mirror) {
            Mirror->flipHorizontal = false;
        }
    }
    if (instance && !effect) {
        instance->Owner().Destroy();  // it found no template
    }
    // Placing the effect and its son needs a live effect object; the pauses run without one, and
    // still slide the quad away.
    const auto live = [&effect] { return effect && effect->MyGameObject; };
    if (plan.atSelf && _AtkAni && live()) {
        if (const Handle<SceneObject> skeleton = _AtkAni->Owner().Find("Watch_3D(Clone)")) {
            effect->MyGameObject->SetPosition(skeleton->Position());
        }
    }
    float resumeAt = 0;
    for (int i = 1; i < n - 1; i += 2) {
        resumeAt += u[i];
        co_await tactics::Seconds(u[i]);
        if (effect) {
            effect->HidePlay2();
        }
        if (plan.resumeCountsPauses) {
            resumeAt += u[i + 1];
        }
        // The wait is cut by 0.1 s, so a pause of 0.5 s resumes the effect after 0.4 s, although
        // resumeAt may count the full 0.5.
        co_await tactics::Seconds(u[i + 1] - 0.1f);
        if (effect) {
            effect->ShowPlay2(resumeAt);
        }
        // Slides the quad out by its own width, to x = -1920 with the default Scal, in 0.2 s.
        // SetShown does not bring it back; PlayUsm does.
        if (EXUSM) {
            TweenMove(*EXUSM, Axis::X, -EXUSM->LocalScale().x, 0.2f);
        }
    }
    if (Names(plan.sonName) && live()) {
        Handle<SceneObject> son = effect->MyGameObject->Find(plan.sonName);
        if (!son) {
            son = effect->MyGameObject;
        }
        // An attacker on the left puts the son at sonRight; one on the right, or one without role
        // data, at sonLeft. If the effect has no child of that name, the whole effect is moved
        // instead.
        const bool onLeft = _AtkAni && _AtkAni->roleData && _AtkAni->roleData->IsLeft;
        son->SetPosition(onLeft ? plan.sonRight : plan.sonLeft);
    }
}

Routine CEffectVideo::ClearMirrorAfter(float seconds) {
    co_await tactics::Seconds(seconds);
    if (Mirror) {
        Mirror->flipHorizontal = false;
    }
}

// Place and size are set on each call because SetShowSprite and the slide after a pause change
// them. The object is made active before Play is called on its player.
void CEffectVideo::PlayUsm(const std::string& /*_ExUsmName*/) {
    if (!EXUSM) {
        LogError("CEffectVideo: no movie quad to show");
        return;
    }
    EXUSM->SetActive(true);
    EXUSM->SetPosition(On1920);
    EXUSM->SetLocalScale(Scal);
    SetShown(true);
    if (EXUSMPlayer) {
        EXUSMPlayer->Play();
    }
}

// Switches the renderer and not the object, so hiding the quad between shown stretches neither
// stops the movie nor deactivates its player.
void CEffectVideo::SetShown(bool shown) {
    if (EXUSMRend) {
        EXUSMRend->SetEnabled(shown);
    }
}

void CEffectVideo::SetShowSprite() {
    if (!EXUSM) {
        return;
    }
    EXUSM->SetPosition(On1920);
    EXUSM->SetLocalScale({2340, 1316, 1});
}

void CEffectVideo::EndMirrorFlip() {
    if (Mirror) {
        Mirror->flipHorizontal = false;
    }
}

std::string CEffectVideo::CurrentEffectName() const {
    if (!_LuaEffect) {
        throw Error("there is no current EX row");
    }
    return _LuaEffect->EffectName;
}

MirrorFlipCamera& CEffectVideo::NeedMirror(const char* operation) const {
    if (!Mirror) {
        throw Error("{} needs PlayVideo first, which puts the mirror on the fight camera",
                    operation);
    }
    return *Mirror;
}

}  // namespace tactics
