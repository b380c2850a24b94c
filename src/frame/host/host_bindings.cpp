/*
 * Registers the host's managers and components, each under a string name together with pointers to
 * the members it exposes. CMgrLua and EventRouter bring a whole set of members, while the
 * stateless managers and the start-up components give only their class names. The strings are
 * separate from the C++ names, so renaming a member in C++ does not change what it is registered
 * as.
 */
#include "frame/bindings.h"
#include "frame/host/event_router.h"
#include "frame/host/lua_host.h"
#include "frame/host/small_components.h"

namespace tactics {

void DescribeHost(Registry& registry) {
    // startFile has no entry here, in keeping with its rule that content must not set it;
    // LuaStarter, the module required when startFile is empty, does have one.
    DescribeManager<CMgrLua>(registry, "CMgrLua")
        .Property("luaEvn", &CMgrLua::GetMainState)
        .Field("LuaStarter", &CMgrLua::LuaStarter)
        .Field("ip_Idx", &CMgrLua::ip_Idx)
        .Field("isPlotModel", &CMgrLua::isPlotModel)
        .Field("isTesterApk", &CMgrLua::isTesterApk)
        .Field("isLocalPatch", &CMgrLua::isLocalPatch)
        .Field("fonts", &CMgrLua::fonts)
        .Method("AddXLuaLib", &CMgrLua::AddXLuaLib)
        .Method("CustomLoader", &CMgrLua::CustomLoader)
        .Method("LoadString", &CMgrLua::LoadString)
        .Method("GetMainState", &CMgrLua::GetMainState);
    DescribeManager<CMgrBattle>(registry, "CMgrBattle");
    DescribeManager<CMgrStory>(registry, "CMgrStory");
    DescribeManager<CMgrYim>(registry, "CMgrYim");
    // Keyframes call these methods by name, so a name changed here, even in its spelling, would no
    // longer answer to animations that hold the present one.
    registry.Component<EventRouter>("EventRouter")
        .Field("particleArray", &EventRouter::particleArray)
        .Field("scriptArray", &EventRouter::scriptArray)
        .Property("ht", &EventRouter::ht)
        .Property("ht2", &EventRouter::ht2)
        .Method("AnimationKeyframeToLuaEvent", &EventRouter::AnimationKeyframeToLuaEvent)
        .Method("AvgAniEnd", &EventRouter::AvgAniEnd)
        .Method("HideWuding", &EventRouter::HideWuding)
        .Method("CameraMoveEnd", &EventRouter::CameraMoveEnd)
        .Method("AnimationKeyframeShowParticle", &EventRouter::AnimationKeyframeShowParticle)
        .Method("AnimationKeyframeOffParticle", &EventRouter::AnimationKeyframeOffParticle)
        .Method("AnomationKeyframeOnScript", &EventRouter::AnomationKeyframeOnScript)
        .Method("AnomationKeyframeOffScript", &EventRouter::AnomationKeyframeOffScript);
    registry.Component<UIComponentRegister>("UIComponentRegister")
        .StaticField("Instance", &UIComponentRegister::Instance)
        .Method("RegistComponentEvent", &UIComponentRegister::RegistComponentEvent);
    registry.Component<GUIFps>("GUIFps");
    registry.Component<StartScene>("StartScene");
}

}  // namespace tactics
