/*
 * Sets up a staged attack: the interface, stage, attacker, portrait, defender and their cameras,
 * and then the delayed start. Build runs the steps in a fixed order, because later ones use what
 * earlier ones left in the members. A required piece that is missing is thrown as a BuildFailure,
 * which Build catches to end the show, while a missing interface element leaves a null handle that
 * is checked before use. The interface and both cameras are copies, but the stage, machines and
 * portrait are used directly as they were found, so the setup has to allow for what an earlier
 * show left on them.
 */
#include "frame/content/resources.h"
#include "frame/timers/timer_manager.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/camera.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene.h"
#include "presentation/cutscene/show_drivers.h"
#include "presentation/cutscene/show_manager.h"
#include "presentation/ex/mirror_flip_camera.h"

namespace tactics {
namespace {

// A culling mask has one bit for each layer: 1 << 12 is 4096 and 1 << 15 is 32768. The two masks
// share no bit, so neither camera draws the other side's layer.
constexpr int kAttackLayers = 4096;    // layer 12
constexpr int kDefenceLayers = 32768;  // layer 15

/// The camera on the object: what it draws, in which order, and whether its image effects run.
void SetUpCamera(SceneObject& holder, int cullingMask, float depth, bool withImageEffects) {
    if (const Handle<Camera> camera = holder.GetComponent<Camera>()) {
        camera->cullingMask = cullingMask;
        camera->depth = depth;
    } else {
        LogWarning("剧情演出: 镜头 {} 上没有相机", holder.Name());
    }
    // Effects are recognized by their base class, so a new kind derived from ImageEffect is
    // switched as well, without being named here.
    for (const Handle<Component>& component : holder.GetComponents<Component>()) {
        if (dynamic_cast<ImageEffect*>(component.Get())) {
            component->SetEnabled(withImageEffects);
        }
    }
    // Just the first child is looked at for a light. It gets the camera's mask, so that it lights
    // the layer this camera draws.
    if (holder.ChildCount() > 0) {
        if (const Handle<Light> light = holder.Child(0)->GetComponent<Light>()) {
            light->cullingMask = cullingMask;
        }
    }
}

/// A camera copy rides on the bone at its origin, unturned; its own scale stays.
void PlaceOnBone(SceneObject& camera, const Handle<SceneObject>& bone) {
    camera.SetParent(bone, false);
    camera.SetLocalPosition(Vector3(0));
    camera.SetLocalRotation(Quaternion());
}

std::string HpText(float current, float maximum) {
    return fmt::format("{} / {}", ToInt64(current), ToInt64(maximum));
}

}  // namespace

// Thrown by the two functions below and caught in Build, so the building steps that use them must
// run inside its try block. runsSkipEvent chooses the ending: EndAfterFailure when true,
// CallFinish when false.
struct GorvandelShowManager::BuildFailure {
    std::string what;
    bool runsSkipEvent;
};

void GorvandelShowManager::FailWithSkipEvent(const std::string& what) {
    throw BuildFailure{what, true};
}

void GorvandelShowManager::FailToFinish(const std::string& what) {
    throw BuildFailure{what, false};
}

void GorvandelShowManager::Build() {
    if (battleShow_uiRoot || atk_camera || def_camera) {
        // A show still running, or left half built, gives way: its copies go, and it calls nobody
        // back. Built over, its UI copy (kept across scene loads) and cameras would be lost but
        // still drawn, and its start, already taken, would keep the new show from starting.
        Dispose();
    }
    try {
        for (const Handle<SceneObject>& hidden : {m_h1, m_h2}) {
            if (hidden) {
                hidden->SetActive(false);
            }
        }
        const Handle<SceneObject> uiTemplate =
            CachedTemplate("ABOriginal/Battle/Scene/UI_Root.prefab");
        if (!uiTemplate) {
            FailToFinish("没有界面模板 ABOriginal/Battle/Scene/UI_Root.prefab");
        }
        battleShow_uiRoot = Instantiate(*uiTemplate, &Owner());
        battleShow_uiRoot->SetActive(true);

        // An AoYi strike brings its own stage from the cached templates; other strikes use an
        // object found by the name in atkperformanceScene.
        if (strikeType == StrikeType::AoYi) {
            _scene = CachedTemplate("ABOriginal/Battle/Scene/s_bat_ay_0001.prefab");
            if (!_scene) {
                FailToFinish("没有奥义舞台 ABOriginal/Battle/Scene/s_bat_ay_0001.prefab");
            }
            _scene->SetActive(true);
        } else {
            _scene = FindObject(atkperformanceScene);
            if (!_scene) {
                FailToFinish("没有舞台物体 " + atkperformanceScene);
            }
        }
        // The stage must be moved before BuildAttacker, which copies the world position of a point
        // on it to the attacker.
        _scene->SetPosition(Vector3(0));

        lhPos = _scene->Find("scene_1/roleLH_point3");
        if (!lhPos) {
            FailWithSkipEvent("舞台上没有 scene_1/roleLH_point3");
        }
        // The attacker comes before the defender, whose camera hangs on the attacker's bone and
        // whose phase 3 listener sits on the attacker's driver. The portrait needs lhPos, found
        // above. Each part is hidden again once it is built.
        BuildAttacker();
        rolePos2 = m_GorvandelAttacker->Find(robotAtkPath + "/role_point2");
        if (!rolePos2) {
            FailWithSkipEvent("攻击机体上没有 " + robotAtkPath + "/role_point2");
        }
        m_GorvandelAttacker->SetActive(false);
        BuildPortrait();
        // Hides the portrait too, which BuildPortrait has hung under this point.
        lhPos->SetActive(false);
        BuildDefender();
        gorvandelRival->SetActive(false);
        // own_TextHp stands for the whole set of interface references: if it is already there,
        // none of the others is looked up.
        if (!own_TextHp) {
            FindUIElements();
        }
        if (own_ReduceHp) {
            own_ReduceHp->Owner().SetLocalPosition(Vector3(2000, 0, 0));
        }
        if (enemy_ReduceHp) {
            enemy_ReduceHp->Owner().SetLocalPosition(Vector3(-2000, 0, 0));
        }
        ShowHud();
        for (const Handle<SceneObject>& hidden : {skipBox, enemy_dead1s, own_dead1s}) {
            if (hidden) {
                hidden->SetActive(false);
            }
        }
        fadeinAni = fade_in ? fade_in->Owner().GetComponent<TweenAnimation>() : nullptr;
        fadeoutAni = fade_out ? fade_out->Owner().GetComponent<TweenAnimation>() : nullptr;
        // The buttons' listeners hold a handle and test it on each click, so a click after the
        // manager is gone does nothing.
        const Handle<GorvandelShowManager> self = this;
        if (btn_skip) {
            btn_skip->onClick->AddListener([self] {
                if (self && self->skipBox) {
                    self->skipBox->SetActive(true);
                }
            });
        }
        if (skip_click) {
            skip_click->onClick->AddListener(WhileAlive(this, &GorvandelShowManager::SkipCutscene));
        }
        if (skip_cancel) {
            skip_cancel->onClick->AddListener([self] {
                if (self && self->skipBox) {
                    self->skipBox->SetActive(false);
                }
            });
        }
        // Comes last, since everything the start relies on must be in place; a failure above jumps
        // past it, and no start is scheduled.
        StartDelayed();
    } catch (const BuildFailure& failure) {
        LogError("剧情演出: {}", failure.what);
        if (failure.runsSkipEvent) {
            EndAfterFailure();
        } else {
            CallFinish();
        }
    }
}

void GorvandelShowManager::StartDelayed() {
    const Handle<GorvandelShowManager> self = this;
    // Listeners of an earlier build are dropped, or they would run along with the new ones.
    Delay_load->RemoveAllListeners();
    // With a fade, raising Delay_load restarts the tween, and LoadPrefab is also set to be called
    // when the tween completes. Without one, the listener added after this block still calls
    // LoadPrefab, so a missing fade costs a warning and not the show.
    if (fadeinAni) {
        fadeinAni->GetTween().OnComplete(WhileAlive(this, &GorvandelShowManager::LoadPrefab));
        Delay_load->AddListener([self] {
            if (self && self->fadeinAni) {
                self->fadeinAni->Restart();
            }
        });
    } else {
        LogWarning("剧情演出: 界面上没有 Jin 的渐入动画");
    }
    Delay_load->AddListener(WhileAlive(this, &GorvandelShowManager::LoadPrefab));
    // The start is put off by 0.01 s and goes through Delay_load, so that other listeners added to
    // it in the meantime run too.
    CMgrTimer::Instance().AddDelay("DealyLoad", 0.01f, [self] {
        if (self) {
            Raise(self->Delay_load);
        }
    });
}

void GorvandelShowManager::SetMirror(Handle<SceneObject> holder, bool flip) {
    // The component is reused if present, and flip is written either way. This matters for the
    // attacker's bone, which may still carry the component and the value from an earlier show.
    holder->GetOrAddComponent<MirrorFlipCamera>()->flipHorizontal = flip;
}

void GorvandelShowManager::BuildAttacker() {
    // A path that is already set is kept. The same string names both the prefab and the model
    // inside it, so the lookups below need a child called exactly like the prefab.
    if (robotAtkPath.empty()) {
        robotAtkPath =
            strikeType == StrikeType::AoYi ? "0001merovane001_ay_afx" : "0001merovane001_afx";
    }
    m_GorvandelAttacker = CachedTemplate(rolePath + robotAtkPath + ".prefab");
    if (!m_GorvandelAttacker) {
        FailToFinish("没有攻击机体 " + rolePath + robotAtkPath + ".prefab");
    }
    m_GorvandelAttacker->SetActive(true);
    const Handle<SceneObject> cameraTemplate =
        CachedTemplate(rolePath + "camlight/" + atkCamera + ".prefab");
    if (!cameraTemplate) {
        FailToFinish("没有攻击镜头 " + rolePath + "camlight/" + atkCamera + ".prefab");
    }
    atk_camera = Instantiate(*cameraTemplate);
    atk_camera->SetActive(true);
    const std::string bone = robotAtkPath + "/Camera001/Dummy002/Dummy002_Camera";
    camera_parent = m_GorvandelAttacker->Find(bone);
    if (!camera_parent) {
        FailToFinish("攻击机体上没有镜头骨骼 " + bone);
    }
    if (const Handle<SceneObject> spare =
            m_GorvandelAttacker->Find(bone + "/Dummy002_Camera (1)")) {
        spare->SetActive(false);
    }
    SetUpCamera(*atk_camera, kAttackLayers, 2, true);
    PlaceOnBone(*atk_camera, camera_parent);
    // The copy and the bone are both set, also to false, so that a player's attack after an
    // enemy's is not left mirrored.
    SetMirror(atk_camera, !isPlayer);
    SetMirror(camera_parent, !isPlayer);

    rolePos1 = _scene->Find("scene_1/role_point1");
    if (!rolePos1) {
        FailToFinish("舞台上没有 scene_1/role_point1");
    }
    m_GorvandelAttacker->SetPosition(rolePos1->Position());
    m_GorvandelAttacker->SetParent(&Owner());

    const Handle<SceneObject> model = m_GorvandelAttacker->Find(robotAtkPath);
    if (!model) {
        FailToFinish("攻击机体上没有模型 " + robotAtkPath);
    }
    // The model may still carry the driver of an earlier show; it goes before a new one is added,
    // so that the model has a single driver with no old listeners. The tactics:: is needed because
    // the member AttackAnimation hides the type of that name.
    if (const Handle<tactics::AttackAnimation> former =
            model->GetComponent<tactics::AttackAnimation>()) {
        former->DestroyNow();
    }
    AttackAnimation = model->AddComponent<tactics::AttackAnimation>();
    AttackAnimation->Int_Strike = static_cast<int>(strikeType);
    AttackAnimation->Int_Cut = static_cast<int>(cutType);
    AttackAnimation->Int_Attack = static_cast<int>(attackType);
    const Handle<GorvandelShowManager> self = this;
    // The driver is kept beside its listener. The phase 3 listener, added in BuildDefender, comes
    // from this same driver.
    phase1Driver_ = AttackAnimation;
    phase1Listener_ = AttackAnimation->OnLeavePhase1->AddListener(
        WhileAlive(this, &GorvandelShowManager::AttackAnimation_OnLeavePhase1));
}

void GorvandelShowManager::BuildPortrait() {
    if (pilotAtkPath.empty()) {
        if (strikeType == StrikeType::AoYi) {
            pilotAtkPath = "0001tirasu0001_act";
        } else if (strikeType == StrikeType::PuTong) {
            pilotAtkPath = "0001tirasu_act_n";
        }
    }
    const std::string soldiers = rolePath + "0000_Miscellaneous_soldiers.prefab";
    // A PuTong strike picks its portrait by lhStage: 1 takes the black soldiers, 2 the plain ones,
    // and other values load none. Other strikes take the pilot's own prefab.
    if (strikeType == StrikeType::PuTong) {
        if (lhStage == 1 || lhStage == 2) {
            const std::string key =
                lhStage == 1 ? rolePath + "0000_Miscellaneous_soldiers_black.prefab" : soldiers;
            lhGo = CachedTemplate(key);
            if (!lhGo) {
                FailWithSkipEvent("没有立绘 " + key);
            }
        }
    } else {
        const std::string key = rolePath + pilotAtkPath + ".prefab";
        // Two cases are told apart: a key that was never cached ends the show, while one that is
        // cached but whose object is gone falls back to the plain soldiers.
        if (!_CachePrefabs.ContainsKey(key)) {
            FailWithSkipEvent("没有立绘 " + key);
        }
        lhGo = CachedTemplate(key);
        if (!lhGo) {
            lhGo = CachedTemplate(soldiers);
            if (!lhGo) {
                FailWithSkipEvent("立绘 " + key + " 已销毁, 也没有 " + soldiers);
            }
        }
    }
    // Without a portrait there is no phase 2 driver and no phase 2 listener, and the build goes
    // on.
    if (!lhGo) {
        return;
    }
    lhGo->SetActive(true);
    // The template keeps its own turn and scale.
    lhGo->SetParent(lhPos, false);
    lhGo->SetLocalPosition(Vector3(0));
    if (const Handle<tactics::LiHuiAnimation> former =
            lhGo->GetComponent<tactics::LiHuiAnimation>()) {
        former->DestroyNow();
    }
    LiHuiAnimation = lhGo->AddComponent<tactics::LiHuiAnimation>();
    const Handle<GorvandelShowManager> self = this;
    phase2Driver_ = LiHuiAnimation;
    phase2Listener_ = LiHuiAnimation->OnLeavePhase2->AddListener(
        WhileAlive(this, &GorvandelShowManager::AttackAnimation_OnLeavePhase2));
}

void GorvandelShowManager::BuildDefender() {
    if (robotDefPath.empty()) {
        robotDefPath = "0001merovane001_act_hurt_AFX";
    }
    gorvandelRival = CachedTemplate(rolePath + robotDefPath + ".prefab");
    if (!gorvandelRival) {
        FailWithSkipEvent("没有防守机体 " + rolePath + robotDefPath + ".prefab");
    }
    gorvandelRival->SetActive(true);
    const Handle<SceneObject> cameraTemplate =
        CachedTemplate(rolePath + "camlight/" + defCamera + ".prefab");
    if (!cameraTemplate) {
        FailToFinish("没有防守镜头 " + rolePath + "camlight/" + defCamera + ".prefab");
    }
    def_camera = Instantiate(*cameraTemplate);
    def_camera->SetActive(true);
    SetUpCamera(*def_camera, kDefenceLayers, 1, false);
    // Both cameras ride on the attacker's camera bone and so move as one; their masks and depths
    // keep the two pictures apart.
    PlaceOnBone(*def_camera, camera_parent);
    // The camera is a fresh copy, so there is no earlier flip to undo and the false case needs no
    // call.
    if (!isPlayer) {
        SetMirror(def_camera, true);
    }
    // The attacker's driver is given the defender, so BuildAttacker must have run and set
    // AttackAnimation.
    AttackAnimation->RivalGo = gorvandelRival;
    const Handle<GorvandelShowManager> self = this;
    phase3Listener_ = AttackAnimation->OnLeavePhase3->AddListener(
        WhileAlive(this, &GorvandelShowManager::AttackAnimation_OnLeavePhase3));
}

void GorvandelShowManager::FindUIElements() {
    // A missing object is warned of by name and gives null. An object that lacks the wanted
    // component gives null with no warning.
    const auto find = [](const char* name) {
        const Handle<SceneObject> found = FindObject(name);
        if (!found) {
            LogWarning("剧情演出: 界面上没有 {}", name);
        }
        return found;
    };
    const auto image = [&find](const char* name) -> Handle<Image> {
        const Handle<SceneObject> found = find(name);
        return found ? found->GetComponent<Image>() : nullptr;
    };
    const auto button = [&find](const char* name) -> Handle<Button> {
        const Handle<SceneObject> found = find(name);
        return found ? found->GetComponent<Button>() : nullptr;
    };
    const auto text = [&find](const char* name) -> Handle<Text> {
        const Handle<SceneObject> found = find(name);
        return found ? found->GetComponent<Text>() : nullptr;
    };
    own_TextHp = text("text_digital_hp2");
    own_ImgHp = image("image_hp2");
    own_ReduceHp = image("image_reduceHp");
    enemy_TextHp = text("text_digital_hp");
    enemy_ImgHp = image("image_hp");
    enemy_ReduceHp = image("image_reduceHp2");
    own_pilotIcon = image("image_portrait_driver2");
    own_robotIcon = image("image_portrait_mecha2");
    enemy_pilotIcon = image("image_portrait_driver");
    enemy_robotIcon = image("image_portrait_mecha");
    fade_in = image("Jin");
    fade_out = image("Out");
    own_dead1s = find("text_lsot2");
    enemy_dead1s = find("text_lsot1");
    directionR = image("image_directionR");
    wayR = find("own");
    directionL = image("image_directionL");
    wayL = find("enemy");
    btn_skip = button("Button");
    skipBox = find("SkipBox");
    skip_click = button("btnRight");
    skip_cancel = button("btnLeft");
    const Handle<SceneObject> form = find("Form[BattleShow]");
    UIAni = form ? form->GetComponent<Animator>() : nullptr;
}

void GorvandelShowManager::ShowHud() {
    const auto setActive = [](const Handle<SceneObject>& go, bool active) {
        if (go) {
            go->SetActive(active);
        }
    };
    const auto setImageActive = [](const Handle<Image>& image, bool active) {
        if (image) {
            image->Owner().SetActive(active);
        }
    };
    setImageActive(directionR, isPlayer);
    setActive(wayR, isPlayer);
    setImageActive(directionL, !isPlayer);
    setActive(wayL, !isPlayer);
    RefreshHp();
    const auto setSprite = [](const Handle<Image>& image, const std::string& name) {
        if (image) {
            CMgrRes::Instance().SetSprite(image, name, false, nullptr);
        }
    };
    // The attacker is the own side when isPlayer is true, and the enemy side otherwise. RefreshHp
    // swaps the values by the same rule, so the two must change together.
    const std::string& ownPilot = isPlayer ? pilotAtkIcon : pilotDefIcon;
    const std::string& ownRobot = isPlayer ? robotAtkIcon : robotDefIcon;
    const std::string& enemyPilot = isPlayer ? pilotDefIcon : pilotAtkIcon;
    const std::string& enemyRobot = isPlayer ? robotDefIcon : robotAtkIcon;
    setSprite(own_pilotIcon, "PilotIconA/" + ownPilot);
    setSprite(own_robotIcon, "RobotIconD/" + ownRobot);
    setSprite(enemy_pilotIcon, "PilotIconA/" + enemyPilot);
    setSprite(enemy_robotIcon, "RobotIconD/" + enemyRobot);
    static constexpr const char* kWays[] = {"attack", "chase", "counterfire"};
    // Ways 1 to 3 become indexes 0 to 2: way 2 in an enemy's attack puts "BattleUI/chase_enemy" on
    // directionL. Other values leave the sprite as it is.
    if (atkWay >= 1 && atkWay <= 3) {
        const std::string sprite =
            fmt::format("BattleUI/{}_{}", kWays[atkWay - 1], isPlayer ? "own" : "enemy");
        setSprite(isPlayer ? directionR : directionL, sprite);
    }
}

void GorvandelShowManager::RefreshHp() {
    const auto show = [](const Handle<Text>& text, const Handle<Image>& bar, float current,
                         float maximum) {
        if (text) {
            text->text = HpText(current, maximum);
            text->SetVerticesDirty();
        }
        if (bar) {
            // 300 of 1200 fills a quarter of the bar. A maximum of 0 or less empties it instead of
            // dividing by it.
            bar->SetFillAmount(maximum > 0 ? current / maximum : 0);
        }
    };
    const float ownHp = isPlayer ? atkcurMaxHp : defcurMaxHp;
    const float ownMax = isPlayer ? atkMaxHp : defMaxHp;
    const float enemyHp = isPlayer ? defcurMaxHp : atkcurMaxHp;
    const float enemyMax = isPlayer ? defMaxHp : atkMaxHp;
    show(own_TextHp, own_ImgHp, ownHp, ownMax);
    show(enemy_TextHp, enemy_ImgHp, enemyHp, enemyMax);
}

}  // namespace tactics
