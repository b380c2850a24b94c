/*
 * Calls component methods that are known only by name, through the Lua state, and holds two
 * components that act once when they start: one sets the log filter, the other loads the main
 * scene.
 */
#include "frame/host/small_components.h"

#include "frame/host/lua_host.h"
#include "platform/assets/scene_loading.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

namespace tactics {

void UIComponentRegister::RegistComponentEvent(Handle<SceneObject> p, const OptionalText& obj,
                                               const OptionalText& other, Array<LuaValue> array) {
    if (IsNoneOrEmpty(obj) || IsNoneOrEmpty(other)) {
        return;
    }
    const ClassInfo* type = FindClass(*obj);
    // An unknown class leaves the component empty too, so the one test below covers both cases,
    // and past it `type` is not null.
    const Handle<Component> component = type ? p->GetComponentOfClass(*type) : nullptr;
    if (!component) {
        return;
    }
    const MethodInfo* method = type->FindMethod(*other);
    if (!method) {
        throw Error("{} has no method {}", *obj, *other);
    }
    // With no array the method is called without arguments.
    CMgrLua::Instance().luaEvn->Invoke(*component, *method, array.OrEmpty().Items());
}

void GUIFps::OnStart() {
    SetLogFilter(Service<Device>().IsDebugBuild() ? LogLevel::Information : LogLevel::Warning);
}

void StartScene::OnStart() {
    LoadScene("main");
}

}  // namespace tactics
