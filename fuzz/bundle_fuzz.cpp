// A bundle as the content cache or the server hands it over: opened, then every asset looked up.
#include "client.h"
#include "platform/assets/bundle.h"
#include "platform/assets/zip_archive.h"
#include "platform/core/error.h"
#include "platform/core/file.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    const std::string_view bytes = fuzz::AsText(data, size);
    const Ref<AssetBundle> bundle = AssetBundle::FromBytes(bytes, "fuzzed");
    // Refused bytes are a normal outcome. The zip is opened again below only for bytes that the
    // bundle has accepted.
    if (!bundle) {
        return 0;
    }
    std::vector<std::string> names;
    const ZipReader zip = ZipReader::OpenBytes(bytes);
    names.reserve(zip.Count());
    for (int i = 0; i < zip.Count(); ++i) {
        names.push_back(zip.EntryAt(i).name);
    }
    for (const std::string& name : names) {
        // Both lookups have to agree: a name that is listed but cannot be read ends the run, and
        // so does the reverse.
        if (bundle->Has(name) != bundle->ReadBytes(name).has_value()) {
            std::abort();
        }
        // An entry "a/b.txt" is asked for as "b.txt" and then, as text, as "b".
        bundle->LoadAsset(FileName(name), ClassOf<Asset>());
        bundle->LoadAsset(WithoutExtension(FileName(name)), ClassOf<TextAsset>());
    }
    bundle->Unload();
    fuzz::ExpectNothingUncaught();
    return 0;
}
