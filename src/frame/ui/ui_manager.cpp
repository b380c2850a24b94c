/*
 * Builds the UI tree below the manager's object and then works on it for the rest of the program.
 * Setup makes the objects, adds an overlay camera to the stack of the main camera, has the canvas
 * drawn through it, and gives the tap feedback its parent and camera. The later calls use the
 * handles stored there without testing them, so Init or Setup has to come first. Questions about
 * whether a form is shown go to the scripts as small Lua chunks, while parenting, layers and
 * sorting are done here on the objects themselves.
 */
#include "frame/ui/ui_manager.h"

#include "frame/host/lua_host.h"
#include "frame/pools/pool_manager.h"
#include "frame/tools/tools.h"
#include "frame/ui/form.h"
#include "platform/animation/skeleton_components.h"
#include "platform/render/screen.h"
#include "platform/scene/layers.h"

namespace tactics {

Handle<SceneObject> CMgrUI::CreateUiObject(const std::string& name, SceneObject& parent) const {
    const Handle<SceneObject> object = Tools::CreateUIGameObject(name);
    Tools::SetParentForNormalize(parent, object);
    return object;
}

void CMgrUI::Setup() {
    IsPortrait = false;
    Screen& screen = Service<Screen>();
    screen.fullScreen = true;
    // Immediate, unlike the queued clearing in ReSet: Init looks the new objects up by name right
    // afterwards and must not meet old ones of the same names.
    Tools::ClearAllChildImmediate(Owner());
    const Rect safe = screen.SafeArea();
    // Both sides together: a screen 2400 wide with a safe area 2200 wide gives 200.
    AreaX = std::abs(static_cast<float>(screen.Width()) - safe.width);
    AreaY = std::abs(static_cast<float>(screen.Height()) - safe.height);

    _CavRoot = CreateUiObject("UI_Root", Owner());
    _CamUI = CreateUiObject("UI_Camera", Owner());
    _ObjEvent = CreateUiObject("UI_Event", Owner());
    _ScaleRoot = CreateUiObject("UI_Scale", *_CavRoot);
    _FullRoot = CreateUiObject("UI_Full", *_CavRoot);
    _ClickRoot = CreateUiObject("UI_Click", *_CavRoot);

    const Handle<Camera> main = Camera::Main();
    if (!main) {
        throw Error("the UI needs a main camera");
    }
    // The first overlay drawn over the main camera.
    _Cam = _CamUI->AddComponent<Camera>();
    _Cam->renderType = CameraRenderType::Overlay;
    // Clearing would wipe out what the main camera has drawn beneath the UI.
    _Cam->clearFlags = CameraClear::Nothing;
    // Objects on another layer stay invisible to this camera, even below the canvas; SetLayer
    // moves a whole subtree over.
    _Cam->cullingMask = LayerBit(kUiLayer);
    _Cam->depth = 0;
    _Cam->orthographic = false;
    if (!main->cameraStack) {
        main->cameraStack = {};
    }
    // The cameras of an earlier Setup are gone.
    for (int i = main->cameraStack.Count() - 1; i >= 0; --i) {
        // Going backwards, a removal shifts only entries that were already looked at.
        if (!main->cameraStack[i]) {
            main->cameraStack.RemoveAt(i);
        }
    }
    main->cameraStack.Insert(0, _Cam);

    const Handle<Canvas> canvas = _CavRoot->GetOrAddComponent<Canvas>();
    canvas->renderMode = RenderMode::Camera;
    canvas->worldCamera = _Cam;
    canvas->planeDistance = 100;
    canvas->sortingOrder = 0;
    canvas->referencePixelsPerUnit = 100;
    _CanvasScale = _CavRoot->GetOrAddComponent<CanvasScaler>();
    _CanvasScale->scaleMode = ScaleMode::ScaleWithScreenSize;
    // In force until SeteResolution replaces it; another Setup brings it back.
    _CanvasScale->referenceResolution = {1280, 720};
    _CanvasScale->screenMatch = ScreenMatch::Expand;
    _CanvasScale->matchWidthOrHeight = 0;
    CanRay = _CavRoot->GetOrAddComponent<GraphicRaycaster>();
    CanRay->ignoreReversedGraphics = false;

    for (const Handle<SceneObject>& stretched : {_ScaleRoot, _FullRoot}) {
        const Handle<RectTransform> rectangle = stretched->GetOrAddComponent<RectTransform>();
        // Anchors from corner to corner with no offsets make both roots fill the canvas at
        // whatever size it takes.
        rectangle->SetAnchors(Vector2(0), Vector2(1));
        rectangle->SetOffsets(Vector2(0), Vector2(0));
    }
    _ScaleRT = _ScaleRoot->GetComponent<RectTransform>();

    // The event system reads fingers as well as the mouse, so it needs no module of its own.
    CanEvent = _ObjEvent->GetOrAddComponent<EventSystem>();
    CanEvent->sendNavigationEvents = true;
    CanEvent->pixelDragThreshold = 5;
    CanEvent->firstSelected = _CavRoot;

    const Handle<RectTransform> clickArea = _ClickRoot->GetOrAddComponent<RectTransform>();
    // This component sits on the manager's own object, so a second Setup finds it again. Its
    // template lay below the old "UI_Click" and went with it, so SetClickEffect has to be called
    // anew.
    ClickEff = Owner().GetOrAddComponent<ClickEffect>();
    ClickEff->EffParent = clickArea;
    ClickEff->UICamera = _Cam;
}

void CMgrUI::Init() {
    Setup();
    _CavRoot = Owner().Find("UI_Root");
    _CamUI = Owner().Find("UI_Camera");
    _ObjEvent = Owner().Find("UI_Event");
}

// The sub-roots go too, so SetUIRoot has no parent to offer until the next Setup. Before the first
// Setup there is nothing to clear.
void CMgrUI::ReSet() {
    if (!_CavRoot) {
        return;
    }
    Tools::ClearAllChild(_CavRoot);
}

void CMgrUI::SeteResolution(int pWidth, int pHeight) {
    _CanvasScale->referenceResolution = {static_cast<float>(pWidth), static_cast<float>(pHeight)};
}

void CMgrUI::SetParent(Handle<SceneObject> parent, Handle<SceneObject> go) {
    go->SetParent(std::move(parent), false);
}

void CMgrUI::SetUIRoot(Handle<SceneObject> pGo, bool pIsScale) {
    SetParent(pIsScale ? _ScaleRoot : _FullRoot, std::move(pGo));
}

// The camera is in perspective, so the z of `scrPos` matters as well; the canvas plane is 100 away
// from the camera.
Vector3 CMgrUI::GetUIWorldPos(Vector3 scrPos) const {
    return _Cam->ScreenToWorldPoint(scrPos);
}

// Compares FormName, not the name of the object, and gives null when no form matches.
Handle<SceneObject> CMgrUI::GetUIForm(const std::string& pUID) const {
    for (const Handle<UIForm>& form : Owner().GetComponentsInChildren<UIForm>()) {
        if (form->FormName == pUID) {
            return form->Owner();
        }
    }
    return nullptr;
}

// The id is pasted into the chunk as a field name: "Bag" runs "return MgrUI.IsShow(UID.Bag)". It
// must therefore be a valid Lua name.
bool CMgrUI::IsFromShow(const std::string& pUid) const {
    const std::vector<LuaValue> results =
        RunChunk(fmt::format("return MgrUI.IsShow(UID.{})", pUid));
    // A script function that returns nothing counts as "not shown", whereas an explicit nil is an
    // error.
    if (results.empty()) {
        return false;
    }
    if (!results.front()) {
        throw Error("MgrUI.IsShow gave nil for {}", pUid);
    }
    return results.front().As<bool>();
}

void CMgrUI::Close(const std::string& pUid) {
    RunChunk(fmt::format("MgrUI.Close(UID.{})", pUid));
}

// Works on the object directly, without telling the scripts as the other overload does. Hiding
// comes first because the destruction is only queued.
void CMgrUI::Close(Handle<SceneObject> go) {
    go->SetActive(false);
    CMgrPool::Instance().PushToDestory(go, 0);
}

void CMgrUI::SetLayer(Handle<SceneObject> _Go, const std::string& _Layer) {
    const int layer = LayerByName(_Layer);
    // The lambda gets itself as an argument because it cannot name itself; the written return type
    // is needed for that recursive call to compile.
    const auto visit = [layer](SceneObject& object, const auto& self) -> void {
        object.SetLayer(layer);
        for (const Handle<SceneObject>& child : object.Children()) {
            self(*child, self);
        }
    };
    visit(*_Go, visit);
}

// Only the object itself is asked, so a skeleton on a child keeps its order.
void CMgrUI::SetOrderLayer(Handle<SceneObject> _Go, int _Layer) {
    if (const Handle<SkeletonAnimation> figure = _Go->GetComponent<SkeletonAnimation>()) {
        figure->sortingOrder = _Layer;
    }
}

void CMgrUI::SetClickEffect(Handle<SceneObject> pEffGo) {
    ClickEff->SetClickGameObject(std::move(pEffGo));
}

}  // namespace tactics
