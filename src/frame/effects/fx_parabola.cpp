/*
 * Predicts a projectile's path and draws it as moving dashes. OnStart aims the launcher and
 * creates one hidden line per dash; each fixed step then updates the speed, finds the first hit
 * and lays out the dashes. PositionAt reads arcSpeed and the dash cut-off reads hitTime, so that
 * order has to be kept.
 */
#include "frame/effects/fx_parabola.h"

#include <fmt/core.h>

#include "platform/scene/time.h"

namespace tactics {

void FxParabola::OnStart() {
    SceneObject& launcher = *player;
    launcher.LookAt(endpos);
    Vector3 angles = launcher.EulerAngles();
    // The heading from LookAt stays; only the pitch is replaced.
    angles.x = -65;
    launcher.SetEulerAngles(angles);
    Bullseye->SetActive(false);
    const Handle<SceneObject> arc = launcher.Find("Arc");
    // The list is sized here once. If segmentCount is raised later, SetDash ignores the indexes
    // beyond it.
    LineRendererList = List<Handle<LineRenderer>>();
    for (int k = 0; k < segmentCount; ++k) {
        const std::string name = fmt::format("Arc_{}", k);
        const Handle<SceneObject> dash =
            arc ? SceneObject::Create(name, *arc) : SceneObject::Create(name);
        const Handle<LineRenderer> line = dash->AddComponent<LineRenderer>();
        line->look.startWidth = line->look.endWidth = segmentwidth;
        line->look.widthMultiplier = 5;
        line->SetMaterial(LineMaterial);
        line->SetPositionCount(2);
        line->SetEnabled(false);
        LineRendererList.Add(line);
    }
    currentAngle = Vector3(0);
}

Vector3 FxParabola::PositionAt(float t) const {
    const Vector3 gravity = IsUseGravity ? kGravity : Vector3(0);
    return player->Position() + arcSpeed * t + (t * 0.5f * t) * gravity;
}

void FxParabola::TestHit() {
    const float step = Step();
    hitTime = std::numeric_limits<float>::max();
    hitInfo.reset();
    for (int k = 0; k < segmentCount; ++k) {
        const Vector3 from = PositionAt(k * step);
        const Vector3 to = PositionAt((k + 1) * step);
        // The arc is tested as straight chords, nearest first. At 3 seconds over 40 segments a
        // step is 0.075, so a hit halfway along chord 4 gives 0.3 + 0.0375 = 0.3375.
        if (const std::optional<RaycastHit> hit = Linecast(from, to, HitLayer)) {
            hitInfo = hit;
            Bullseye->SetPosition(hit->point + kUp * 0.1f);
            Bullseye->SetActive(true);
            // Only a line of some length can be hit.
            hitTime = k * step + step * (hit->distance / glm::distance(from, to));
            return;
        }
    }
}

void FxParabola::SetDash(int index, bool shown, float from) {
    if (index >= LineRendererList.Count() || !LineRendererList[index]) {
        return;
    }
    LineRenderer& dash = *LineRendererList[index];
    if (shown) {
        dash.SetPosition(0, PositionAt(from));
        dash.SetPosition(1, PositionAt(from + Step()));
    }
    dash.SetEnabled(shown);
}

void FxParabola::OnFixedStep() {
    arcSpeed = Owner().Forward() * startVelocity;
    const float step = Step();
    const float now = Time::Now();
    currentTimeOffset = (now - arcTimeOffset) * 0.2f;
    // After one dash and one gap the pattern matches itself, so starting again at 0 shows no jump.
    if (currentTimeOffset > step + segmentBreak) {
        currentTimeOffset = 0;
        arcTimeOffset = now;
    }
    TestHit();
    const auto startOf = [&](int k) { return currentTimeOffset + k * (step + segmentBreak); };
    int hiddenFrom = segmentCount;
    for (int k = 0; k < segmentCount; ++k) {
        SetDash(k, true, startOf(k));
        // The last dash to start before the hit is hidden too, though it was just drawn. With
        // starts 0.1 apart and a hit at 0.3375, dash 3 goes and dashes 0 to 2 stay.
        if (k + 1 < segmentCount && startOf(k + 1) > hitTime) {
            hiddenFrom = k;
            break;
        }
    }
    for (int k = hiddenFrom; k < segmentCount; ++k) {
        SetDash(k, false);
    }
}

}  // namespace tactics
