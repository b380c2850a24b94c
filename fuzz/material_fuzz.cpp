// A shader text with its directives, and materials on it or on any shader by name, whose
// properties are then read.
#include "client.h"
#include "files.h"
#include "platform/core/file.h"
#include "platform/render/material.h"

using namespace tactics;

// Text before the first "@@ " line becomes Fuzzed.shader, unless the input opens with such a line.
// Files load in input order, and one that yields null is passed over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    fuzz::Files files(fuzz::AsText(data, size), "Fuzzed.shader");
    for (const std::string& path : files.Paths()) {
        if (Extension(path) == ".shader") {
            if (const Ref<Shader> shader = files.Load<Shader>(path)) {
                // Find must return this very object, so when two files give the same full name,
                // the one just loaded has to answer to it.
                if (shader->Passes().empty() || Shader::Find(shader->FullName()) != shader) {
                    std::abort();
                }
                const Material material(shader);
                material.GetColor(kMainColor);
                material.GetTexture(kMainTexture);
            }
        } else if (const Ref<Material> material = files.Load<Material>(path)) {
            material->Queue();
            // Every name is read both as a vector and as a texture, whichever kind the shader
            // declares; the results are dropped, as only the reading is under test.
            for (const std::string_view name :
                 {kMainColor, kMainTexture, std::string_view("_Cutoff")}) {
                material->GetVector(name);
                material->GetTexture(name);
                material->GetTextureScale(name);
                material->GetTextureOffset(name);
            }
        }
    }
    fuzz::ExpectNothingUncaught();
    return 0;
}
