/*
 * Routes animation and skin requests to the skeleton or portrait on an object, and watches the
 * height of a scrolled panel. A test of the object's name picks the world or the UI path, and both
 * skeleton paths end in PlayOnce, which hooks a step onto the completion event to bring "idle"
 * back. Separately, AddScrollListener stores a root and a callback, and OnStep turns the root's
 * height into a band and reports it when it changes.
 */
#include "frame/portraits/figure_manager.h"

#include <cmath>

#include "frame/portraits/portrait_model.h"
#include "platform/core/text.h"

namespace tactics {
namespace {

bool IsWorldFigure(const SceneObject& object) {
    return object.Name().find("3D") != std::string::npos;
}

/// 0 for a height between the bands.
int BandAt(float y) {
    // Band 1 is open below, while the others are narrow windows: 578 to 598, 890 to 910 and 1308
    // to 1348, ends included. A height of 600 is 12 away from 588, so it falls between bands and
    // gives 0.
    if (y <= 130) {
        return 1;
    }
    if (std::abs(y - 588) <= 10) {
        return 2;
    }
    if (std::abs(y - 900) <= 10) {
        return 3;
    }
    if (std::abs(y - 1328) <= 20) {
        return 4;
    }
    return 0;
}

SkeletonFigure& Built(SkeletonFigure& figure, const SceneObject& object) {
    if (!figure.IsValid()) {
        throw Error("the figure on \"{}\" has no skeleton", object.Name());
    }
    return figure;
}

}  // namespace

void CMgrSpine::SetSpineAnimation(Handle<SceneObject> figure, const std::string& _AniName,
                                  bool _Isloop) {
    if (_AniName == "idle" || !figure) {
        return;
    }
    if (IsWorldFigure(*figure)) {
        Play3DAnimation(figure, _AniName, _Isloop);
    } else {
        Play2DAnimation(figure, _AniName, _Isloop);
    }
}

void CMgrSpine::Play3DAnimation(Handle<SceneObject> figure, const std::string& _AniName,
                                bool _Isloop) {
    if (!figure) {
        return;
    }
    if (const Handle<SkeletonAnimation> world = figure->GetComponent<SkeletonAnimation>()) {
        PlayOnce(Built(*world, *figure), _AniName, _Isloop, world);
    }
}

void CMgrSpine::Play2DAnimation(Handle<SceneObject> figure, const std::string& _AniName,
                                bool _Isloop) {
    if (!figure) {
        return;
    }
    if (const Handle<SkeletonGraphic> ui = figure->GetComponent<SkeletonGraphic>()) {
        PlayOnce(Built(*ui, *figure), _AniName, _Isloop, ui);
        return;
    }
    const Handle<Live2dModel> portrait = figure->GetComponent<Live2dModel>();
    if (!portrait) {
        throw Error("\"{}\" has neither a UI skeleton nor a portrait", figure->Name());
    }
    // A portrait takes its motion by number, so the name has to be the text of an index, such as
    // "3". The loop flag plays no part here: index 0 loops and the others play once.
    portrait->PlayAniIndex(ParseInt(_AniName));
}

void CMgrSpine::PlayOnce(SkeletonFigure& figure, const std::string& name, bool loop,
                         Handle<Component> holder) {
    // A name that the skeleton lacks leaves the current animation and the event as they are.
    if (!figure.skeletonData->FindAnimation(name)) {
        return;
    }
    AnimationState& state = *figure.GetState();
    state.SetAnimation(0, name, loop);
    // The step removes itself, so it lives in the event; it calls the event only while that fires.
    const auto id = std::make_shared<int>(0);
    TrackSignal* completion = state.Complete.Get();
    const Handle<CMgrSpine> self(*this);
    // The id is known only after AddListener returns, so the step captures a shared box that is
    // filled afterwards. The holder and the manager are captured as handles and tested again when
    // the event fires, since either may be gone by then.
    CallBackSetAni = [id, completion, holder, self](const Ref<TrackEntry>&) {
        if (auto* figure = dynamic_cast<SkeletonFigure*>(holder.Get())) {
            figure->GetState()->SetAnimation(0, "idle", true);
        }
        completion->RemoveListener(*id);
        // A later PlayOnce may have stored its own step meanwhile; the ids then differ and that
        // newer step stays in the field.
        if (self && self->callBackSetAniId_ == *id) {
            self->CallBackSetAni = nullptr;
            self->callBackSetAniId_ = 0;
        }
    };
    *id = completion->AddListener(CallBackSetAni);
    callBackSetAniId_ = *id;
}

void CMgrSpine::ChangeSkin(Handle<SceneObject> figure, const std::optional<std::string>& _Skin) {
    if (!_Skin || _Skin->empty() || !figure) {
        return;
    }
    if (IsWorldFigure(*figure)) {
        const Handle<SkeletonAnimation> world = figure->GetComponent<SkeletonAnimation>();
        if (!world) {
            throw Error("\"{}\" has no skeleton in the world", figure->Name());
        }
        SetSkin(*world, *_Skin);
    } else {
        const Handle<SkeletonGraphic> ui = figure->GetComponent<SkeletonGraphic>();
        if (!ui) {
            throw Error("\"{}\" has no UI skeleton", figure->Name());
        }
        SetSkin(*ui, *_Skin);
    }
}

void CMgrSpine::SetSkin(SkeletonFigure& figure, const std::string& skin) {
    if (figure.skeletonData && figure.skeletonData->FindSkin(skin)) {
        // The name is stored first because the forced Initialize rebuilds the figure from its
        // initial skin.
        figure.initialSkinName = skin;
        figure.Initialize(true);
    }
}

void CMgrSpine::AddScrollListener(Handle<SceneObject> _ScrollRoot,
                                  std::function<void(int)> _LuaCall) {
    // The band reported last is kept across a change of listener, so a new callback is first
    // called when the panel reaches a different band.
    if (_ScrollRoot && _LuaCall) {
        CurListenerRoot = _ScrollRoot;
        CurListenerLuaCall = std::move(_LuaCall);
    }
}

void CMgrSpine::OnStep() {
    if (!CurListenerLuaCall || !CurListenerRoot) {
        return;
    }
    const int band = BandAt(CurListenerRoot->LocalPosition().y);
    if (band == 0 || band == LatestListenerIndex) {
        return;
    }
    // The callback may call AddScrollListener, which replaces the stored function; the local copy
    // keeps the running one alive.
    const std::function<void(int)> call = CurListenerLuaCall;
    call(band);
    // Recorded after the call, so a callback that throws is called again on the next step in that
    // band.
    LatestListenerIndex = band;
}

}  // namespace tactics
