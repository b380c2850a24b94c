#pragma once

#include "battle_rules/unit/unit.h"
#include "platform/core/dictionary.h"

namespace tactics {

/// Turns the scripts' values and texts (see docs/content.md) into units and skills. Each call fills
/// the unit, skill or effect that was made last. After an error, what was written before it stays.
class CreatRoleData : public Component {
public:
    static inline Handle<Unit> nearRoleData;
    static inline Ref<CKQSkill> nearCKQSkill;  // none after a banned skill
    static inline Ref<SkillEffect> nearSkillEffect;
    static inline Dictionary<int, int> BanSkill;  // 1 for each banned id; outlasts ClearData
    static inline Skills ScienceSkill;

    /// Begins a battle's set-up.
    static void ClearData();

    /// Makes a unit, for either side. The view is none in a headless battle.
    static void CreatLeft(bool isMonster, std::string icon, std::string name,
                          const OptionalText& /*picture*/, float /*pictureX*/, float /*pictureY*/,
                          float /*pictureSize*/, float zoom, float minStart, int rank,
                          int attackMode, Unit::CameraMoveType cameraMove, std::string attackName,
                          std::string attackDescription, bool isAwakened, int occupation,
                          int hitCount, Handle<UnitView> view);
    /// `hitTimes` count from the attack's start, and become intervals in place.
    static void SetGeneralattack(Array<float> hitTimes, const OptionalText& attack,
                                 const OptionalText& debut, const OptionalText& death,
                                 const OptionalText& stun, const OptionalText& hit,
                                 const OptionalText& build, const OptionalText& pd0,
                                 const OptionalText& pd1, const OptionalText& hc1,
                                 const OptionalText& hc2);
    static void SetWpen(float attackDistance, const OptionalText& bulletTimes,
                        const OptionalText& shakes, Array<int> showFrames,
                        Array<float> showNumbers);
    /// Also enters the unit into the battle.
    static void SetForwardType(float forwardType, float backType, float timeNext,
                               std::string smallIcon, int moveBefore, int moveAfter, bool isLeft,
                               int column, int row, int orderIndex, int id, int gameId, int level,
                               int starLevel, int skillLevel);
    static void SetAbt(float defence, float hp, float attack, float agility, float crit,
                       float critDamage, float support, int targetMode, Array<int> rangeColumns,
                       Array<int> rangeRows, float hpMax, int bossPoints);

    static void SetBanSkill(const OptionalText& ids);
    static void CCreatSkill(bool isLocked, int casterId, bool casterIsLeft, int holderId,
                            bool holderIsLeft, int existTime, int level, bool isSLv, int id,
                            int relatedSkill, const OptionalText& effects, std::string explanation,
                            int cooldown, int /*cooldownCount*/, int exSkill, bool isAwakening,
                            int firstClass, SkillKind kind, std::string name, std::string icon,
                            int moment, SkillReach reach, int turns, OptionalText exceptions,
                            OptionalText conditions, std::string subtitle,
                            const OptionalText& action, const OptionalText& showDelays,
                            const OptionalText& hitTransfer);
    static void AddScienceSkill() { ScienceSkill.Add(nearCKQSkill); }
    /// A plain number, or the entry for `level` of a list such as "[10&20&30]".
    static float RealLv_Trgger_Number(const OptionalText& values, int level);
    static void CreatSkillEffect(OptionalText conditions, EffectReach reach, Array<int> codes,
                                 int turns, const OptionalText& maxTimes);
    static void CreatSkillEffect_AddFml(Formula formula);
    /// Files the unit's skills by their moments; a second call files them again.
    static void Classification();

    // For the client's own code.

    /// Appends the chains of `text`, and may note their effects for loading before the fight.
    static void SetEffectIdList(const EffectChains& chains, std::string_view text, bool preloads);
};

}  // namespace tactics
