#include "frame/host/event_router.h"

#include "frame/host/lua_host.h"

namespace tactics {

void EventRouter::OnStart() {
    for (const Handle<SceneObject>& object : particleArray.OrEmpty()) {
        if (object) {
            ht.Add(object->Name(), object);
        }
    }
    for (const Handle<Component>& script : scriptArray.OrEmpty()) {
        if (const ClassInfo* type = script ? ClassOf(*script) : nullptr) {
            ht2.Add(type->name, script);
        }
    }
}

void EventRouter::OnDisable() {
    for (const Handle<SceneObject>& object : particleArray.OrEmpty()) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void EventRouter::AnimationKeyframeToLuaEvent(std::string_view pString) {
    // The text goes in as a string literal: put between bare quotes, a quote inside it would end
    // the string and run the rest of it as code.
    RunChunk(fmt::format("Event.Go(EID.OnAnimationEvent , {})", LuaLiteral(pString)));
}

void EventRouter::AvgAniEnd() {
    RunChunk("Event.Go(EID.AvgAniEndEvents)");
}

void EventRouter::HideWuding() {
    RunChunk("Event.Go(EID.HideWudingEvent)");
}

void EventRouter::CameraMoveEnd() {
    RunChunk("Event.Go(EID.CameraAniEndEvent)");
}

void EventRouter::Show(std::string_view names, bool shown) {
    for (const std::string& name : Split(names, '|')) {
        if (ht.ContainsKey(name)) {
            ht[name]->SetActive(shown);
        }
    }
}

void EventRouter::Switch(std::string_view names, bool enabled) {
    for (const std::string& name : Split(names, '|')) {
        if (ht2.ContainsKey(name)) {
            ht2[name]->SetEnabled(enabled);
        }
    }
}

}  // namespace tactics
