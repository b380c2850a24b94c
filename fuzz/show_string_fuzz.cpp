// The show string of 29 fields that the scripts hand the staged cut-scene, after a first line of
// three digits: the strike, cut and attack types. The show plays out over its templates.
#include "client.h"
#include "platform/core/error.h"
#include "presentation/cutscene/show_manager.h"
#include "support/cutscene_scene.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> t = fuzz::Fields(fuzz::AsText(data, size), 2);
    int types[3] = {1, 1, 1};
    for (size_t i = 0; i < 3 && i < t[0].size(); ++i) {
        types[i] = t[0][i] - '0';
    }
    {
        Sandbox sandbox;
        SetLogSink([](LogLevel, std::string_view) {});
        MakeCutsceneScene(sandbox);
        GorvandelShowManager& manager = GorvandelShowManager::Instance();
        try {
            manager.Show(types[0], types[1], types[2], t[1], "");
        } catch (const Error&) {
        }
        // Long enough for every phase of a show, with a skip on the way for some.
        for (int frame = 0; frame < 400 && sandbox.Eval<int>("finished + skipped") == 0; ++frame) {
            if (frame == 120 && types[0] == 2) {
                try {
                    manager.SkipCutscene();
                } catch (const Error&) {
                }
            }
            sandbox.RunFrames(1);
        }
        manager.UnLoad();
        sandbox.RunFrames(1);
        fuzz::ExpectNothingUncaught();
    }
    return 0;
}
