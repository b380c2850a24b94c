// The formulas of the battle's data tables.
#include "battle_rules/constants.h"
#include "client.h"
#include "platform/core/error.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        CBattleData::CalcByDataTable(fuzz::AsText(data, size));
    } catch (const Error&) {
    }
    return 0;
}
