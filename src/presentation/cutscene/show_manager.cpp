/*
 * Prepares shows and cleans up after them. Ready stores the script callbacks and finds the current
 * scene, the AddCache methods take scenes and templates and hide them, and Show parses the show
 * string, hides the current scene and passes on to Build. Ready has to come before Show, which
 * reads curScene and _OnFinish. Hiding a scene means switching its root objects off against a
 * recorded set of flags, so that showing it again restores just the roots that were on.
 */
#include "presentation/cutscene/show_manager.h"

#include <array>

#include "frame/tools/tools.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"

namespace tactics {

void SceneRootActive::AddGo(Handle<SceneObject> go) {
    if (go) {
        // Takes the object's own flag, so the record has to be made before the scene is hidden;
        // afterwards each root would be recorded as off.
        GoActives.Set(go, go->IsActiveSelf());
    }
}

void SceneRootActive::Dispose() {
    for (const auto& [go, active] : GoActives) {
        // AddGo lets no null in, so this test is for objects destroyed since they were recorded.
        if (go) {
            go->Destroy();
        }
    }
    GoActives.Clear();
}

void GorvandelShowManager::Ready(LuaFunction pFunc, const std::string& pScene, LuaFunction pFunc2,
                                 LuaFunction pFunc3) {
    _OnFinish = std::move(pFunc);
    _OnChange = std::move(pFunc2);
    _OnSkip = std::move(pFunc3);
    // Cleared first, so that a scene name that isn't loaded leaves null here and not the scene of
    // an earlier call; Show then hides nothing.
    curScene = nullptr;
    for (const Ref<Scene>& scene : Service<Scenes>().Loaded()) {
        if (scene->Name() == pScene) {
            curScene = scene;
            break;
        }
    }
    if (curScene) {
        Service<Scenes>().SetActive(*curScene);
    } else {
        LogWarning("剧情演出: 没有加载名为 {} 的场景", pScene);
    }
    m_h1 = FindObject("Mgr_Story");
    m_h2 = FindObject("Mgr_UI/UI_Root");
}

void GorvandelShowManager::AddCacheScene(const std::string& path, const std::string& name) {
    const Ref<Scene> scene = Tools::GetScene(path);
    if (!scene || _CacheScene.ContainsKey(name)) {
        return;
    }
    _CacheScene.Set(name, scene);
    // The flags are recorded before SetActiveScene below switches the roots off.
    const Ref<SceneRootActive> record = New<SceneRootActive>();
    for (const Handle<SceneObject>& root : scene->Roots()) {
        record->AddGo(root);
    }
    if (!_CacheSceneGoActives.ContainsKey(name)) {
        _CacheSceneGoActives.Set(name, record);
        SetActiveScene(name, false);
    }
}

void GorvandelShowManager::AddCachePrefab(const std::string& path, Handle<SceneObject> go) {
    if (!go) {
        throw Error("AddCachePrefab needs the object to cache under {}", path);
    }
    // Runs even when the key is already taken; the new object is then hidden but not stored.
    go->SetActive(false);
    // A key stays taken until UnLoad, also by an object that has been destroyed since.
    if (!_CachePrefabs.ContainsKey(path)) {
        _CachePrefabs.Set(path, go);
    }
}

// Does nothing for a name without a record. Hiding leaves the record unchanged, so it can be
// repeated: roots recorded as on and off both go off, and showing them later gives on and off
// again.
void GorvandelShowManager::SetActiveScene(const std::string& pSceneName, bool pActive) {
    const Ref<SceneRootActive> record = _CacheSceneGoActives.ValueOr(pSceneName, nullptr);
    if (!record) {
        return;
    }
    for (const auto& [go, active] : record->GoActives) {
        if (go) {
            go->SetActive(pActive && active);
        }
    }
    if (pActive) {
        Tools::SetActiveScene(pSceneName);
    }
}

// DisposePreload on its own leaves the two maps cleared here as they are.
void GorvandelShowManager::UnLoad() {
    for (const auto& [key, go] : _CachePrefabs) {
        if (go) {
            go->Destroy();
        }
    }
    _CachePrefabs.Clear();
    _CacheScene.Clear();
    DisposePreload();
}

// Destroys the roots of the recorded scenes except the one named by isMapScene, which is shown
// again, then drops the stage objects and the UI handles.
void GorvandelShowManager::DisposePreload() {
    for (const auto& [name, record] : _CacheSceneGoActives) {
        if (name == isMapScene) {
            // Looks the record up in the map being walked, without changing the map; that is why
            // the Clear has to wait until after the loop.
            SetActiveScene(isMapScene, true);
        } else if (record) {
            record->Dispose();
        }
    }
    _CacheSceneGoActives.Clear();
    UIAni = nullptr;
    own_TextHp = enemy_TextHp = nullptr;
    own_ImgHp = own_ReduceHp = enemy_ImgHp = enemy_ReduceHp = nullptr;
    own_pilotIcon = own_robotIcon = enemy_pilotIcon = enemy_robotIcon = nullptr;
    fade_in = fade_out = directionR = directionL = nullptr;
    wayR = wayL = nullptr;
    btn_skip = skip_click = skip_cancel = nullptr;
    skipBox = nullptr;
    own_dead1s = enemy_dead1s = nullptr;
    // Pointers to the members, so that the loop can null the handles themselves and not copies.
    for (Handle<SceneObject>* shown : {&_scene, &battleShow_uiRoot, &m_GorvandelAttacker,
                                       &gorvandelRival, &lhGo, &atk_camera, &def_camera}) {
        if (*shown) {
            (*shown)->Destroy();
        }
        *shown = nullptr;
    }
    // This anchor and the camera bone are parts of the attacker destroyed above, so they are only
    // forgotten.
    rolePos2 = nullptr;
    camera_parent = nullptr;
}

namespace {

// Integer and Number are both parsed as whole numbers; Number marks the HP fields, which are
// stored as float.
enum class FieldKind { Text, Integer, Number, Boolean };

/// One show string, read whole before any of it is used.
struct ShowFields {
    // The three arrays share the piece's index. The text is kept for each kind, while the slots of
    // the kinds that don't apply stay 0 or false.
    std::array<std::string, GorvandelShowManager::kShowFieldCount> texts;
    std::array<int, GorvandelShowManager::kShowFieldCount> integers{};
    std::array<bool, GorvandelShowManager::kShowFieldCount> booleans{};
};

// Entry i is the kind of piece i, so entry 12, a Boolean, fills isPlayer. It has to change
// together with the assignments in ParseShowString. An entry left off the end would still compile
// and count as Text, the enumerator with value zero.
constexpr std::array<FieldKind, GorvandelShowManager::kShowFieldCount> kFieldKinds = {
    FieldKind::Text,    FieldKind::Text,    FieldKind::Text,    FieldKind::Integer,
    FieldKind::Integer, FieldKind::Integer, FieldKind::Number,  FieldKind::Number,
    FieldKind::Text,    FieldKind::Text,    FieldKind::Text,    FieldKind::Text,
    FieldKind::Boolean, FieldKind::Number,  FieldKind::Number,  FieldKind::Integer,
    FieldKind::Text,    FieldKind::Text,    FieldKind::Text,    FieldKind::Text,
    FieldKind::Text,    FieldKind::Text,    FieldKind::Integer, FieldKind::Integer,
    FieldKind::Boolean, FieldKind::Text,    FieldKind::Text,    FieldKind::Boolean,
    FieldKind::Boolean};

// Ignores case, so "True" counts as true; other words, such as "1" or an empty piece, give no
// value.
std::optional<bool> TryParseWord(std::string_view text) {
    const std::string lower = ToLower(text);
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    return std::nullopt;
}

}  // namespace

// Fills the members only after each piece has converted, so a false return leaves the fields of
// the previous show in place.
bool GorvandelShowManager::ParseShowString(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, '|');
    // Pieces beyond the 29th are ignored.
    if (pieces.size() < kShowFieldCount) {
        LogError("剧情演出: 演出串只有 {} 段, 需要 {} 段: {}", pieces.size(), kShowFieldCount,
                 text);
        return false;
    }
    ShowFields fields;
    // The loop goes on after a bad piece, so one run logs all the bad ones.
    bool isWhole = true;
    for (size_t i = 0; i < kShowFieldCount; ++i) {
        const std::string& piece = pieces[i];
        fields.texts[i] = piece;
        if (kFieldKinds[i] == FieldKind::Integer || kFieldKinds[i] == FieldKind::Number) {
            if (const std::optional<int> value = TryParseInt(piece)) {
                fields.integers[i] = *value;
            } else {
                LogError("剧情演出: 第 {} 段 \"{}\" 不是整数", i, piece);
                isWhole = false;
            }
        } else if (kFieldKinds[i] == FieldKind::Boolean) {
            if (const std::optional<bool> value = TryParseWord(piece)) {
                fields.booleans[i] = *value;
            } else {
                LogError("剧情演出: 第 {} 段 \"{}\" 不是 true 或 false", i, piece);
                isWhole = false;
            }
        }
    }
    if (!isWhole) {
        return false;
    }
    const auto& t = fields.texts;
    const auto& n = fields.integers;
    const auto& b = fields.booleans;
    robotAtkPath = t[0];
    pilotAtkPath = t[1];
    robotDefPath = t[2];
    atkIndex = n[3];
    atkdmg = n[4];
    defdmg = n[5];
    atkMaxHp = static_cast<float>(n[6]);
    defMaxHp = static_cast<float>(n[7]);
    robotAtkName = t[8];
    pilotAtkName = t[9];
    robotDefName = t[10];
    pilotDefName = t[11];
    isPlayer = b[12];
    atkcurMaxHp = static_cast<float>(n[13]);
    defcurMaxHp = static_cast<float>(n[14]);
    lhStage = n[15];
    robotAtkIcon = t[16];
    pilotAtkIcon = t[17];
    robotDefIcon = t[18];
    pilotDefIcon = t[19];
    atkperformanceScene = t[20];
    defperformanceScene = t[21];
    atkWay = n[22];
    atkMoveType = n[23];
    IsCapitulate = b[24];
    atkCamera = t[25];
    defCamera = t[26];
    IsAtkFly = b[27];
    IsDefFly = b[28];
    return true;
}

void GorvandelShowManager::Show(int pStrikeType, int pCutType, int pAttackType,
                                const std::string& pNeedPath, const std::string& /*sceName*/) {
    strikeType = static_cast<StrikeType>(pStrikeType);
    cutType = static_cast<CutType>(pCutType);
    attackType = static_cast<AttackType>(pAttackType);
    needPath = pNeedPath;
    // An empty string skips parsing, and the show uses the fields as they already stand. A bad one
    // still calls _OnFinish, so the scripts aren't left waiting.
    if (!pNeedPath.empty() && !ParseShowString(pNeedPath)) {
        CallFinish();
        return;
    }
    // A capitulation stages nothing. Dispose comes before the callback because the scripts may
    // start the next show from it, and a later Dispose would tear that one down.
    if (IsCapitulate) {
        HasInit = false;
        IsEnd = true;
        atkIndex = 1;
        Dispose();
        CallFinish();
        return;
    }
    // The current scene stays visible when it is itself the performance scene.
    if (curScene && curScene->Name() != atkperformanceScene) {
        const std::string name = curScene->Name();
        // The first time, the scene's flags are recorded and its name is kept for DisposePreload;
        // later shows reuse the record and only hide the scene again.
        if (!_CacheSceneGoActives.ContainsKey(name)) {
            isMapScene = name;
            AddCacheScene(curScene->Path(), name);
        }
        SetActiveScene(name, false);
    }
    Build();
}

void GorvandelShowManager::CallFinish() {
    if (_OnFinish) {
        _OnFinish();
    }
}

// Gives null for a key that was never cached, so callers have to test the result.
Handle<SceneObject> GorvandelShowManager::CachedTemplate(const std::string& key) const {
    return _CachePrefabs.ValueOr(key, nullptr);
}

}  // namespace tactics
