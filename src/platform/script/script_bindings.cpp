/*
 * Registers LuaState by name, so that a chunk can be run and a full collection made through
 * reflection, a run's results coming back as a list.
 */
#include "platform/bindings.h"
#include "platform/reflect/registry.h"
#include "platform/script/lua_state.h"

namespace tactics {

void DescribeScript(Registry& registry) {
    registry.Class<LuaState, Record>("LuaState")
        .Method(
            "DoString",
            [](LuaState& self, std::string_view chunk, std::string_view name) {
                return List<LuaValue>(self.DoString(chunk, name));
            },
            "chunk")
        .Method("FullCollect", &LuaState::FullCollect);
}

}  // namespace tactics
