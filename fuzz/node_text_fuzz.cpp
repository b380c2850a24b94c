// The node texts of the two grids, the left one on the first line: the floor reads them, and when
// both are whole the stage lays its tiles on them, marks and picks them, and tears them down.
#include <cmath>

#include "battle_stage/floor/floor.h"
#include "battle_stage/stage/battle_manager.h"
#include "client.h"
#include "platform/core/error.h"
#include "support/stage_scene.h"

using namespace tactics;

namespace {

/// A read that counts as whole holds one finite node for each piece of its text.
void CheckNodes(const List<Vector3>& nodes, const std::string& text) {
    if (nodes.Count() != static_cast<int>(Split(text, '#').size())) {
        std::abort();
    }
    for (const Vector3& node : nodes) {
        if (!std::isfinite(node.x) || !std::isfinite(node.y) || !std::isfinite(node.z)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never deleted: the stage lasts until the process ends.
    static Sandbox* const sandbox = [] {
        auto* made = new Sandbox();
        fuzz::RemoveAtExit(made->Scratch().Path());
        MakeStageScene(*made);
        SetLogSink([](LogLevel, std::string_view) {});
        return made;
    }();
    const std::vector<std::string> t = fuzz::Fields(fuzz::AsText(data, size), 2);
    try {
        CFloor::InitFloorRootNode(t[0], t[1]);
    } catch (const Error&) {
        // A part that is no number: the lists count as unread.
        if (CFloor::IsMapNodeInfoInit) {
            std::abort();
        }
        return 0;
    }
    if (!CFloor::IsMapNodeInfoInit) {
        return 0;
    }
    CheckNodes(CFloor::_LeftVector3List, t[0]);
    CheckNodes(CFloor::_RightVector3List, t[1]);

    CKQBattleMgr& stage = *CKQBattleMgr::Instance();
    try {
        stage.ClearData();  // fewer than 18 nodes on a side is an error
        stage.SetFloorStata(true, 1, 1, 1, 0);
        stage.SetFloorStata(false, 6, 3, 12, 0);
        for (float x = 0; x <= 1280; x += 320) {
            for (float y = 0; y <= 720; y += 180) {
                const int id = stage.RayGetxy(x, y);
                if (id != -1 && id != 0) {
                    std::abort();
                }
            }
        }
    } catch (const Error&) {
    }
    sandbox->RunFrames(1);
    stage.CelarRoot();
    sandbox->RunFrames(1);
    fuzz::ExpectNothingUncaught();
    return 0;
}
