/*
 * Turns a script's request for an EX attack into one ExSequence and then plays it as a coroutine.
 * New_ExAni checks that the battle, stage and movie player exist, parses the texts through ReadRow
 * and resolves the hit ids to units; bad input throws there, before the coroutine starts. IeExAni
 * then owns the sequence and works through timed waits, changing state it shares with the rest of
 * the battle: game speed, music volume, camera and stage visibility. An ExUndo in the coroutine's
 * frame remembers speed and volume, so they return even if the routine is stopped halfway.
 */
#include "battle_rules/constants.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/part_stroke.h"
#include "battle_stage/stage/battle_manager.h"
#include "frame/content/resources.h"
#include "frame/sound/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "presentation/ex/effect_video.h"
#include "presentation/unit_view/unit_view.h"

// The EX attack sequence: the stage empties down to the attacker, the EX camera opens, the cut-in
// movie and the 3D effect play with the music lowered, the main target is placed on the effect's
// hit point, and then everything comes back and the next queued EX starts.

namespace tactics {

/// What one EX reads from its row's texts before anything on the stage changes.
struct CAnimation::ExSequence {
    Handle<Unit> mainTarget;  // none without hit ids
    Units secondaryTargets;
    float delay = 0, length = 0;  // _delayTime, _LuaEffectEndtime
    std::string EffectName, soundName;
    float Sound_Delay = 0;
    // From the row's texts.
    float StartOffset_X = 0, StartOffset_Y = 0;
    float EndOffset_X = 0, EndOffset_Y = 0;
    int EndOffset_Z = 0;
    bool Q3DSelfPosition = false;
    // Start as empty arrays because an Array can also be null, as the test on beHitRoles shows.
    // They stay empty when the type text has fewer than two lists.
    Array<float> Ex_VideoTime = Array<float>::OfLength(0), Ex_Q3dTime = Array<float>::OfLength(0);
    std::string Ex_Q3DEffectName, Ex_VFXCamera, Ex_AtkPos, Ex_HitPos, Ex_Q3DSonEffectName;
    float Ex_AtkAniDelay = 0;
    int Ex_ShowBG = 0;
    Vector3 Ex_Q3DSonPositionRight{0}, Ex_Q3DSonPositionLeft{0};
    float Ex_HitRoleShowDelay = 0;
    float hideDelay = 0;
};

namespace {

constexpr const char* kFlash = "VFX/Prefab/Buff_Prefab/TongYong_ex_xl_v1.prefab";
constexpr float kCameraLead = 0.8f;  // the EX camera opens this long before the movie

// Both an empty text and "0" mean that a column is unused. The match is exact, so "0.0" counts as
// a value.
bool IsNone(const std::string& text) {
    return text.empty() || text == "0";
}

float FloatOf(const std::string& text, const char* field) {
    if (const auto value = TryParseFloat(text)) {
        return *value;
    }
    throw Error("New_ExAni: {} \"{}\" is not a number", field, text);
}

int IntOf(const std::string& text, const char* field) {
    if (const auto value = TryParseInt(text)) {
        return *value;
    }
    throw Error("New_ExAni: {} \"{}\" is not a whole number", field, text);
}

std::vector<std::string> Parts(const std::string& text, char separator, size_t atLeast,
                               const char* field) {
    std::vector<std::string> parts = Split(text, separator);
    if (parts.size() < atLeast) {
        throw Error("New_ExAni: {} \"{}\" needs {} parts", field, text, atLeast);
    }
    return parts;
}

Array<float> Schedule(const std::string& text) {
    Array<float> times = Array<float>::OfLength(0);
    for (const std::string& piece : Split(text, '_')) {
        times.Add(FloatOf(piece, "type"));
    }
    return times;
}

Vector3 Cell(const std::string& text, const char* field) {
    const std::vector<std::string> parts = Parts(text, ',', 3, field);
    return Vector3(IntOf(parts[0], field), IntOf(parts[1], field), IntOf(parts[2], field));
}

/// Reads the EX's texts; a malformed one is an error to the script.
void ReadRow(CAnimation::ExSequence& ex, const std::string& starting_position,
             const std::string& end_position, const std::string& type, const std::string& animation,
             const std::string& end_object, const std::string& endpoint, int animated_type) {
    const std::vector<std::string> start = Split(starting_position, ',');
    // One piece that is empty or "0" keeps the offsets at zero. Anything else must be a pair:
    // "1.5,2" sets X to 1.5 and Y to 2, while a lone "5" throws for lack of a second part.
    if (start.size() != 1 || IsNone(start[0])) {
        const auto point = Parts(starting_position, ',', 2, "starting_position");
        ex.StartOffset_X = FloatOf(point[0], "starting_position");
        ex.StartOffset_Y = FloatOf(point[1], "starting_position");
    }
    const std::vector<std::string> end = Split(end_position, ',');
    // Fewer than two pieces means no end offset and is no error. Two pieces are not enough, since
    // Parts then asks for three; "1,2,-3,1" gives the offset (1, 2, -3) and turns Q3DSelfPosition
    // on by its fourth piece.
    if (end.size() >= 2) {
        const auto place = Parts(end_position, ',', 3, "end_position");
        ex.EndOffset_X = FloatOf(place[0], "end_position");
        ex.EndOffset_Y = FloatOf(place[1], "end_position");
        ex.EndOffset_Z = IntOf(place[2], "end_position");
        if (place.size() >= 4) {
            ex.Q3DSelfPosition = IntOf(place[3], "end_position") == 1;
        }
    }
    // For other types the remaining texts are not parsed at all. The names stay empty, the
    // schedules have no times, and Ex_HitRoleShowDelay and hideDelay stay zero.
    if (animated_type != 2) {
        return;
    }
    const std::vector<std::string> lists = Split(type, ',');
    // The first list times the movie and the second the 3D effect: "0.5_1.2,0.3" yields {0.5, 1.2}
    // and {0.3}. A single list is dropped and leaves both empty.
    if (lists.size() >= 2) {
        ex.Ex_VideoTime = Schedule(lists[0]);
        ex.Ex_Q3dTime = Schedule(lists[1]);
    }
    if (IsNone(animation)) {
        ex.Ex_Q3DEffectName = ex.Ex_VFXCamera = ex.Ex_AtkPos = ex.Ex_HitPos =
            ex.Ex_Q3DSonEffectName = "0";
    } else {
        // Four names are required, the rest is optional and depends on position. To give the
        // seventh piece, a text must also fill the fifth and sixth with valid numbers.
        const auto names = Parts(animation, ';', 4, "animation");
        ex.Ex_Q3DEffectName = names[0];
        ex.Ex_VFXCamera = names[1];
        ex.Ex_AtkPos = names[2];
        ex.Ex_HitPos = names[3];
        if (names.size() > 4) {
            ex.Ex_AtkAniDelay = FloatOf(names[4], "animation");
        }
        if (names.size() > 5) {
            ex.Ex_ShowBG = IntOf(names[5], "animation");
        }
        if (names.size() > 6) {
            ex.Ex_Q3DSonEffectName = names[6];
        }
        if (names.size() > 7) {
            ex.Ex_Q3DSonPositionRight = Cell(names[7], "animation");
        }
        if (names.size() > 8) {
            ex.Ex_Q3DSonPositionLeft = Cell(names[8], "animation");
        }
    }
    ex.Ex_HitRoleShowDelay = FloatOf(end_object, "end_object");
    ex.hideDelay = FloatOf(endpoint, "endpoint");
}

CKQBattleMgr& Stage() {
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        throw Error("an EX attack needs the battle stage on \"KQMgr\"");
    }
    return *stage;
}

// Covers both an id that is not in AllRole and an entry whose unit handle is empty.
Handle<Unit> UnitOf(const CKQBattleLoop& battle, int gameId) {
    const Handle<Unit>* unit = battle.AllRole.Find(gameId);
    if (!unit || !*unit) {
        throw Error("New_ExAni: no unit of this battle has the game id {}", gameId);
    }
    return *unit;
}

StageUnitView* ViewOf(const Handle<Unit>& unit) {
    return unit ? StageViewOf(unit->MyAni) : nullptr;
}

/// Puts back what a sequence changed when it is stopped before its restore: a stopped EX must not
/// leave the battle slowed or the music low.
class ExUndo {
public:
    ExUndo() = default;
    ExUndo(const ExUndo&) = delete;
    ExUndo& operator=(const ExUndo&) = delete;
    ~ExUndo() {
        // The destructor runs when the coroutine's frame is destroyed, and an exception leaving a
        // destructor ends the program. The error is therefore logged here.
        try {
            if (music_) {
                CMgrAudio::SetVolume(AudioInfo::AudioType::BGM, *music_);
            }
            if (speed_) {
                CKQBattleMgr::SetGameSpeed(*speed_);
            }
        } catch (const Error& error) {
            LogError("an EX that was stopped could not put the battle back: {}", error.what());
        }
    }

    void SpeedChanged(float before) { speed_ = before; }
    void MusicChanged(float before) { music_ = before; }
    /// The sequence has restored both itself.
    void Done() { speed_.reset(), music_.reset(); }

private:
    // An empty value means not changed yet or already restored, so a sequence stopped during the
    // opening pause restores nothing.
    std::optional<float> speed_, music_;
};

}  // namespace

void CAnimation::New_ExAni(Array<int> beHitRoles, float _delayTime, float _LuaEffectEndtime,
                           std::string EffectName, std::string soundName, float Sound_Delay,
                           const std::string& /*starting_point*/,
                           const std::string& starting_position, const std::string& end_object,
                           const std::string& endpoint, const std::string& end_position,
                           const std::string& animation, const std::string& type, int animated_type,
                           float /*_PauseTime*/, float /*_Pausecontinued*/) {
    if (!roleData) {
        throw Error("New_ExAni needs the view's battle data");
    }
    if (!CKQBattleLoop::Instance) {
        throw Error("New_ExAni needs the battle state");
    }
    if (!CEffectVideo::Instance) {
        throw Error("New_ExAni needs the EX movie player of the battle scene");
    }
    Stage();
    // Everything that can fail on the script's input does so before the stage changes.
    ExSequence ex;
    ex.delay = _delayTime;
    ex.length = _LuaEffectEndtime;
    ex.EffectName = std::move(EffectName);
    ex.soundName = std::move(soundName);
    ex.Sound_Delay = Sound_Delay;
    ReadRow(ex, starting_position, end_position, type, animation, end_object, endpoint,
            animated_type);
    const int hitCount = beHitRoles ? beHitRoles.Length() : 0;
    for (int i = 0; i < hitCount; ++i) {
        const int id = beHitRoles.At(i);
        // The first id becomes the main target and must belong to a unit of the battle. In later
        // places 0 is a filler and skipped: {7, 0, 9} gives main target 7 and one secondary
        // target, 9.
        if (i == 0) {
            ex.mainTarget = UnitOf(*CKQBattleLoop::Instance, id);
        } else if (id != 0) {
            ex.secondaryTargets.Add(UnitOf(*CKQBattleLoop::Instance, id));
        }
    }
    StartRoutine(IeExAni(std::move(ex)));
}

// Takes the sequence by value: the parameter then lives in the coroutine's frame, while a
// reference to the local in New_ExAni would dangle after the first wait.
Routine CAnimation::IeExAni(ExSequence ex) {
    ExUndo undo;
    // Held by handle: a script may destroy the player while the sequence waits.
    const Handle<CEffectVideo> video = CEffectVideo::Instance;
    // Not mirrored during this EX.
    video->PlayVideo(nullptr, false, this);
    video->New_LoadUsm(roleData->m_ID);
    Stage().DelayShow(ex.hideDelay, ViewOf(ex.mainTarget));
    CKQBattleLoop::Instance->IeRecovery(ex.hideDelay, ex.mainTarget, ex.secondaryTargets);
    LuaSetAni(0, "dj", true);
    // A loop, since the battle may be paused again by the time the wait ends.
    while (Stage().IsPause) {
        co_await CKQBattleLoop::Instance->waitPause->Begin();
    }
    Stage().New_SetRoleUI(this, ex.EffectName);
    // Saved before the speed is set to 1. A battle running at 2 plays the EX at 1 and returns to
    // 2, through the normal end or through ExUndo.
    const float speed = Time::Scale();
    CKQBattleMgr::SetGameSpeed(1);
    undo.SpeedChanged(speed);
    // The delay is split around the camera opening: with 2 seconds, 1.2 pass here and 0.8 after
    // it, so the movie starts 2 seconds in.
    co_await Seconds(ex.delay - kCameraLead);

    CMgrCamera::Instance().OpenExCamera(kCameraLead);
    // The load may finish after this view is gone, so the callback holds a handle and tests it
    // instead of using the bare pointer.
    const Handle<CAnimation> self(this);
    CMgrRes::Instance().LoadPrefab(kFlash, [self](Handle<SceneObject> flash) {
        if (!self || !flash || !self->MyAnimation) {
            return;
        }
        const Handle<SceneObject> copy = Instantiate(*flash, &self->MyAnimation->Owner(), false);
        copy->SetLocalPosition(Vector3(0));
        Stage().SetLayer(copy, "Role");
        copy->Destroy(1);
    });
    co_await Seconds(kCameraLead);

    if (ex.EffectName != "0") {
        SetHid(true);
    }
    // Exbgm keeps the full volume for the restore at the end. With 0.8 and an Exbgm_low of 0.5 the
    // music goes down to 0.4.
    Exbgm = CMgrAudio::Volume(AudioInfo::AudioType::BGM);
    CMgrAudio::SetVolume(AudioInfo::AudioType::BGM, Exbgm * Exbgm_low);
    undo.MusicChanged(Exbgm);
    CMgrCamera& camera = CMgrCamera::Instance();
    camera.CameraScale(camera.CreatCameraScale_Parameter(
        CBattleData::LookAt_ExAtk_delay, CBattleData::LookAt_ExAtk, this,
        CMgrCamera::CaeraMoveType::LookAtNow, 0, 0, 0, roleData, nullptr, ex.secondaryTargets));
    camera.ReCameraScale(0.01f);
    Stage().HidAll(ex.EffectName);
    CMgrAudio::Instance().PlayFightLap(ex.soundName, 1, ex.Sound_Delay * 30, false, 0, 0);
    Stage().New_SetBGHid(ex.EffectName);
    PlayRole(Audio_EX);
    if (const Handle<CKQBgSpr> background = Stage().MyCBG) {
        background->SetHidWG();
        background->SetColor({1, 1, 1, 0}, 0.5f);
    }
    // Tested again because the waits above gave scripts time to destroy the player. The rest must
    // still run, since speed, volume and stage are restored further down.
    if (video) {
        video->New_RealPlayVideo(
            ex.EffectName, ex.Ex_Q3DEffectName, ex.Ex_VideoTime, ex.Ex_Q3dTime, ex.Ex_VFXCamera,
            ex.Ex_AtkPos, ex.Ex_HitPos, ex.Ex_AtkAniDelay, ex.Ex_ShowBG, ex.Q3DSelfPosition,
            Vector3(ex.EndOffset_X, ex.EndOffset_Y, static_cast<float>(ex.EndOffset_Z)),
            ex.Ex_Q3DSonEffectName, ex.Ex_Q3DSonPositionRight, ex.Ex_Q3DSonPositionLeft);
    } else {
        LogWarning("the EX movie player is gone: the EX of {} goes on without movie or effect",
                   Owner().Name());
    }
    Stage().Grab(ex.Ex_HitRoleShowDelay, ViewOf(ex.mainTarget), ex.StartOffset_X, ex.StartOffset_Y,
                 CBattleData::m_Videoe_Grab_Time);
    Stage().RealGrab();
    Stage().RealDelayShow();
    Stage().RealRecovery();
    // Counted from the start of the movie and not from the call: a delay of 2 and a length of 5
    // bring the restore after 7 seconds, a pause before the start not included.
    co_await Seconds(ex.length);

    if (const Handle<PartStroke>& stroke = CMgrCamera::Instance().M_PartStroke) {
        stroke->SetEnabled(true);
    }
    CKQBattleMgr::SetGameSpeed(speed);
    Stage().ShowAll();
    if (myHpUi) {
        myHpUi->Owner().SetActive(true);
    }
    if (MyAnimation) {
        if (const Handle<Billboard> facing = MyAnimation->Owner().GetComponent<Billboard>()) {
            facing->SetEnabled(true);
        }
    }
    CMgrAudio::SetVolume(AudioInfo::AudioType::BGM, Exbgm);
    undo.Done();
    // Has to come last. The next EX reads the game speed before its first timed wait, so starting
    // it ahead of the restore could make it save 1 instead of the battle's own speed.
    if (CAddSkill::ExNext) {
        CAddSkill::ExNext();
    }
}

}  // namespace tactics
