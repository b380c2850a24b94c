// The dependency manifest and the version list, as the server or the cache gives them, with the
// lookups that the content update makes in them.
#include "client.h"
#include "frame/content/records.h"
#include "platform/core/error.h"
#include "platform/reflect/json_mapping.h"

using namespace tactics;
using namespace tactics::Vexo;

// Reads the same text twice, as a manifest and then as a version list, in separate try blocks, so
// that text refused as one is still tried as the other. The names looked up come from the parsed
// records themselves, so that a lookup has an entry to find. An Error is an accepted answer to bad
// input; another kind of exception leaves the function and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    const std::string_view text = fuzz::AsText(data, size);
    try {
        const Ref<VexoDependent> manifest = RecordFromJson<VexoDependent>(text);
        const List<Ref<VexoDepData>> all = manifest->GetAll();
        for (int type : {1, 2}) {
            manifest->GetAll(type);
        }
        // At most eight entries are looked up, which bounds the work on a long list.
        for (int i = 0; i < all.Count() && i < 8; ++i) {
            if (const Ref<VexoDepData>& entry = all.At(i)) {
                manifest->GetData(entry->lowName);
                // Caught here, so that one failed lookup does not skip GetAllDep or the entries
                // after it.
                try {
                    manifest->GetDataByFullName(entry->fullPath);
                } catch (const Error&) {
                }
                entry->GetAllDep();
            }
        }
    } catch (const Error&) {
    }
    try {
        const Ref<VexoVersion> version = RecordFromJson<VexoVersion>(text);
        version->GetPlavoAppVersion();
        for (int i = 0; i < version->list.Count() && i < 8; ++i) {
            if (const Ref<VerAssetData>& entry = version->list.At(i)) {
                version->GetVer(entry->lowName);
                version->GetHash(entry->lowName);
                version->FindByLowName(entry->lowName);
                try {
                    version->GetDataByFullName(entry->fullName.value_or(""));
                } catch (const Error&) {
                }
            }
        }
    } catch (const Error&) {
    }
    fuzz::ExpectNothingUncaught();
    return 0;
}
