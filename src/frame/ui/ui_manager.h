#pragma once

#include "frame/manager.h"
#include "frame/ui/ui_services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/raycast.h"

namespace tactics {

/// Builds the application's one UI: the canvas "UI_Root" with its camera, event system and three
/// sub-roots. Finds forms and parents objects into the UI; asks the scripts about forms. Its
/// object must be the root object "Mgr_UI", since forms look the root up as "Mgr_UI/UI_Root".
class CMgrUI : public MgrBase<CMgrUI> {
public:
    /// Not read.
    static constexpr float DEFAULTSCALE = 16.0f / 9;

    Handle<SceneObject> _CavRoot;
    Handle<SceneObject> _ScaleRoot;
    Handle<SceneObject> _FullRoot;
    Handle<SceneObject> _ClickRoot;
    Handle<RectTransform> _ScaleRT;
    Handle<CanvasScaler> _CanvasScale;
    Handle<SceneObject> _CamUI;
    Handle<SceneObject> _ObjEvent;
    Handle<Camera> _Cam;
    /// Set false by Setup; not read.
    bool IsPortrait = false;
    Handle<ClickEffect> ClickEff;
    Handle<EventSystem> CanEvent;
    Handle<GraphicRaycaster> CanRay;
    /// The safe-area margins in screen pixels, measured by Setup.
    float AreaX = 0;
    float AreaY = 0;

    std::string GetName() const override { return "Mgr_UI"; }
    /// Setup, then takes the three objects under the manager again by name.
    void Init() override;
    /// Builds the hierarchy afresh. Needs a main camera.
    void Setup();
    /// Queues everything below "UI_Root" for destruction; the references stay until Setup.
    void ReSet() override;

    Handle<SceneObject> GetUIRoot() const { return _CavRoot; }
    Handle<SceneObject> GetUIScaleRoot() const { return _ScaleRoot; }
    Handle<SceneObject> GetFullRoot() const { return _FullRoot; }
    Handle<SceneObject> GetClickRoot() const { return _ClickRoot; }
    Handle<Camera> GetUICamera() const { return _Cam; }
    Handle<RectTransform> GetMainRT() const { return _ScaleRT; }
    void SeteResolution(int pWidth, int pHeight);
    /// Keeps the local placement of `go`.
    void SetParent(Handle<SceneObject> parent, Handle<SceneObject> go);
    /// Under "UI_Scale" or "UI_Full".
    void SetUIRoot(Handle<SceneObject> pGo, bool pIsScale);
    Vector3 GetUIWorldPos(Vector3 scrPos) const;
    /// The first active form below the manager with that name.
    Handle<SceneObject> GetUIForm(const std::string& pUID) const;
    /// What the scripts' MgrUI.IsShow says of the form.
    bool IsFromShow(const std::string& pUid) const;
    /// Has the scripts' MgrUI close the form.
    void Close(const std::string& pUid);
    /// Hides the object and queues it for destruction.
    void Close(Handle<SceneObject> go);
    /// The object and everything below it.
    void SetLayer(Handle<SceneObject> _Go, const std::string& _Layer);
    /// Sorts a world skeleton on the object; nothing for any other object.
    void SetOrderLayer(Handle<SceneObject> _Go, int _Layer);
    /// Hands the template to the tap feedback.
    void SetClickEffect(Handle<SceneObject> pEffGo);
    // Accepted for the scripts; a desktop window and a phone alike need nothing of them.
    void ChangeOrientation(int /*pPortrait*/) {}
    void CheckScale() {}
    void ChangeScreenSize(int /*width*/, int /*height*/) {}

private:
    Handle<SceneObject> CreateUiObject(const std::string& name, SceneObject& parent) const;
};

}  // namespace tactics
