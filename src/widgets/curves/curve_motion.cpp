/*
 * Moves, turns, scales and fades objects along curves, with progress values advanced in each frame
 * step. A UITX_TransformCurve waits out its delay, then takes its object from a start pose to an
 * end pose. UITX_TransformCurve_Reset rewrites those poses and the duration for a second leg,
 * after which a timer destroys the object or restores the first leg. UITX_CurveDestroy starts that
 * leg for its members and counts down as they end. UITX_GroupCurve and Transform_Curve run on
 * their own.
 */
#include "platform/core/number.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "widgets/curves/curve_effects.h"

namespace tactics {
namespace {

// A missing curve counts as 0, so an axis in Between stays at `from`, while a scale or alpha read
// straight from the curve becomes 0.
float At(const Ref<Curve>& curve, float time) {
    return curve ? curve->Evaluate(time) : 0;
}

/// Each axis from `from` to `to` by its own curve, clamped.
Vector3 Between(Vector3 from, Vector3 to, const Ref<Curve>& x, const Ref<Curve>& y,
                const Ref<Curve>& z, float time) {
    return {Lerp(from.x, to.x, At(x, time)), Lerp(from.y, to.y, At(y, time)),
            Lerp(from.z, to.z, At(z, time))};
}

}  // namespace

void UITX_TransformCurve::PoseAtStart() {
    if (ispos) {
        Owner().SetLocalPosition(startpos);
    }
    if (isrota) {
        Owner().SetLocalEulerAngles(startrota);
    }
    if (isscale) {
        Owner().SetLocalScale(startscale);
    }
    TransformCurveReset();
}

void UITX_TransformCurve::OnStart() {
    TransformCurveReset();
}

// `swith` is left alone: an unfinished run starts over with its delay, a finished one stays
// finished until TransformCurveReset.
void UITX_TransformCurve::OnDisable() {
    time = 0;
    t = 0;
}

void UITX_TransformCurve::TransformCurveReset() {
    time = 0;
    t = 0;
    swith = true;
}

void UITX_TransformCurve::OnStep() {
    if (!swith) {
        return;
    }
    // The step in which `t` passes the delay leaves `time` at 0, so that frame shows the pose for
    // 0. Even with a delay of 0 the movement begins in the second step.
    if (!(t > delay)) {
        t += Time::Delta();
    } else {
        time += ShareOf(Time::Delta(), timemax);
    }
    // Exactly 1 is still posed. With shares of 0.4 a frame, `time` runs 0.4, 0.8, 1.2, and the
    // pose for 0.8 remains.
    if (time > 1) {
        // The last pose stays the one of the frame before.
        swith = false;
        return;
    }
    if (t >= delay) {
        if (ispos) {
            OntxLocalpos();
        }
        if (isrota) {
            Ontxrota();
        }
        if (isscale) {
            OntxLocalscale();
        }
    }
}

void UITX_TransformCurve::OntxLocalpos() {
    Owner().SetLocalPosition(startpos + (endpos - startpos) * Clamp01(At(psoCurve, time)));
}

void UITX_TransformCurve::Ontxrota() {
    const Vector3 angles = Between(startrota, endrota, rotaXCurve, rotaYCurve, rotaZCurve, time);
    xx = angles.x;
    yy = angles.y;
    zz = angles.z;
    Owner().SetLocalEulerAngles(angles);
}

void UITX_TransformCurve::OntxLocalscale() {
    vector3 = Between(startscale, endscale, scaleXCurve, scaleYCurve, scaleZCurve, time);
    Owner().SetLocalScale(vector3);
}

void UITX_TransformCurve::TakeStartPose() {
    startpos = Owner().LocalPosition();
    startrota = Owner().LocalEulerAngles();
    startscale = Owner().LocalScale();
}

void UITX_TransformCurve::TakeEndPose() {
    endpos = Owner().LocalPosition();
    endrota = Owner().LocalEulerAngles();
    endscale = Owner().LocalScale();
}

void UITX_TransformCurve_Reset::Save() {
    // Saves once only: the second leg overwrites the start pose and duration in `tc`, so a later
    // save would record those instead of the originals.
    if (hasSaved_) {
        return;
    }
    hasSaved_ = true;
    tc = Owner().GetComponent<UITX_TransformCurve>();
    savepos = tc->startpos;
    saverota = tc->startrota;
    savescale = tc->startscale;
    savemaxtime = tc->timemax;
    if (isig) {
        ig = Owner().GetComponent<UITX_imageGradient>();
        savegradient = ig->gradient;
        saveigmaxtime = ig->maxTime;
    }
    if (!fu) {
        fu = Owner().GetComponentInParent<UITX_CurveDestroy>();
    }
}

void UITX_TransformCurve_Reset::TXTransformCurveReset() {
    Save();
    UITX_TransformCurve& curve = *tc;
    curve.timemax = endshichang;
    // The old end must become the new start before endpos1 replaces it. A first leg from A to B
    // thus continues from B to endpos1.
    curve.startpos = curve.endpos;
    curve.startrota = curve.endrota;
    curve.startscale = curve.endscale;
    curve.endpos = endpos1;
    curve.endrota = endrota1;
    curve.endscale = endscale1;
    if (isig) {
        ig->maxTime = endshichang;
        ig->gradient = gradient1;
        ig->ImageGradientReset();
    }
    curve.TransformCurveReset();
    CallAfter(endshichang, WhileAlive(this, xiaohui ? &UITX_TransformCurve_Reset::Onxiaohui
                                                    : &UITX_TransformCurve_Reset::Onhuanyuan));
}

void UITX_TransformCurve_Reset::Onxiaohui() {
    fu->ZijiDestroy();
    Owner().Destroy();
}

void UITX_TransformCurve_Reset::Onhuanyuan() {
    UITX_TransformCurve& curve = *tc;
    curve.timemax = savemaxtime;
    // After the second leg the start holds B, the first leg's end. It goes back to the end before
    // the saved A overwrites it.
    curve.endpos = curve.startpos;
    curve.endrota = curve.startrota;
    curve.endscale = curve.startscale;
    curve.startpos = savepos;
    curve.startrota = saverota;
    curve.startscale = savescale;
    if (isig) {
        ig->maxTime = saveigmaxtime;
        ig->gradient = savegradient;
    }
    Owner().SetActive(false);
}

// Members destroy themselves after their second leg, so some may be gone by a later call; the
// others are still switched.
void UITX_CurveDestroy::UITX_sonsReset_true() {
    for (const Handle<UITX_TransformCurve_Reset>& son : sons) {
        if (son) {
            son->Owner().SetActive(true);
        }
    }
}

// Despite the name, members are switched on here too; Onhuanyuan switches them off once the second
// leg is over.
void UITX_CurveDestroy::UITX_sonsReset_false() {
    for (const Handle<UITX_TransformCurve_Reset>& son : sons) {
        if (son) {
            son->Owner().SetActive(true);
            son->TXTransformCurveReset();
        }
    }
}

void UITX_CurveDestroy::ZijiDestroy() {
    // With a size of 3, the third call reaches 0 and destroys the group's object.
    size = WrapSub(size, 1);
    if (size <= 0) {
        Owner().Destroy();
    }
}

void UITX_GroupCurve::OnWake() {
    group = Owner().GetComponent<CanvasGroup>();
}

void UITX_GroupCurve::OnStart() {
    group->alpha = alpha;
}

void UITX_GroupCurve::Reset() {
    group->alpha = alpha;
    time = 0;
}

void UITX_GroupCurve::OnStep() {
    time += ShareOf(Time::Delta(), timemax);
    if (time >= delay) {
        // The curve is read from 0 once the delay is over: `time` 0.75 with a delay of 0.5 reads
        // it at 0.25.
        group->alpha = At(curve, time - delay);
    }
}

void Transform_Curve::OnStart() {
    aaa = bbb = Owner().LocalScale();
    isop = true;
}

void Transform_Curve::OnEnable() {
    // Starts from the scale recorded in OnStart, not the current one, which the curve has already
    // multiplied.
    aaa = bbb;
    isop = true;
    time = 0;
}

void Transform_Curve::OnStep() {
    if (!isop) {
        return;
    }
    // Clamping makes the last pose fall exactly at 1 before the run stops.
    time = Clamp01(time + ShareOf(Time::Delta(), t));
    Owner().SetLocalScale(At(scale, time) * aaa);
    if (time >= 1) {
        time = 0;
        isop = false;
    }
}

}  // namespace tactics
