/*
 * Tells the registry the names of the curve widgets and of their fields, properties and methods.
 * DescribeCurveWidgets is the entry point and hands the same registry to three local functions,
 * for motion, colours and switches. Each registers its components in chained calls that pair a
 * string with a member pointer. Nothing is animated here, and no widget is created.
 */
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "widgets/bindings.h"
#include "widgets/curves/curve_effects.h"

namespace tactics {
namespace {

// Inside this function `Curve` is the component UITX_TransformCurve, not the curve type that
// psoCurve and the other curve members refer to. The alias ends with the function.
void DescribeCurveMotion(Registry& registry) {
    using Curve = UITX_TransformCurve;
    // The strings repeat the member names letter for letter, `psoCurve` and `swith` included.
    // Renaming a C++ member leaves its string as it was, so the registered name changes only if
    // the string is edited as well. PoseAtStart, a public-looking step of the motion code, has no
    // entry here.
    registry.Component<Curve>("UITX_TransformCurve")
        .Field("delay", &Curve::delay)
        .Field("timemax", &Curve::timemax)
        .Field("ispos", &Curve::ispos)
        .Field("startpos", &Curve::startpos)
        .Field("endpos", &Curve::endpos)
        .Field("psoCurve", &Curve::psoCurve)
        .Field("isrota", &Curve::isrota)
        .Field("startrota", &Curve::startrota)
        .Field("endrota", &Curve::endrota)
        .Field("rotaXCurve", &Curve::rotaXCurve)
        .Field("rotaYCurve", &Curve::rotaYCurve)
        .Field("rotaZCurve", &Curve::rotaZCurve)
        .Field("isscale", &Curve::isscale)
        .Field("startscale", &Curve::startscale)
        .Field("endscale", &Curve::endscale)
        .Field("scaleXCurve", &Curve::scaleXCurve)
        .Field("scaleYCurve", &Curve::scaleYCurve)
        .Field("scaleZCurve", &Curve::scaleZCurve)
        .Property("time", &Curve::time)
        .Property("t", &Curve::t)
        .Property("vector3", &Curve::vector3)
        .Property("xx", &Curve::xx)
        .Property("yy", &Curve::yy)
        .Property("zz", &Curve::zz)
        .Property("swith", &Curve::swith)
        .Method("OntxLocalpos", &Curve::OntxLocalpos)
        .Method("Ontxrota", &Curve::Ontxrota)
        .Method("OntxLocalscale", &Curve::OntxLocalscale)
        .Method("TransformCurveReset", &Curve::TransformCurveReset)
        .Method("TakeStartPose", &Curve::TakeStartPose)
        .Method("TakeEndPose", &Curve::TakeEndPose);
    using Reset = UITX_TransformCurve_Reset;
    // `hasSaved_` and Save have no entry. The saved values are filled by the first
    // TXTransformCurveReset, so until then `tc`, `savepos` and the rest do not describe the first
    // leg. `fu` is a field, and Save looks for a parent only when it is empty; a value set
    // beforehand is kept.
    registry.Component<Reset>("UITX_TransformCurve_Reset")
        .Field("endpos1", &Reset::endpos1)
        .Field("endrota1", &Reset::endrota1)
        .Field("endscale1", &Reset::endscale1)
        .Field("isig", &Reset::isig)
        .Field("gradient1", &Reset::gradient1)
        .Field("endshichang", &Reset::endshichang)
        .Field("xiaohui", &Reset::xiaohui)
        .Field("fu", &Reset::fu)
        .Property("tc", &Reset::tc)
        .Property("ig", &Reset::ig)
        .Property("savepos", &Reset::savepos)
        .Property("saverota", &Reset::saverota)
        .Property("savescale", &Reset::savescale)
        .Property("savemaxtime", &Reset::savemaxtime)
        .Property("saveigmaxtime", &Reset::saveigmaxtime)
        .Property("savegradient", &Reset::savegradient)
        .Method("TXTransformCurveReset", &Reset::TXTransformCurveReset)
        .Method("Onxiaohui", &Reset::Onxiaohui)
        .Method("Onhuanyuan", &Reset::Onhuanyuan);
    using Group = UITX_CurveDestroy;
    // `size` is the countdown that ZijiDestroy lowers, separate from the length of `sons`: nothing
    // in the group's methods derives one from the other, so a change to the list does not change
    // the count.
    registry.Component<Group>("UITX_CurveDestroy")
        .Field("sons", &Group::sons)
        .Property("size", &Group::size)
        .Method("UITX_sonsReset_true", &Group::UITX_sonsReset_true)
        .Method("UITX_sonsReset_false", &Group::UITX_sonsReset_false)
        .Method("ZijiDestroy", &Group::ZijiDestroy);
    // The four fields are only read by the motion code, while `group` and `time` are written by
    // it: `group` on waking, `time` in every step. A value set for `time` therefore moves the fade
    // to that point.
    registry.Component<UITX_GroupCurve>("UITX_GroupCurve")
        .Field("curve", &UITX_GroupCurve::curve)
        .Field("delay", &UITX_GroupCurve::delay)
        .Field("timemax", &UITX_GroupCurve::timemax)
        .Field("alpha", &UITX_GroupCurve::alpha)
        .Property("group", &UITX_GroupCurve::group)
        .Property("time", &UITX_GroupCurve::time);
    // No method is listed. A run is replayed by disabling and enabling the component, since
    // OnEnable clears `time` and sets `isop` again. Here `t` is the duration, whereas in
    // UITX_TransformCurve `t` counts the delay.
    registry.Component<Transform_Curve>("Transform_Curve")
        .Field("scale", &Transform_Curve::scale)
        .Field("t", &Transform_Curve::t)
        .Property("time", &Transform_Curve::time)
        .Property("aaa", &Transform_Curve::aaa)
        .Property("bbb", &Transform_Curve::bbb)
        .Property("isop", &Transform_Curve::isop);
}

void DescribeCurveColours(Registry& registry) {
    using Fade = UITX_imageGradient;
    // A second leg with `isig` set replaces `gradient` and `maxTime` and then calls
    // ImageGradientReset; Onhuanyuan puts both values back.
    registry.Component<Fade>("UITX_imageGradient")
        .Field("gradient", &Fade::gradient)
        .Field("delaytime", &Fade::delaytime)
        .Field("maxTime", &Fade::maxTime)
        .Field("isFillAmount", &Fade::isFillAmount)
        .Field("istext", &Fade::istext)
        .Property("image", &Fade::image)
        .Property("text", &Fade::text)
        .Property("t", &Fade::t)
        .Property("dt", &Fade::dt)
        .Method("ImageGradientReset", &Fade::ImageGradientReset);
    // `image`, `text` and `mesh` are fields, `image1`, `text1` and `mesh1` are properties. Each is
    // an entry of its own, so the suffix must be kept.
    registry.Component<TX_Gradient>("TX_Gradient")
        .Field("gradient", &TX_Gradient::gradient)
        .Field("sweep", &TX_Gradient::sweep)
        .Field("image", &TX_Gradient::image)
        .Field("text", &TX_Gradient::text)
        .Field("mesh", &TX_Gradient::mesh)
        .Field("matColorName", &TX_Gradient::matColorName)
        .Property("isimage", &TX_Gradient::isimage)
        .Property("ismesh", &TX_Gradient::ismesh)
        .Property("istext", &TX_Gradient::istext)
        .Property("time", &TX_Gradient::time)
        .Property("image1", &TX_Gradient::image1)
        .Property("text1", &TX_Gradient::text1)
        .Property("mesh1", &TX_Gradient::mesh1)
        .Property("mat", &TX_Gradient::mat);
}

void DescribeCurveSwitches(Registry& registry) {
    using Layer = UITX_OrderinLayer;
    // `sons` is a property here but a field in UITX_CurveDestroy, so the two entries are not
    // interchangeable.
    registry.Component<Layer>("UITX_OrderinLayer")
        .Field("sonGo", &Layer::sonGo)
        .Field("effestLayer", &Layer::effestLayer)
        .Property("sons", &Layer::sons)
        .Property("initialLayer", &Layer::initialLayer)
        .Property("listSize", &Layer::listSize)
        .Method("EffectLayer_true", &Layer::EffectLayer_true)
        .Method("EffectLayer_false", &Layer::EffectLayer_false);
    registry.Component<UITX_manageLayer>("UITX_manageLayer").Field("txs", &UITX_manageLayer::txs);
    registry.Component<UITX_SetAct>("UITX_SetAct").Field("setact", &UITX_SetAct::setact);
    using Delay = UITX_SonDelay;
    registry.Component<Delay>("UITX_SonDelay")
        .Field("sonTX", &Delay::sonTX)
        .Field("sonDelay", &Delay::sonDelay)
        .Field("relevanceGO", &Delay::relevanceGO)
        .Field("setoffFalse", &Delay::setoffFalse)
        .Field("awakeFalse", &Delay::awakeFalse)
        .Method("TxsonSetTure", &Delay::TxsonSetTure)
        .Method("TxsonSetFalse", &Delay::TxsonSetFalse);
}

}  // namespace

// The three functions above have internal linkage and are reached only from here. A new one must
// be called here too, or its components never reach the registry.
void DescribeCurveWidgets(Registry& registry) {
    DescribeCurveMotion(registry);
    DescribeCurveColours(registry);
    DescribeCurveSwitches(registry);
}

}  // namespace tactics
