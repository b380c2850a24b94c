#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/list.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

// Components that change their object a little at every frame or fixed step: shakers, rotators,
// followers, greying, and flip-books of sprites, textures and sprite-sheet cells.

namespace tactics {

class Camera;
class Canvas;
class Image;
class Material;
class MeshRenderer;
class RectTransform;
class Renderer;
class Slider;
class Sprite;
class Text;
class Texture;

/// Swings its object about its pose along a sine, each swing narrower, and puts it back.
class UIFX_Shake : public Component {
public:
    /// A set of settings to choose from; nothing applies one.
    struct Preset {
        bool vibrateOnAwake = true;
        Vector3 startingShakeDistance{0};
        Vector4 startingRotationAmount{0};
        float shakeSpeed = 60;
        float decreaseMultiplier = 0.5f;
        int numberOfShakes = 8;
        bool shakeContinuous = false;
    };

    List<Preset> presets;
    int presetToUse = 0;
    bool vibrateOnAwake = true;
    /// Units a swing reaches on each axis.
    Vector3 startingShakeDistance{0};
    /// Added to the rotation's x, y and z at the height of a swing; w is not read.
    Vector4 startingRotationAmount{0};
    /// Radians of the sine a second.
    float shakeSpeed = 60;
    /// What each finished swing is multiplied by.
    float decreaseMultiplier = 0.5f;
    int numberOfShakes = 8;
    /// Swings until stopped.
    bool shakeContinuous = false;
    Vector3 actualStartingShakeDistance{0};
    Vector4 actualStartingRotationAmount{0};
    float actualShakeSpeed = 0;
    float actualDecreaseMultiplier = 0;
    int actualNumberOfShakes = 0;
    Vector3 originalPosition{0};
    Quaternion originalRotation{1, 0, 0, 0};

    void OnWake() override;

    void StartShaking();
    void StartShaking(Vector3 shakeDistance, Vector4 rotationAmount, float speed, float diminish,
                      int numOfShakes);
    void StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                            float maxRotationAmount);
    void StopShaking();

private:
    void Begin();
    Routine Shake();

    Routine shake_;
};

/// Moves a slider's value back and forth between its limits, `mSpeed` units a second.
class SliderMove : public Component {
public:
    int mSpeed = 0;
    Handle<Slider> mSlider;
    bool isLeft = false;
    bool isStop = false;

    void OnStart() override;
    void OnFixedStep() override;

    void SetSpeed(int speed) { mSpeed = speed; }
    void SetStop(bool stop) { isStop = stop; }
};

/// Turns its object while enabled: `RotateValue` degrees a second on each axis, times the velocity.
class UIDoRotateEndless : public Component {
public:
    float _RotateVelocity = 0;
    Vector3 RotateValue{0};
    bool CanRotate = false;

    void OnEnable() override { CanRotate = true; }
    void OnDisable() override { CanRotate = false; }
    void OnFixedStep() override;
};

/// Speeds up or slows down a set of endless rotators about z.
class UIDoRotateMGR : public Component {
public:
    List<Handle<SceneObject>> UIRotateObjList;

    void SetSpeedUp() { Spin(-50); }
    void SetSpeedDown() { Spin(50); }

private:
    void Spin(float change) const;
};

/// Faces `LookV3` at every frame.
class UILoolat : public Component {
public:
    Handle<SceneObject> LookV3;

    void OnStep() override;
};

/// Keeps a UI element over a world object that another camera sees.
class UIFollow : public Component {
public:
    Handle<SceneObject> Target;
    Handle<Camera> TargetCamera;
    /// The UI canvas's camera; none for an overlay.
    Handle<Camera> ToCamera;
    bool Init = false;
    Handle<RectTransform> rectTransform;
    Handle<RectTransform> _RectParent;

    void OnWake() override;
    void OnStep() override { Place(); }

    void Set(Handle<SceneObject> pTarget, Handle<Camera> pTargetCamera, Handle<Camera> pToCamera);

private:
    void Place();
};

/// Eases a float of an image's material from `StartNum` towards `EndNum`, `time` of the way a
/// second, while enabled.
class UIDissovle2 : public Component {
public:
    Handle<Image> img;
    float StartNum = 0;
    float EndNum = 0;
    std::string RootName;
    float time = 0;
    float lerpNUM = 0;
    bool islerp = false;

    void OnStart() override { Begin(); }
    void OnEnable() override { Begin(); }
    void OnDisable() override { islerp = false; }
    void OnStep() override;

private:
    void Begin();
    void Show() const;
};

/// Greys a group of objects and texts while it is enabled.
class CollectGray : public Component {
public:
    List<Handle<SceneObject>> grayObj;
    List<Handle<Text>> grayText;
    /// The texts' colours at each enable, appended; the first enable's are given back.
    List<Color> colors;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Grey(bool on) const;
};

/// Shows the sprites of a list in turn, `Ani_Speed` a second; the last one never shows.
class FlashImg : public Component {
public:
    List<Ref<Sprite>> SprList;
    float Ani_Speed = 1;
    Handle<Image> img;
    float temp_Index = 0;
    Handle<Canvas> parentCanvas;

    void OnStart() override;
    void OnStep() override;
};

/// Shows the textures of a list in turn on a material property, as FlashImg does sprites.
class ImgListPlay : public Component {
public:
    List<Ref<Texture>> TextureList;
    std::string Root_Name;
    float Ani_Speed = 1;
    Handle<MeshRenderer> render;
    float temp_Index = 0;

    void OnStart() override;
    void OnStep() override;
};

/// Plays the cells of a sprite sheet on its renderer's main texture, `X` columns by `Y` rows,
/// read from the top; `Count` picks a cell whenever its integer part changes.
class AnimPic : public Component {
public:
    int X = 1;
    int Y = 1;
    float IntervalTime = 0.033f;
    float DelayTime = 0;
    bool isLoop = false;
    float Count = 0;
    bool isStarted = false;
    float deltaX = 0;
    float deltaY = 0;
    int _count = 0;
    int countMax = 0;
    float lastUpdateTime = 0;
    bool isDelayed = false;

    void OnStep() override;

    void reStart();
    void ApplyCount();
    bool isAnimPlaying() const { return isStarted; }
    /// Looked up once.
    Handle<Renderer> render();

private:
    int Columns() const { return std::max(X, 1); }
    int Rows() const { return std::max(Y, 1); }
    /// Sizes a cell and shows the first.
    void SetSheet();
    void ShowCell(int cell);
    void Show(bool shown);

    Handle<Renderer> _render;
    bool hasLookedUp_ = false;
    std::optional<int> seenCount_;
};

/// Plays 15 numbered textures on a material's main texture, `animSpeed` a second.
class TextureAnimation : public Component {
public:
    float animSpeed = 15;
    Ref<Material> mat;
    List<Ref<Texture>> textureArray;
    float animTimeInterval = 0;
    int frameIndex = 0;
    int animLength = 0;
    float animTimer = 0;

    void OnStep() override;

    /// Loads `texturePath` followed by 1 to 15 and ".png" through the resources.
    void SetMaterialAnimation(Ref<Material> _mat, const std::string& texturePath, float speed);
};

/// Bobs its object about `offset` along its up direction.
class WobblePath : public Component {
public:
    /// Radians a second.
    float speed = 0;
    float amplitude = 0;
    Vector3 offset{0};

    void OnStep() override;
};

}  // namespace tactics
