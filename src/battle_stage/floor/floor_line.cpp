/*
 * Draws the target line from a tile to a unit: a dot at the tile, a line that grows toward the
 * unit, then a dot at the end. StartSleLine writes the class-level line state and starts
 * IeSleLine, which copies templates from DicFloorEff, so those must be loaded first. ThisEndLine
 * stops the routine and destroys the copies.
 */
#include <cmath>

#include "battle_stage/floor/floor.h"
#include "battle_stage/stage/battle_manager.h"
#include "platform/scene/instantiate.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

constexpr Vector3 kWorldBossLineEnd{185, -70, -104};
constexpr float kLineLength = 225;  // of the line template's stretching child at scale 1

Handle<SceneObject> ShownCopy(const Handle<SceneObject>& original, Vector3 position) {
    const Handle<SceneObject> copy =
        Instantiate(*original, CKQBattleMgr::Instance()->BefFightEffRoot, false);
    copy->SetActive(true);
    copy->SetPosition(position);
    return copy;
}

}  // namespace

void CFloor::StartSleLine(Handle<StageUnitView> _MbAni, bool _IsRed) {
    if (LineCoroutineIng || LastCAnimation == _MbAni.Get()) {
        return;
    }
    EndSleLine();
    EndAni = _MbAni;
    List_LineFloor.Add(this);
    IsLine = true;
    LineCoroutineIng = true;
    if (Owner().IsActiveInHierarchy()) {
        Coroutine_SleLine = StartRoutine(IeSleLine(_IsRed));
        LastCAnimation = _MbAni;
    }
}

Routine CFloor::IeSleLine(bool isRed) {
    const Handle<SceneObject> line = DicFloorEff.ValueOr(isRed ? line_red : line_yellow, nullptr);
    const Handle<SceneObject> dot = DicFloorEff.ValueOr(isRed ? dot_red : dot_yellow, nullptr);
    const Vector3 end = EndAni->IsWorldBoss ? kWorldBossLineEnd : EndAni->Owner().LocalPosition();
    const Vector3 start = Owner().Position();
    const Vector3 toward = end - start;
    const float flat = glm::length(Vector3(toward.x, 0, toward.z));
    // The height difference loses its sign, so the tilt is 0 to 90 degrees: toward (3, -4, 0) has
    // flat 3 and gives about 53.
    const float tilt = glm::degrees(std::atan2(std::abs(toward.y), flat));
    if (!dot) {
        co_return;
    }
    const Vector3 from = start + Vector3(0, 0, -1);
    SleLine_part1 = ShownCopy(dot, from);
    SleLine_part1->SetLocalEulerAngles({0, 0, tilt});
    if (!line) {
        throw Error("the line template was not loaded");
    }
    SleLine_part2 = ShownCopy(line, from);
    SleLine_part2->LookAt(end);
    if (SleLine_part2->ChildCount() > 0) {
        // A distance of 450 stretches the child to scale 2. The growth lasts as long as the wait
        // below, so the end dot appears when the line arrives.
        TweenScale(*SleLine_part2->Child(0), Axis::X, glm::length(toward) / kLineLength,
                   SleLine_Speed);
    }
    co_await Seconds(SleLine_Speed);
    SleLine_part3 = ShownCopy(dot, end);
    LineCoroutineIng = false;
}

void CFloor::ThisEndLine() {
    if (CKQBattleMgr::FightState == 1) {
        SetType(OccType);
    }
    // Without this, StartSleLine would refuse to aim at the same unit again.
    LastCAnimation = nullptr;
    LineCoroutineIng = false;
    Coroutine_SleLine.Stop();
    // The first dot is made before the other parts, so without it there is nothing else to
    // destroy. The end dot is missing if the line was stopped while growing.
    if (SleLine_part1) {
        SleLine_part1->Destroy();
        for (const Handle<SceneObject>* part : {&SleLine_part2, &SleLine_part3}) {
            if (*part) {
                (*part)->Destroy();
            }
        }
    }
}

}  // namespace tactics
