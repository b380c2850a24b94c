#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/text.h"
#include "platform/reflect/deep_copy.h"
#include "platform/script/lua_value.h"

namespace tactics {

class LuaRuntime;

enum class BuiltInModule { RapidJson, Lpeg, Protobuf, Ffi };

/// A Lua state with the standard libraries and every described class in it. A Lua error comes out
/// of its members as an Error that carries the file, the line and the traceback.
class LuaState : public SharedRecord {
public:
    /// Gives a module's source, or none if it does not have the module.
    using Loader = std::function<std::optional<Bytes>(const std::string& moduleName)>;

    LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;
    ~LuaState() override;

    /// Returns all of the chunk's results.
    std::vector<LuaValue> DoString(std::string_view chunk, std::string_view chunkName = "chunk");
    /// Runs a file of the machine's own; `require` then also finds the modules beside it.
    void DoFile(const std::string& path);

    /// `require` asks the built-in modules, then the loaders in the order added.
    void AddLoader(Loader loader);
    /// When neither a loader nor a file on package.path has the module, the note's text, if it
    /// gives one, ends the error.
    void AddMissingNote(Loader note);
    void AddBuiltInModule(BuiltInModule module);

    /// Calls a described method as a script would, and drops its results.
    void Invoke(Object& self, const MethodInfo& method, std::span<const LuaValue> arguments);

    LuaTable Globals();
    LuaTable NewTable();
    void FullCollect();

    /// From within a script it takes effect when the outermost script returns.
    void Close();

private:
    std::shared_ptr<LuaRuntime> runtime_;
    int notes_ = 0;  // the last searchers
};

/// The text as a Lua string literal in double quotes, safe to put into a chunk.
std::string LuaLiteral(std::string_view text);

}  // namespace tactics
