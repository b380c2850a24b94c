#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/dictionary.h"
#include "platform/core/handle.h"
#include "platform/core/list.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/script/lua_value.h"
#include "platform/tween/tween.h"

namespace tactics {

class AudioSource;
class Button;
class Camera;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class Material;
class MoviePlayer;
class RawImage;
class RectTransform;
class RenderTexture;
class Slider;
class Text;
class Toggle;

/// The helpers that the scripts and the managers share. Nearly all are class-level; the scripts
/// make an instance for the few that are not. An instance holds nothing.
class Tools {
public:
    // Class-wide state, kept for the life of the application.

    /// Held for the scripts; no compiled code reads it.
    static inline bool IsPanorama = false;
    /// The layer each object had before SetLayer first changed it. The scripts read it to
    /// restore layers, and may replace it.
    static inline Dictionary<Handle<SceneObject>, int> PreLayers;

    // Packed ids.

    /// {bits 24 to 31, bits 16 to 23, bits 0 to 15}, each read unsigned.
    static Array<int64_t> IDtype(int gameidAndtype);
    /// {id, time}: the id in bits 24 to 31, the time in bits 0 to 15; a time of -1 is carried as
    /// id * 2^24 - 1.
    static Array<int64_t> IdTime(int64_t gameidAndtype);

    // Objects, parenting and clearing.

    /// Empty and active, at the top of the active scene. An unknown layer name is an error.
    static Handle<SceneObject> CreateGameObject(const std::string& pName,
                                                const std::string& pLayer);
    static Handle<SceneObject> CreateDefaultGameObject(const std::string& pName);
    static Handle<SceneObject> CreateUIGameObject(const std::string& pName);
    /// The child ends at the parent's origin, unturned and unscaled.
    static void SetParentForNormalize(Handle<SceneObject> pParent, Handle<SceneObject> pChild);
    /// The child keeps its local placement, so its world placement follows the new parent.
    static void SetParentForKeepSelf(Handle<SceneObject> pParent, Handle<SceneObject> pChild);
    static void SetParentForKeepWorld(Handle<SceneObject> pParent, Handle<SceneObject> pChild);
    /// The children leave at once for the pools' destroy queue, which destroys them later.
    static void ClearAllChild(Handle<SceneObject> pParent);
    static void ClearAllChildImmediate(Handle<SceneObject> pParent);
    /// A copy of a built-in template below `_root`; nothing when there is no such template.
    static void InstantiateVFXObjByResourcesLoad(const std::string& _path,
                                                 Handle<SceneObject> _root);
    /// Active when it is not active in the hierarchy, otherwise inactive.
    static void ObjSetActive(Handle<SceneObject> obj);
    static void ObjSetLastSibling(Handle<SceneObject> obj);
    /// Nothing for none.
    static void SetObjRectScale(Handle<SceneObject> _obj, float _scale);

    // Component and path lookups.

    /// Added when missing.
    template <class T>
    static Handle<T> GetOrCreateCompment(Handle<SceneObject> pObj) {
        return pObj->GetOrAddComponent<T>();
    }
    /// On the object itself or its nearest ancestor that has one; empty when none has.
    template <class T>
    static Handle<T> GetObjParentAndReturnT(Handle<SceneObject> obj) {
        return obj->GetComponentInParent<T>();
    }
    /// On the nearest ancestor that has one, starting at the parent. `pPath` gets the names of
    /// the objects between that ancestor and the child, from the top down, joined with "/";
    /// when none has one, the names of all ancestors, each followed by "/".
    template <class T>
    static Handle<T> GetParent(Handle<SceneObject> pChild, std::string& pPath) {
        pPath.clear();
        for (Handle<SceneObject> above = pChild->Parent(); above; above = above->Parent()) {
            if (T* found = above->FindComponent<T>()) {
                if (!pPath.empty()) {
                    pPath.pop_back();
                }
                return found;
            }
            pPath.insert(0, "/").insert(0, above->Name());
        }
        return nullptr;
    }
    /// "/" for the object itself. False and "" when a list template lies between the two.
    static bool GetPathNoneTemplate(Handle<SceneObject> pParent, Handle<SceneObject> pChild,
                                    std::string& pPath);
    /// Without folders and extension.
    static std::string GetFileName(std::string_view path);

    // Layers.

    /// The whole subtree, inactive objects included, and `pGo` itself only with `pSelf`. Each
    /// changed object's layer before its first change stays in PreLayers.
    static void SetLayer(Handle<SceneObject> pGo, int pLayer, bool pSelf);
    /// Active objects only; records nothing.
    static void SetChildrenLayer(Handle<SceneObject> obj, int layer);

    // Scenes, cameras and screen.

    /// The first loaded scene whose name holds `SceneName`, whatever the letter case; nothing
    /// when none does.
    static void SetActiveScene(std::string_view SceneName);
    /// The first loaded scene whose path holds `ScenePath`, whatever the letter case; none when
    /// none does.
    static Ref<Scene> GetScene(std::string_view ScenePath);
    /// The camera of the first object tagged "MainCamera", kept until its object goes.
    static Handle<Camera> GetMainCamera();
    /// Of every active object tagged "MainCamera", looked for afresh; empty where one has none.
    static Array<Handle<Camera>> GetAllMainCamera();
    static int GetScreenHeight();
    static int GetScreenWight();
    /// Where `Target` appears through `TargetCamera`, as a point of `_RectParent` seen through
    /// `ToCamera` (none for the overlay); (0, 0, 0) when it is off the rectangle's plane.
    static Vector3 GetUIPos(Handle<SceneObject> Target, Handle<Camera> TargetCamera,
                            Handle<Camera> ToCamera, Handle<RectTransform> _RectParent);
    /// The screen point (x, y) of `pos` as a point of the rectangle of `parent`.
    static Vector3 GetUIPosByScreen(Handle<SceneObject> parent, Vector3 pos,
                                    Handle<Camera> ToCamera);

    // UI controls bound to Lua functions, and layout.

    /// Nothing when `obj` has no dropdown.
    static void SetDropdown(Handle<SceneObject> obj, const List<std::string>& list);
    /// Leaves the caption as it is. Nothing when `obj` has no dropdown.
    static void ClearDropdown(Handle<SceneObject> obj);
    /// Each call adds one more listener. Nothing when `obj` has no dropdown.
    static void SetDropdownSelect(Handle<SceneObject> obj, const LuaFunction& pFun);
    /// Drops every earlier listener, the template's too.
    static void OnSliderValueChange(Handle<Slider> slider, const LuaFunction& OnValueChange);
    /// Drops every earlier listener; `pFun` gets the state and `args`.
    static void ToggleValueChange(Handle<Toggle> toggle, const LuaFunction& pFun,
                                  const LuaValue& args);
    /// The template's listeners stay.
    static void RemoveToggleListeners(Handle<Toggle> toggle);
    static void AddInputFieldEnd(Handle<InputField> field, const LuaFunction& cell);
    /// `cell` gets each new status of the movie; with none the player tells no one.
    static void SetUsmStateCell(Handle<MoviePlayer> player, const LuaFunction& cell);
    /// Nothing when the object or its animator is missing.
    static void SetAnimatorTrigger(Handle<SceneObject> _TargetAniObj,
                                   const std::string& _TriggerName);
    /// Nothing when `go` has no rectangle.
    static void ReSize(Handle<SceneObject> go);
    static void ForceRebuildLayout(Handle<SceneObject> obj);
    static void CopyToClipboard(const std::string& input);

    // Time strings, from the device's local clock (the calendar service).

    static int GetTime_Hour();
    static int GetTime_Minute();
    /// The hour and its fraction.
    static float GetTime_float();
    /// "09:05".
    std::string GetTimeStr() const;

    // Colours.

    /// An HTML colour text; white when it does not parse.
    static Color GetPColor(std::string_view col);
    /// Through a tween of no length, so it takes effect in the next frame.
    static void SetOutlineColor(Handle<SceneObject> outlineObj, std::string_view color);

    // One-call tweens. Eases, loop kinds and scrambles are the tween layer's numbers; -1 loops
    // without end. Where a helper takes `isLoop`, it loops only when that is true.

    /// Jumps to the start, then moves over `pSpeed` seconds; back to the start at the end when
    /// `pFinishReset`, and then `pFun`.
    static void DoMove(Handle<SceneObject> pGo, Vector3 pPosStart, Vector3 pPosEnd, float pSpeed,
                       bool pFinishReset, const LuaFunction& pFun);
    static void DoImageAlpha(Handle<Image> image, float pFrom, float pTo, float pDuration);
    /// At the end the alpha is exactly `pTo`, then `pCallBack` runs.
    static void DoImageAlphaCall(Handle<Image> image, float pFrom, float pTo, float pDuration,
                                 const LuaFunction& pCallBack);
    /// An ease of -1 keeps the default.
    static void TweenDoLocalMoveX(Handle<SceneObject> obj, float targetPosX, float Duration,
                                  int EaseType);
    void TweenDoLocalMoveY(Handle<SceneObject> obj, float targetPosY, float Duration,
                           int EaseType) const;
    /// Type 1, 2 or 3 scales that axis, 4 all three to `ScaleX`; `Scale` is not used.
    static void UIDoLocalScale(Handle<SceneObject> obj, int ScaleType, float ScaleX, float ScaleY,
                               float ScaleZ, float Scale, float Duration, int EaseType);
    /// Fades the canvas group out and in again for ever, after 1.5 s. Nothing for none.
    static void SetVoiceFadeLoop(Handle<SceneObject> _DebrisObj, float _Duration);
    /// The group fades out and the image in, back and forth for ever, after 1.5 s. Nothing if
    /// either is none.
    static void SetImageFadeLoop(Handle<SceneObject> _Group, Handle<SceneObject> _DebrisObj,
                                 float _Duration, int _EaseType1, int _EaseType2);
    /// The scroll view has no inertia while `Root` moves; at the end it scrolls vertically and
    /// has its inertia again.
    static void ScrollTweenY(Handle<SceneObject> Root, Handle<SceneObject> Scroll, float targetPosY,
                             float Duration, int EaseType);
    /// Keeps the local z. Nothing for none.
    static void ChapterMapTween(Handle<SceneObject> _MapObj, float _PosX, float _PosY,
                                float _Duration, int _EaseType, const LuaFunction& _LuaCallFunc);
    /// Stops the move that the last call started, without its end.
    static void DoCameraUIMove(Handle<SceneObject> transform, Vector3 end, float moveTime,
                               float delay, int ease, bool isLoop, int loopCount, int loopType);
    static void DoGroupFade(Handle<CanvasGroup> group, float end, float time, float delay, int ease,
                            bool isLoop, int loopCount, int loopType);
    /// White for a colour text that does not parse; a negative ease keeps the default.
    static void DoPColor(Handle<Image> image, std::string_view col, float pTime, int ease);
    /// The local z goes to 0.
    static void DoPosMove(Handle<SceneObject> transform, float endX, float endY, float moveTime,
                          float delay, int ease, bool isLoop, int loopCount, int loopType);
    /// The local z scale goes to 1.
    static void DoPScale(Handle<SceneObject> transform, float endX, float endY, float time,
                         float delay, int ease, bool isLoop, int loopCount, int loopType);
    static void DoPFade(Handle<Image> image, float end, float time, float delay, int ease,
                        bool isLoop, int loopCount, int loopType, const LuaFunction& cell);
    static void DoPRFade(Handle<RawImage> image, float end, float time, float delay, int ease,
                         bool isLoop, int loopCount, int loopType);
    /// Writes the float property `name` on every update, from the first one on.
    static void DoPMaterial(Ref<Material> material, const std::string& name, float start, float end,
                            float time, float delay, int ease, bool isLoop, int loopCount,
                            int loopType);
    /// `z` is not used; a negative ease keeps the default.
    static void DoPAnchorPos(Handle<RectTransform> rt, float x, float y, float z, float pTime,
                             int ease);
    /// `callBack(auds)` runs when the fade ends, whether it completed or was killed.
    static void DoPAudioFade(Handle<AudioSource> auds, float fade, float fadeTime, float delay,
                             const LuaFunction& callBack);
    /// A `time` of -1 shakes without end and without fading out.
    static void DoPShakePos(Handle<SceneObject> transform, float time, float range, float rate,
                            float delay);
    /// To `Rate` within 0..1 over 0.3 s.
    static void SetSliderValue(Handle<SceneObject> Img, float Rate);

    /// Moves the fill of the image on `Img` to `Rate` over `Time`, and the percent and boss-HP
    /// labels with it. In reset mode the bar moves one way only and wraps round, and a new call
    /// stops the last one's fill. Nothing for none.
    static void SetImgFillRate(Handle<SceneObject> Img, float Rate, float Time,
                               Handle<SceneObject> Percent, bool _IsFullReset, bool _IsAddMode,
                               Handle<SceneObject> BossHp, float BossHpNumber);

    // Typewriter texts; `speed` is in characters a second.

    /// Stops whatever moves the text, then types `content` with its tags whole.
    static void DoPText(Handle<Text> text, const std::string& content, float speed, int ease,
                        float delay);
    static void DoBattleText(Handle<Text> text, const std::string& content, float speed, int ease,
                             float delay, bool richText, int mode, const std::string& sChar);
    /// Types `content`, pausing at each "[wait]" until `btn` is clicked; at the end hides `btn`
    /// and shows `nextObj`. An earlier one goes on to its own end; the button steers the latest.
    static void DoPTwoText(Handle<Text> text, const std::string& content, float speed, int ease,
                           float delay, Handle<Button> btn, Handle<SceneObject> nextObj);
    /// Stops the last DoPTwoText where it is, with its end steps.
    static void KillDoPTwoText();

    // Story views.

    /// The first camera on or below `obj` draws layer `layer` alone into a new 2048 x 2048
    /// texture, which `view` shows at its size. The texture goes with the camera and the view.
    static void SetPlotRT(Handle<SceneObject> obj, Handle<RawImage> view, int layer);
    /// The first camera on or below `obj` draws into the shared 1920 x 1080 box, which `view`
    /// shows. `layer` is not used.
    static void SetPlotBoxRT(Handle<SceneObject> obj, Handle<RawImage> view, int layer);
    /// Stretches `dramaObj` over its parent and the text within it, 60 from the sides and 40
    /// from the top and bottom, aligned as `textAnchor` says (0 upper left to 8 lower right).
    static void SetPlotAnchor(Handle<SceneObject> dramaObj, Handle<Text> text_Content,
                              int textAnchor);
    /// From now on, each frame: the skeleton on or below `rtObj` loops `lowName` while `ads` is
    /// heard and `highName` while it is silent, changing only when that does. Each call adds one
    /// more watch, which lasts as long as the source.
    static void SetPAnalysis(Handle<AudioSource> ads, Handle<SceneObject> rtObj,
                             const std::string& lowName, const std::string& highName);

    // Class-wide state of the tweens that a later call must find again; an application's end
    // empties it. Scripts do not see it.

    /// In reset mode, the fill tweens of each image that still run.
    static inline Dictionary<Handle<SceneObject>, List<Tween>> Dic_ImgFillRateLerp;
    static inline Tween cameraTween;
    static inline Ref<RenderTexture> plotBox;
    static inline Tween PTextTween;

private:
    static inline Array<Handle<Camera>> _mainCameras = List<Handle<Camera>>();
    static inline Handle<Camera> _mainCamera;
};

/// Colours from eight hexadecimal digits, for compiled code; scripts have GetPColor.
class ExtensionColor {
public:
    /// RRGGBBAA, blanks around each pair allowed; `c` does not count. Anything else is an error.
    static Color SetColorHexToRGBA(Color c, std::string_view hex);
};

}  // namespace tactics
