// What an animation's keyframes hand an event router: the text of a script event, which travels
// inside a Lua chunk and must arrive unchanged, and names joined by "|" of the objects and
// scripts that it switches.
#include "client.h"
#include "frame/host/event_router.h"
#include "frame/host/lua_host.h"
#include "frame/host/small_components.h"
#include "platform/scene/world.h"

using namespace tactics;

namespace {

/// Whether "|" cuts `name` out of `names` as one whole piece.
bool Names(std::string_view names, std::string_view name) {
    for (size_t start = 0;;) {
        const size_t end = std::min(names.find('|', start), names.size());
        if (names.substr(start, end - start) == name) {
            return true;
        }
        if (end == names.size()) {
            return false;
        }
        start = end + 1;
    }
}

/// A router with the particles "a" and "受击" and the scripts UIComponentRegister and GUIFps.
EventRouter& Router() {
    static const Handle<EventRouter> router = [] {
        fuzz::StartClient();
        CMgrLua::Instance().luaEvn->DoString(
            "EID = {OnAnimationEvent = 1}\n"
            "Event = {Go = function(id, text) heard = text end}");
        SceneObject& animated = *SceneObject::Create("Animated");
        const Handle<EventRouter> made = animated.AddComponent<EventRouter>();
        made->particleArray = List<Handle<SceneObject>>{SceneObject::Create("a", animated),
                                                        SceneObject::Create("受击", animated)};
        made->scriptArray = List<Handle<Component>>{animated.AddComponent<UIComponentRegister>(),
                                                    animated.AddComponent<GUIFps>()};
        World::Current().RunFrame(1.0 / 30);
        return made;
    }();
    return *router;
}

}  // namespace

// Nothing here may fail: a text that breaks the chunk ends the run as an uncaught error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EventRouter& router = Router();
    const std::string_view text = fuzz::AsText(data, size);
    router.AnimationKeyframeToLuaEvent(text);
    if (CMgrLua::Instance().luaEvn->DoString("return heard").at(0).As<std::string>() != text) {
        std::abort();
    }
    const Handle<SceneObject> a = router.ht["a"];
    a->SetActive(false);
    router.AnimationKeyframeShowParticle(text);
    if (a->IsActiveSelf() != Names(text, "a")) {
        std::abort();
    }
    router.AnimationKeyframeOffParticle(text);
    router.AnomationKeyframeOnScript(text);
    router.AnomationKeyframeOffScript(text);
    router.AvgAniEnd();
    router.HideWuding();
    router.CameraMoveEnd();
    fuzz::ExpectNothingUncaught();
    return 0;
}
