#pragma once

#include <string>

#include "platform/core/dictionary.h"
#include "platform/core/list.h"
#include "platform/script/lua_value.h"
#include "platform/ui/canvas.h"

namespace tactics {

class Animator;
class GraphicRaycaster;
class Image;
class Text;

/// Where a form sits among the others; the scripts keep it.
enum class UILayer { BackGround, Normal, Pop, Guide, Lock };

/// One child of a form that the scripts address by its name.
class UICacheCC : public Record {
public:
    /// Found on first use.
    Handle<Text> _Text;
    Handle<Image> _Image;
    Handle<SceneObject> GoCache;

    explicit UICacheCC(Handle<SceneObject> go) : GoCache(std::move(go)) {}

    /// Only when the child has a text.
    void SetText(const OptionalText& pContent);
    void SetActive(bool pEnabled) { GoCache->SetActive(pEnabled); }
    /// Binds the click of the child's UIEvent.
    void SetClick(LuaFunction pFunc);
    /// Only when the child has an image: the dynamic sprite of that name, at the image's size.
    void SetSprite(const std::string& pPath);
    /// Forgets the text component.
    void Dispose() { _Text = nullptr; }

private:
    Handle<Image> FoundImage();
};

/// The component on every form template: caches named children, keeps the form inside the safe
/// area on wide screens, scales its backgrounds to cover the UI root, and plays named states whose
/// end it reports to a Lua function.
class UIForm : public Component {
public:
    /// The state that is given half a second more.
    static constexpr const char* kStateShow = "Show";

    std::string FormName;
    /// The children that the scripts address by object name; names must be unique.
    List<Handle<SceneObject>> CacheComponent;
    /// Carried for the scripts.
    List<std::string> EventListener;
    UILayer Layer = UILayer::Normal;
    int Depth = 1;
    /// The states that the form can play, and the length of each in seconds.
    List<std::string> AniBindedList;
    List<float> AniLenghtBindedList;
    /// On the form's own object, taken when it wakes.
    Handle<Canvas> FormCanvas;
    Handle<GraphicRaycaster> FormCollider;
    /// Plays the states; SetState of a state in AniBindedList needs it.
    Handle<Animator> FormAnimator;
    /// The last sorting order given to SetCanvasLayer.
    int CurLayer = 0;
    /// The last state given to SetState.
    std::string CurState;
    LuaFunction _OnFinishFuc;
    /// The margins last applied by the safe-area rule.
    float diffx = 0;
    float diffy = 0;
    /// Of "Mgr_UI/UI_Root", found on first use.
    Handle<RectTransform> uiRootRt;
    /// Background images that must cover the UI root.
    List<Handle<RectTransform>> backgrounds;
    std::string _StateShow = kStateShow;

    void OnWake() override;
    void OnStep() override { Refit(); }

    static std::string GetFormName(const std::string& name) { return "Form[" + name + "]"; }
    /// The Lua name of a UILayer; empty for any other number.
    static std::string GetLuaLayerName(int pLayer);

    /// Built on first use; empty when the list is none.
    Dictionary<std::string, Ref<UICacheCC>> CacheDic();

    /// Plays a state; when it is over, the finish function gets its name.
    void SetState(const std::string& pStateName);
    /// Finishes the current state at once: the animator lands on the end of what it plays.
    void OnAnimationFinish();
    /// Shows the "Show" state's first pose, when the form has one; reports nothing.
    void UpdateAnimationDefault();
    void OnFinishEvent(const std::string& pEventName);
    void SetFunc(LuaFunction pFinishFunc) { _OnFinishFuc = std::move(pFinishFunc); }

    // A name that is not cached is an error in these three.
    void SetText(const std::string& name, const OptionalText& pContent);
    void SetClick(const std::string& name, LuaFunction pFunc);
    void SetSprite(const std::string& name, const std::string& sprite);
    // And is ignored in these two.
    void SetActive(const std::string& name, bool pEnabled);
    Handle<SceneObject> GetCacheGo(const std::string& name);

    void SetCanvasLayer(int layer);
    int GetMaxDepth() const { return 1; }
    /// On screens over 1920 pixels wide, keeps the form clear of the safe-area margins.
    void UIRectLayout();
    /// Gives every background the size that covers the UI root, keeping its shape.
    void Scaler();
    void ReflashSize();
    void Dispose();

private:
    void Refit();
    /// Missing names are errors.
    Ref<UICacheCC> Cached(const std::string& name);

    Dictionary<std::string, Ref<UICacheCC>> _CacheDic = nullptr;
    // Each background's size as it was before the cover first changed it, and as it set it; a
    // size changed by others since is taken afresh. Covered from its own rounded-up size each
    // frame, a background in a root of fractional height would shrink by a pixel a frame and
    // lose its shape.
    struct Cover {
        Vector2 authored;
        Vector2 given;
    };
    std::vector<std::pair<Handle<RectTransform>, Cover>> covers_;
};

}  // namespace tactics
