/*
 * Turns test teams into their stored text and back, and checks edited texts before they enter a
 * slot. FieldTie fixes the field order by which FieldsOf and SetFields turn a slot into an array
 * and back. The attack order is not written as a number: WriteTeam sorts by it and ReadTeam takes
 * it from the place in the text, so orders 10, 20 and 35 come back as 1, 2 and 3.
 */
#include "battle_stage/setup_panel/team_text.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace tactics {
namespace {

constexpr int kShortestRecord = 5;

auto FieldTie(Test_GzData& slot) {
    return std::tie(slot.Id, slot.Xing, slot.Lv, slot.Awake, slot.SkillLv, slot.Idle, slot.Tixing,
                    slot.IsBoss, slot.FW1_ID, slot.FW1_zb, slot.FW1_Skill, slot.FW2_ID, slot.FW2_zb,
                    slot.FW2_Skill);
}

std::optional<int> SlotNumber(const std::string& idle) {
    // Reading and checking share this test, so a number the editor accepts is also read back; "0"
    // and "19" both give nothing.
    const std::optional<int> number = TryParseInt(idle);
    return number && *number >= 1 && *number <= kTeamSlots ? number : std::nullopt;
}

}  // namespace

SlotFields FieldsOf(const Test_GzData& slot) {
    // FieldTie needs a mutable slot, but the lambda takes its fields as const and only copies
    // them.
    return std::apply([](const auto&... field) { return SlotFields{field...}; },
                      FieldTie(const_cast<Test_GzData&>(slot)));
}

void SetFields(Test_GzData& slot, const SlotFields& fields) {
    std::apply(
        [&](auto&... field) {
            // The comma fold runs from left to right, so `i` steps through the array in FieldTie's
            // order.
            size_t i = 0;
            ((field = fields[i++]), ...);
        },
        FieldTie(slot));
}

std::string WriteTeam(std::vector<std::pair<SlotFields, int>> slots) {
    std::erase_if(slots, [](const auto& slot) { return slot.first[0] == "0"; });
    // Slots with equal attack orders keep the order in which they were passed in.
    std::ranges::stable_sort(slots, {}, &std::pair<SlotFields, int>::second);
    std::string text;
    for (const auto& [fields, order] : slots) {
        for (int i = 0; i < kSlotFieldCount; ++i) {
            text += (i == 0 ? "" : "_") + fields[i];
        }
        text += ";";
    }
    return text;
}

List<Ref<Test_GzData>> EmptyTeam() {
    List<Ref<Test_GzData>> slots;
    for (int k = 0; k < kTeamSlots; ++k) {
        const Ref<Test_GzData> slot = New<Test_GzData>();
        slot->Idle = std::to_string(k + 1);
        slots.Add(slot);
    }
    return slots;
}

std::vector<Ref<Test_GzData>> ReadTeam(const std::string& text) {
    std::vector<Ref<Test_GzData>> slots;
    if (CharacterCount(text) < 2) {
        return slots;
    }
    int place = 0;
    for (const std::string& piece : Split(text, ';')) {
        ++place;
        if (CharacterCount(piece) < kShortestRecord) {
            break;
        }
        const std::vector<std::string> fields = Split(piece, '_');
        // Fields after the 14th are ignored. The count is tested first, so that position 5 exists
        // when it is read.
        if (fields.size() < kSlotFieldCount || !SlotNumber(fields[5])) {
            LogWarning("测试队伍的第{}条记录格式不对，已跳过: {}", place, piece);
            continue;
        }
        const Ref<Test_GzData> slot = New<Test_GzData>();
        SlotFields read;
        std::copy_n(fields.begin(), kSlotFieldCount, read.begin());
        SetFields(*slot, read);
        // Skipped records count too: if the second of three is malformed, the others get 1 and 3.
        slot->AtkOrder = place;
        slots.push_back(slot);
    }
    return slots;
}

int SlotIndexOf(const Test_GzData& slot) {
    // "18" gives 17, and a slot number outside 1 to 18 gives -1, so it has to be checked before
    // the result is used as an index.
    return SlotNumber(slot.Idle).value_or(0) - 1;
}

std::string CheckSlotTexts(const SlotFields& fields, const std::string& atkOrder) {
    if (!SlotNumber(fields[5])) {
        return "位置(Idle)必须是1到18的整数";
    }
    if (!TryParseInt(atkOrder)) {
        return "出手顺序必须是整数";
    }
    for (const std::string& field : fields) {
        if (field.find_first_of("_;") != std::string::npos) {
            return "字段中不能有\"_\"或\";\"";
        }
    }
    return "";
}

}  // namespace tactics
