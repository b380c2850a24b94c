// A row of the battle's effect table: its texts, one a line, parsed in either reading.
#include "client.h"
#include "platform/core/error.h"
#include "presentation/effects/effect_row.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> t = fuzz::Fields(fuzz::AsText(data, size), 11);
    for (int reading : {1, 2}) {
        try {
            CEffectData::CreatCEffectData(7, reading, 1.5f, t[0], t[1], 0, t[2], 3, t[3], 2, t[4],
                                          t[5], t[6], t[7], t[8], 2, 0, 30, t[9], 1, t[10], 0);
        } catch (const Error&) {
        }
    }
    return 0;
}
