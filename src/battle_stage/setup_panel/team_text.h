#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/list.h"
#include "platform/core/record.h"

// The stored text of a test team: one record a filled slot, each record its 14 fields joined by
// "_" and ended by ";", in ascending attack order. Slot numbers (`Idle`) run from 1 to 18.

namespace tactics {

constexpr int kTeamSlots = 18;
constexpr int kSlotFieldCount = 14;

/// One slot of a test team.
class Test_GzData : public Record {
public:
    std::string Id = "0", Xing = "0", Lv = "0", Awake = "0", SkillLv = "0", Idle = "0";
    std::string Tixing = "1", IsBoss = "0";
    std::string FW1_ID = "0", FW1_zb = "0", FW1_Skill = "0";
    std::string FW2_ID = "0", FW2_zb = "0", FW2_Skill = "0";
    int AtkOrder = 0;
};

using SlotFields = std::array<std::string, kSlotFieldCount>;

/// In the stored order.
SlotFields FieldsOf(const Test_GzData& slot);
void SetFields(Test_GzData& slot, const SlotFields& fields);

/// The records of the filled slots (`Id` not "0"), stably sorted by attack order.
std::string WriteTeam(std::vector<std::pair<SlotFields, int>> slots);

/// 18 empty slots, numbered 1 to 18.
List<Ref<Test_GzData>> EmptyTeam();

/// The records of a stored text, each with its place in the text as its attack order. Reading
/// stops at the first piece of fewer than 5 characters; a record without 14 fields or with a slot
/// number that is not 1 to 18 is passed over with a warning.
std::vector<Ref<Test_GzData>> ReadTeam(const std::string& text);
/// 0 to 17 for a record of ReadTeam.
int SlotIndexOf(const Test_GzData& slot);

/// Empty when a slot editor's texts can be saved; otherwise what is wrong with them.
std::string CheckSlotTexts(const SlotFields& fields, const std::string& atkOrder);

}  // namespace tactics
