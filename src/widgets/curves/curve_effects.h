#pragma once

#include <limits>
#include <string>

#include "platform/core/curve.h"
#include "platform/core/list.h"
#include "platform/scene/component.h"

// Components that play authored curves and gradients on their own clocks, and switch the objects
// and particle orders of a UI effect with it.

namespace tactics {

class CanvasGroup;
class Image;
class Material;
class ParticleSystem;
class Renderer;
class Text;
class UITX_CurveDestroy;
class UITX_imageGradient;

/// How far `seconds` take a run of `length` seconds; a run of no length ends at once.
inline float ShareOf(float seconds, float length) {
    return length > 0 ? seconds / length : std::numeric_limits<float>::infinity();
}

/// After `delay` seconds, moves, turns and scales its object from its start to its end values
/// along curves over `timemax` seconds.
class UITX_TransformCurve : public Component {
public:
    float delay = 0;
    float timemax = 0;
    bool ispos = false;
    Vector3 startpos{0};
    Vector3 endpos{0};
    /// One curve for the three axes; read from 0 to 1.
    Ref<Curve> psoCurve;
    bool isrota = false;
    /// Euler angles in degrees.
    Vector3 startrota{0};
    Vector3 endrota{0};
    Ref<Curve> rotaXCurve;
    Ref<Curve> rotaYCurve;
    Ref<Curve> rotaZCurve;
    bool isscale = false;
    Vector3 startscale{0};
    Vector3 endscale{0};
    Ref<Curve> scaleXCurve;
    Ref<Curve> scaleYCurve;
    Ref<Curve> scaleZCurve;
    /// The run's progress; 1 is the end.
    float time = 0;
    /// Seconds of the delay gone by.
    float t = 0;
    Vector3 vector3{0};
    float xx = 0;
    float yy = 0;
    float zz = 0;
    bool swith = true;

    void OnWake() override { PoseAtStart(); }
    void OnEnable() override { PoseAtStart(); }
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override;

    void OntxLocalpos();
    void Ontxrota();
    void OntxLocalscale();
    /// Starts the run again without posing at the start.
    void TransformCurveReset();
    /// Copy the object's pose into the start values, or into the end values.
    void TakeStartPose();
    void TakeEndPose();

private:
    void PoseAtStart();
};

/// Gives a curve run a second leg to new end values, and then destroys its object or puts it back
/// for its first run and hides it.
class UITX_TransformCurve_Reset : public Component {
public:
    Vector3 endpos1{0};
    Vector3 endrota1{0};
    Vector3 endscale1{0};
    /// Also drives the object's gradient.
    bool isig = true;
    Ref<Gradient> gradient1;
    /// Seconds of the second leg.
    float endshichang = 0;
    /// Destroy after the second leg, else put back and hide.
    bool xiaohui = false;
    Handle<UITX_CurveDestroy> fu;
    Handle<UITX_TransformCurve> tc;
    Handle<UITX_imageGradient> ig;
    Vector3 savepos{0};
    Vector3 saverota{0};
    Vector3 savescale{0};
    float savemaxtime = 0;
    float saveigmaxtime = 0;
    Ref<Gradient> savegradient;

    void OnStart() override { Save(); }

    void TXTransformCurveReset();
    void Onxiaohui();
    void Onhuanyuan();

private:
    /// Once, at the first frame or the first reset, whichever comes first: a group shows a
    /// member and resets it at once, before its first frame, and the values to restore must be
    /// the first leg's, not the ones the reset puts in.
    void Save();

    bool hasSaved_ = false;
};

/// Starts the second legs of a group and destroys its own object after the last member.
class UITX_CurveDestroy : public Component {
public:
    List<Handle<UITX_TransformCurve_Reset>> sons;
    /// Members still to finish.
    int size = 0;

    void OnStart() override { size = sons.Count(); }

    void UITX_sonsReset_true();
    void UITX_sonsReset_false();
    void ZijiDestroy();
};

/// Fades the object's canvas group along a curve, after a delay on the same normalised clock.
class UITX_GroupCurve : public Component {
public:
    Ref<Curve> curve;
    float delay = 0.2f;
    float timemax = 0.54f;
    /// Set at each enable and disable.
    float alpha = 0;
    Handle<CanvasGroup> group;
    float time = 0;

    void OnWake() override;
    void OnStart() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnStep() override;

private:
    void Reset();
};

/// Colours the object's image, or its text, along a gradient once after each enable.
class UITX_imageGradient : public Component {
public:
    Ref<Gradient> gradient;
    float delaytime = 0;
    float maxTime = 1.5f;
    /// The image's fill follows the progress too.
    bool isFillAmount = false;
    bool istext = false;
    Handle<Image> image;
    Handle<Text> text;
    float t = 0;
    float dt = 0;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;

    void ImageGradientReset();
};

/// Scales its object by a curve over `t` seconds at each enable.
class Transform_Curve : public Component {
public:
    Ref<Curve> scale;
    float t = 0;
    float time = 0;
    /// The scale of the run, and the scale at the first frame.
    Vector3 aaa{0};
    Vector3 bbb{0};
    bool isop = false;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { time = 0; }
    void OnStep() override;
};

/// Colours an image, a text and a renderer's material along a gradient, one pass each, on one
/// shared clock.
class TX_Gradient : public Component {
public:
    Ref<Gradient> gradient;
    /// Seconds of a pass.
    float sweep = 0.5f;
    bool image = false;
    bool text = false;
    bool mesh = false;
    std::string matColorName = "_Color";
    bool isimage = false;
    bool ismesh = false;
    bool istext = false;
    float time = 0;
    Handle<Image> image1;
    Handle<Text> text1;
    Handle<Renderer> mesh1;
    Ref<Material> mat;

    void OnWake() override { Begin(); }
    void OnEnable() override { Begin(); }
    void OnDisable() override { time = 0; }
    void OnStep() override;

private:
    void Begin();
    /// Advances the clock for one running target; false once its pass is over.
    bool Advance(Color& shown);
};

/// Raises the sorting orders of the particles below `sonGo` above what they were, or restores them.
class UITX_OrderinLayer : public Component {
public:
    Handle<SceneObject> sonGo;
    int effestLayer = 1;
    List<Handle<ParticleSystem>> sons;
    List<int> initialLayer;
    float listSize = 0;

    void OnWake() override;

    void EffectLayer_true() { Order(true); }
    void EffectLayer_false() { Order(false); }

private:
    void Order(bool raised);
};

/// Raises its particle orders while it is enabled.
class UITX_manageLayer : public Component {
public:
    List<Handle<UITX_OrderinLayer>> txs;

    void OnEnable() override;
    void OnDisable() override;
};

/// Shows `setact` with its own object and hides it with it.
class UITX_SetAct : public Component {
public:
    Handle<SceneObject> setact;

    void OnEnable() override;
    void OnDisable() override;
};

/// Shows `sonTX` and `relevanceGO` `sonDelay` seconds after each enable.
class UITX_SonDelay : public Component {
public:
    Handle<SceneObject> sonTX;
    float sonDelay = 0;
    Handle<SceneObject> relevanceGO;
    /// Hide them again on disable.
    bool setoffFalse = false;
    /// Not read.
    bool awakeFalse = true;

    void OnWake() override { TxsonSetFalse(); }
    void OnEnable() override;
    void OnDisable() override;

    void TxsonSetTure() { Show(true); }
    void TxsonSetFalse() { Show(false); }

private:
    void Show(bool shown) const;
};

}  // namespace tactics
