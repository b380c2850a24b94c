/*
 * Keeps the current scene's effect rows and template copies, and makes and clears effect
 * instances. Scripts register rows through Creat_Id_Data, which parses a row, stores it and has
 * its template cached; CreatEffectPre then hands out the preload ids and starts the fight after
 * fixed waits. The static methods reach the table through `Instance`, so OnStart must have run
 * before rows are registered or looked up. The instance registry and the templates' parent are
 * static and shared by successive tables, which is why ClearAllEffects has work to do even without
 * a table.
 */
#include "presentation/effects/effect_table.h"

#include "battle_rules/loop/battle_loop.h"
#include "platform/scene/routine.h"
#include "presentation/effects/effect_instance.h"

namespace tactics {

void CKQEffectShowMgr::OnStart() {
    Instance = this;
    EffectTable::Current = this;
    if (!PrefabParent) {
        PrefabParent = SceneObject::Create("CEffectPrefabParent");
    }
}

void CKQEffectShowMgr::OnDestroy() {
    // A table that started later may have taken the place already; its entry must survive the end
    // of this one.
    if (EffectTable::Current.Get() == this) {
        EffectTable::Current = nullptr;
    }
}

void CKQEffectShowMgr::Creat_Id_Data(int id, int animated_type, float endtime,
                                     std::string EffectName, std::string type, int subtype,
                                     std::string animation, int sound_delay, std::string sound,
                                     int delay, std::string starting_point,
                                     std::string starting_position, std::string end_object,
                                     std::string endpoint, std::string end_position, int trajectory,
                                     int effect_type, int Flyingspeed, std::string angle, int speed,
                                     std::string size, int exposure,
                                     const std::function<void(int)>& cell) {
    // Parsing comes before the duplicate check, so a malformed row is an error even when its id is
    // already known.
    const Ref<CEffectData> row = CEffectData::CreatCEffectData(
        id, animated_type, endtime, std::move(EffectName), std::move(type), subtype,
        std::move(animation), sound_delay, std::move(sound), delay, std::move(starting_point),
        std::move(starting_position), std::move(end_object), std::move(endpoint),
        std::move(end_position), trajectory, effect_type, Flyingspeed, std::move(angle), speed,
        std::move(size), exposure);
    CKQEffectShowMgr& table = Get();
    if (table.Dic_Id_Data.ContainsKey(id)) {
        if (cell) {
            cell(id);
        }
        return;
    }
    // Stored before the template is cached, so `cell` can already find the row by its id. If
    // caching throws, the row stays registered.
    table.Dic_Id_Data.Add(id, row);
    row->CreatGameObject(cell);
}

CKQEffectShowMgr& CKQEffectShowMgr::Get() {
    if (!Instance) {
        throw Error("the scene has no effect table");
    }
    return *Instance;
}

Ref<CEffectData> CKQEffectShowMgr::RowOf(int id) {
    const Ref<CEffectData>* row = Get().Dic_Id_Data.Find(id);
    return row ? *row : nullptr;
}

// The name alone is the key: a second kind with the same name keeps using the first kind's copy.
void CKQEffectShowMgr::CacheTemplate(int kind, const std::string& name) {
    const auto& Dic_Name_Go = Get().Dic_Name_Go;
    if (Dic_Name_Go.ContainsKey(name)) {
        return;
    }
    Handle<SceneObject> copy = CKQEffectShow::CreatEffectGo(kind, name);
    if (!copy) {
        // A kind without templates: an empty object stands in, so that the name is known.
        copy = SceneObject::Create(name);
    }
    if (PrefabParent) {
        copy->SetParent(PrefabParent, true);
    }
    // The copy serves only as a source for instances, so it must not show or run itself.
    copy->SetActive(false);
    PutOnRoleLayer(copy);
    Dic_Name_Go.Add(name, copy);
}

void CKQEffectShowMgr::CreatEffectPre(IdsCallback _fuc) {
    // Returns before the routine is started, so GameStart is not called from here in that case.
    if (CKQBattleLoop::OnlyFightData) {
        return;
    }
    CKQEffectShowMgr& table = Get();
    table.m_LuaFunction = std::move(_fuc);
    // Works on a distinct copy, so ids added to the list during the wait are not handed out.
    table.StartRoutine(table.Preload(GetString(table.List_EffectId.OrEmpty().Copy())));
}

// The waits are fixed: the second begins when the callback returns and does not ask whether
// loading has finished. GameStart thus comes about 1.8 s after the start, with or without a
// callback.
Routine CKQEffectShowMgr::Preload(Array<int> ids) {
    co_await Seconds(0.3f);
    if (m_LuaFunction) {
        m_LuaFunction(ids, ids.Count());
    }
    co_await Seconds(1.5f);
    if (!CKQBattleLoop::Instance) {
        throw Error("the scene has no battle loop to start");
    }
    CKQBattleLoop::Instance->GameStart();
}

Handle<CKQEffectShow> CKQEffectShowMgr::CreatEffect() {
    const Handle<SceneObject> carrier = SceneObject::Create("CKQEffectShow");
    const Handle<CKQEffectShow> effect = carrier->AddComponent<CKQEffectShow>();
    cKQEffectShowMgrs.Add(effect);
    return effect;
}

void CKQEffectShowMgr::ClearAllEffects() {
    if (CKQBattleLoop::Instance) {
        CKQBattleLoop::Instance->StopAllRoutines();
    }
    // Instances that ended are already destroyed and read as none; the registry forgets them.
    for (const Handle<CKQEffectShow>& effect : cKQEffectShowMgrs.Copy()) {
        if (effect && !effect->IsEnded()) {
            effect->RealDestroy();
        }
    }
    cKQEffectShowMgrs.Clear();
    if (!Instance) {
        return;
    }
    Instance->Dic_Id_Data.Clear();
    // The handles are gathered first, so that no object is destroyed while the dictionary is being
    // walked.
    std::vector<Handle<SceneObject>> copies;
    for (const auto& [name, copy] : Instance->Dic_Name_Go.View()) {
        copies.push_back(copy);
    }
    for (const Handle<SceneObject>& copy : copies) {
        if (copy) {
            copy->Destroy();
        }
    }
    Instance->Dic_Name_Go.Clear();
}

// 3, 5, 3 becomes 3, 5. The search is linear, which suits short lists; a null list gives an empty
// result.
Array<int> CKQEffectShowMgr::GetString(Array<int> values) {
    Array<int> distinct = Array<int>::OfLength(0);
    for (const int value : values.OrEmpty()) {
        if (!distinct.Contains(value)) {
            distinct.Add(value);
        }
    }
    return distinct;
}

}  // namespace tactics
