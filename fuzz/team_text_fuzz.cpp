// The stored text of a test team, as the setup panel reads it, and what it writes back.
#include "battle_stage/setup_panel/team_text.h"
#include "client.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A bad record is expected to be logged.
    [[maybe_unused]] static const bool isQuiet = [] {
        SetLogSink([](LogLevel, std::string_view) {});
        return true;
    }();
    const std::vector<Ref<Test_GzData>> slots = ReadTeam(std::string(fuzz::AsText(data, size)));
    std::vector<std::pair<SlotFields, int>> read;
    std::vector<SlotFields> filled;
    for (const Ref<Test_GzData>& slot : slots) {
        if (SlotIndexOf(*slot) < 0 || SlotIndexOf(*slot) >= kTeamSlots) {
            std::abort();
        }
        CheckSlotTexts(FieldsOf(*slot), std::to_string(slot->AtkOrder));
        read.emplace_back(FieldsOf(*slot), slot->AtkOrder);
        if (slot->Id != "0") {
            filled.push_back(FieldsOf(*slot));
        }
    }
    // What is written reads back as it was, less the empty slots.
    const std::vector<Ref<Test_GzData>> again = ReadTeam(WriteTeam(read));
    if (again.size() != filled.size()) {
        std::abort();
    }
    for (size_t i = 0; i < again.size(); ++i) {
        if (FieldsOf(*again[i]) != filled[i]) {
            std::abort();
        }
    }
    return 0;
}
