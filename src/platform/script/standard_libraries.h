#pragma once

#include <lua.hpp>

namespace tactics {

/// Narrows what the opened standard libraries let scripts do, so that no script can reach the
/// binding's insides or run unchecked code: every loader takes source text only (Lua does not
/// check precompiled chunks), the debug library neither reads nor replaces the upvalues or the
/// stack slots of C functions, and the registry stays the host's.
void GuardStandardLibraries(lua_State* lua);

}  // namespace tactics
