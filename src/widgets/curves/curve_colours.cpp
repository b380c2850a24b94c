/*
 * Plays gradients on images, texts and materials, and switches objects and particle orders as
 * components are enabled and disabled. Gradient progress runs from 0 to 1: ShareOf turns frame
 * time into a share of the run, and ColourOf samples the colour. UITX_OrderinLayer must wake
 * before UITX_manageLayer drives it, since waking records the orders to restore.
 */
#include "platform/core/number.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "widgets/curves/curve_effects.h"

namespace tactics {
namespace {

/// A template without a gradient has the empty one, which is white.
Color ColourOf(const Ref<Gradient>& gradient, float time) {
    return gradient ? gradient->Evaluate(time) : kWhite;
}

}  // namespace

void UITX_imageGradient::OnStart() {
    if (istext) {
        text = Owner().GetComponent<Text>();
        text->color = ColourOf(gradient, t);
    } else {
        image = Owner().GetComponent<Image>();
        image->color = ColourOf(gradient, t);
    }
}

void UITX_imageGradient::OnEnable() {
    ImageGradientReset();
    // Looks the component up itself, because the handles kept by OnStart may not be set at the
    // first enable.
    if (istext) {
        Owner().GetComponent<Text>()->color = ColourOf(gradient, 0);
    } else {
        Owner().GetComponent<Image>()->color = ColourOf(gradient, 0);
    }
    // Also in text mode: a bar beside its label starts empty.
    if (isFillAmount) {
        Owner().GetComponent<Image>()->SetFillAmount(0);
    }
}

void UITX_imageGradient::OnDisable() {
    ImageGradientReset();
}

void UITX_imageGradient::ImageGradientReset() {
    t = 0;
    dt = 0;
}

void UITX_imageGradient::OnStep() {
    if (!(t < 1)) {
        return;
    }
    dt += Time::Delta();
    if (dt < delaytime) {
        return;
    }
    // With a maxTime of 1.5, a frame of 0.03 s adds 0.02. A maxTime of 0 adds infinity, so the run
    // ends in this step.
    t += ShareOf(Time::Delta(), maxTime);
    if (istext) {
        text->color = ColourOf(gradient, t);
    } else {
        image->color = ColourOf(gradient, t);
        if (isFillAmount) {
            image->SetFillAmount(t);
        }
    }
}

void TX_Gradient::Begin() {
    if (image) {
        image1 = Owner().GetComponent<Image>();
        isimage = true;
    }
    if (mesh) {
        mesh1 = Owner().GetComponent<Renderer>();
        mat = mesh1->GetMaterial();
        mesh1->SetMaterial(mat);
        ismesh = true;
    }
    if (text) {
        text1 = Owner().GetComponent<Text>();
        istext = true;
    }
    time = 0;
}

bool TX_Gradient::Advance(Color& shown) {
    // Each running target advances the shared clock: with image and text both on, a sweep of 0.5
    // and a frame of 0.05 s, time gains 0.2 per frame. Whichever reaches 1 sets it back to 0 for
    // the rest.
    time += ShareOf(Time::Delta(), sweep);
    shown = ColourOf(gradient, time);
    if (time >= 1) {
        time = 0;
        return false;
    }
    return true;
}

void TX_Gradient::OnStep() {
    Color shown;
    if (isimage) {
        isimage = Advance(shown);
        image1->color = shown;
    }
    if (ismesh) {
        ismesh = Advance(shown);
        mesh1->GetMaterial()->SetColor(matColorName, shown);
    }
    if (istext) {
        istext = Advance(shown);
        text1->color = shown;
    }
}

void UITX_OrderinLayer::OnWake() {
    if (!sonGo) {
        sonGo = &Owner();
    }
    sons = List<Handle<ParticleSystem>>(
        sonGo->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive));
    listSize = static_cast<float>(sons.Count());
    for (const Handle<ParticleSystem>& son : sons) {
        // Kept in step with sons, so one index serves both lists in Order.
        initialLayer.Add(son->Owner().FindComponent<ParticleSystem>()->sortingOrder);
    }
}

// A particle effect that has played out may be gone; the others are still ordered.
void UITX_OrderinLayer::Order(bool raised) {
    for (int i = 0; i < listSize && i < sons.Count() && i < initialLayer.Count(); ++i) {
        if (const Handle<ParticleSystem> son = sons[i]) {
            // Counts from the recorded order, not the current one, so raising twice doesn't add
            // up: 3 with an effestLayer of 2 gives 5 each time, and restoring gives 3.
            son->sortingOrder = WrapAdd(initialLayer[i], raised ? effestLayer : 0);
        }
    }
}

void UITX_manageLayer::OnEnable() {
    for (const Handle<UITX_OrderinLayer>& layer : txs) {
        layer->EffectLayer_true();
    }
}

void UITX_manageLayer::OnDisable() {
    for (const Handle<UITX_OrderinLayer>& layer : txs) {
        layer->EffectLayer_false();
    }
}

void UITX_SetAct::OnEnable() {
    if (!setact) {
        // With nothing to show, the component switches itself off.
        SetEnabled(false);
    } else {
        setact->SetActive(true);
    }
}

void UITX_SetAct::OnDisable() {
    if (setact) {
        setact->SetActive(false);
    }
}

void UITX_SonDelay::OnEnable() {
    CallAfter(sonDelay, WhileAlive(this, &UITX_SonDelay::TxsonSetTure));
}

void UITX_SonDelay::OnDisable() {
    if (setoffFalse) {
        TxsonSetFalse();
    }
    // Without this, a disable during the delay would still be followed by the objects appearing.
    CancelDelayedCalls();
}

void UITX_SonDelay::Show(bool shown) const {
    if (sonTX) {
        sonTX->SetActive(shown);
    }
    if (relevanceGO) {
        relevanceGO->SetActive(shown);
    }
}

}  // namespace tactics
