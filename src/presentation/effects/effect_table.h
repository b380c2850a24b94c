#pragma once

#include <functional>
#include <string>

#include "battle_stage/links.h"
#include "platform/core/dictionary.h"
#include "presentation/effects/effect_row.h"

namespace tactics {

class CKQEffectShow;

/// The battle's effect table: its rows by id, one inactive copy of each effect template by name,
/// the ids that the scripts preload before the fight, and every effect instance it has made.
class CKQEffectShowMgr : public EffectTable, public StageEffects {
public:
    using IdsCallback = std::function<void(Array<int>, int)>;

    static inline Handle<CKQEffectShowMgr> Instance;
    // List_EffectId is the base's.
    IdsCallback m_LuaFunction;
    /// Every instance made, for the life of the program; destroyed ones read as none.
    static inline List<Handle<CKQEffectShow>> cKQEffectShowMgrs;
    Dictionary<int, Ref<CEffectData>> Dic_Id_Data;
    Dictionary<std::string, Handle<SceneObject>> Dic_Name_Go;
    /// "CEffectPrefabParent", at the scene's root; made when the table starts.
    static inline Handle<SceneObject> PrefabParent;

    void OnStart() override;
    void OnDestroy() override;

    /// Registers one row. A row that does not parse is an error and calls nothing back; a second
    /// row under a known id is dropped, and `cell(id)` runs all the same.
    static void Creat_Id_Data(int id, int animated_type, float endtime, std::string EffectName,
                              std::string type, int subtype, std::string animation, int sound_delay,
                              std::string sound, int delay, std::string starting_point,
                              std::string starting_position, std::string end_object,
                              std::string endpoint, std::string end_position, int trajectory,
                              int effect_type, int Flyingspeed, std::string angle, int speed,
                              std::string size, int exposure, const std::function<void(int)>& cell);
    /// After 0.3 s hands the distinct preload ids to `_fuc`, and 1.5 s later starts the fight.
    /// Nothing in a battle without views.
    static void CreatEffectPre(IdsCallback _fuc);
    /// A new, uninitialised instance on a carrier object of its own.
    static Handle<CKQEffectShow> CreatEffect();
    /// Stops the battle loop's routines; destroys every instance still alive, then empties the
    /// table and destroys the cached templates.
    static void ClearAllEffects();
    void ClearAll() override { ClearAllEffects(); }
    /// Each value once, in the order of first occurrence.
    static Array<int> GetString(Array<int> values);

    /// Puts an inactive copy of the template of that kind in the cache, once per name.
    static void CacheTemplate(int kind, const std::string& name);
    /// The current table; an error when the scene has none.
    static CKQEffectShowMgr& Get();
    /// The row under that id in the current table; null when there is none.
    static Ref<CEffectData> RowOf(int id);

private:
    Routine Preload(Array<int> ids);
};

}  // namespace tactics
