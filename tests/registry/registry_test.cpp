/*
 * Writes Lua statements from the reflection data and runs them, so a newly described class is
 * covered without a test of its own. A Manner picks the kind of values, ValueOf turns a
 * parameter's type into Lua text, and StatementsFor arranges calls, reads and writes that Exercise
 * runs in a sandbox made for that one class. A second test checks the descriptions themselves: the
 * types they refer to and the names they use.
 */
#include <filesystem>
#include <set>

#include "platform/core/text.h"
#include "support/game_test.h"

// Calls every described member from Lua with arguments that a careless script might give. Each
// call must return or raise a Lua error; the sanitizers judge the rest.

namespace tactics {
namespace {

/// How the values of one attempt are chosen. No text is a path out of the scratch folder or an
/// address.
struct Manner {
    // These strings are Lua source to be pasted into a statement, so a text brings its own quotes
    // and a real may be an expression.
    const char* boolean;
    const char* integer;
    const char* real;
    const char* text;
    const char* entity;  // a Lua function of the class
    bool givesNone;      // for everything else that can be none
};

// The first row gives nil wherever a type allows it, and the second hands over entities already
// destroyed. Division in Lua always yields a float, so 0/0 is not a number and 1/0 is infinite.
// 2147483648 is one more than a signed integer of 32 bits can hold.
constexpr Manner kManners[] = {
    {"false", "0", "0", "''", "none", true},
    {"true", "1", "1", "'?1'", "destroyed", false},
    {"true", "-3", "-1.5", "'?'", "make", false},
    {"false", "70", "0/0", "'?|,_#;\\255'", "make", false},
    {"true", "2", "0.5", "'?'", "make", false},
    // The edges of 32 bits, and floats that are no number at all.
    {"true", "-2147483648", "1/0", "'?'", "make", false},
    {"false", "2147483647", "-1/0", "'?'", "make", false},
    {"true", "-1", "0/0", "'?'", "make", false},
    {"false", "2147483648", "1/0", "'?'", "make", false},
};

// make returns nil for a class that cannot be added as a component, and attempt turns a failed
// construction into nil, so that the call around it still takes place.
constexpr const char* kPrelude = R"(
    function none() end
    function make(class)
        if class == Engine.SceneObject or class == Engine.Entity then
            return Engine.SceneObject("Made")
        end
        local object = Engine.SceneObject("Holder")
        local isComponent, component = pcall(object.AddComponent, object, class)
        return isComponent and component or nil
    end
    function destroyed(class)
        local entity = make(class)
        Engine.DestroyNow(entity)
        return entity
    end
    function attempt(body)
        local succeeded, result = pcall(body)
        return succeeded and result or nil
    end)";

/// The class itself, or the first subclass that can be made.
const ClassInfo& Concrete(const ClassInfo& type) {
    // A class can be made either as a component or through a constructor. If neither it nor any
    // subclass can, the class itself comes back, so callers must still expect an empty list of
    // constructors.
    const auto canBeMade = [](const ClassInfo& candidate) {
        return candidate.makeComponent || !candidate.constructors.overloads.empty();
    };
    for (const ClassInfo* candidate : AllClasses()) {
        if (!canBeMade(type) && candidate->IsA(type) && canBeMade(*candidate)) {
            return *candidate;
        }
    }
    return type;
}

// Declared early because ArgumentsOf, ValueOf and Construction call one another.
std::string ArgumentsOf(const FunctionInfo& function, const Manner& manner, int depth = 0);

std::string Construction(const ClassInfo& type, const Manner& manner, int depth) {
    const std::vector<FunctionInfo>& overloads = Concrete(type).constructors.overloads;
    // The depth counts constructions inside constructions. Those at depths 0, 1 and 2 are written
    // out and the next becomes nil, which ends the recursion for a class whose constructor takes
    // its own kind.
    if (overloads.empty() || depth > 2) {
        return "nil";
    }
    return fmt::format("attempt(function() return {}({}) end)", Concrete(type).QualifiedName(),
                       ArgumentsOf(overloads.back(), manner, depth + 1));
}

std::string ValueOf(const TypeInfo& type, const Manner& manner, int depth = 0) {
    if (type.IsNullable() && manner.givesNone) {
        return "nil";
    }
    switch (type.kind) {
        case TypeKind::Bool:
            return manner.boolean;
        case TypeKind::Int32:
        case TypeKind::Integer:
            return manner.integer;
        case TypeKind::Float:
        case TypeKind::Double:
            return manner.real;
        case TypeKind::Text:
        case TypeKind::TextView:
            return manner.text;
        case TypeKind::Value:
        case TypeKind::Ref:
            return Construction(*type.described, manner, depth);
        case TypeKind::Handle:
            // The brackets make the call yield exactly one value. The function none returns
            // nothing at all, and as the last argument it would otherwise shorten the list instead
            // of passing nil.
            return fmt::format("({}({}))", manner.entity,
                               Concrete(*type.described).QualifiedName());
        case TypeKind::Optional:
            return ValueOf(*type.element, manner, depth);
        case TypeKind::List:
        case TypeKind::Queue:
            // A list gets a single element, written in the same manner: a list of integers under
            // the third row becomes {-3}.
            return fmt::format("{{{}}}", ValueOf(*type.element, manner, depth));
        case TypeKind::Callback:
        case TypeKind::LuaFunction:
            return "none";
        case TypeKind::Class:
            return "Engine.Component";
        default:
            return "{}";
    }
}

std::string ArgumentsOf(const FunctionInfo& function, const Manner& manner, int depth) {
    std::string arguments;
    for (const Parameter& parameter : function.signature->parameters) {
        // Out parameters come back as results, so a script does not pass them.
        if (!parameter.isOut) {
            arguments += (arguments.empty() ? "" : ", ") + ValueOf(*parameter.type, manner, depth);
        }
    }
    return arguments;
}

/// Lua statements about `self`. Methods come both before and after the fields are written.
std::vector<std::string> StatementsFor(const ClassInfo& type, const Manner& manner) {
    const auto holder = [&](bool isStatic) { return isStatic ? type.QualifiedName() : "self"; };
    std::vector<std::string> calls;
    for (const MethodInfo& method : type.methods) {
        const std::string callee =
            holder(method.isStatic) + (method.isStatic ? "." : ":") + method.name;
        for (const FunctionInfo& overload : method.overloads) {
            calls.push_back(fmt::format("{}({})", callee, ArgumentsOf(overload, manner)));
        }
        // Done for the one manner that gives none, since these calls do not depend on the chosen
        // values: one without arguments, one with a file, a table and a function whatever the
        // method expects.
        if (manner.givesNone) {
            calls.push_back(callee + "()");
            calls.push_back(callee + "(io.stdout, {}, none)");
        }
    }
    std::vector<std::string> statements = calls;
    for (const FieldInfo& field : type.fields) {
        // Indexing with a quoted name also works for a field whose name is a Lua keyword, which
        // could not follow a dot.
        const std::string place =
            fmt::format("{}[{}]", holder(field.isStatic), LuaLiteral(field.name));
        // A bare expression is not a statement in Lua, so the read is wrapped in a call.
        statements.push_back(fmt::format("tostring({})", place));
        if (field.IsWritable()) {
            statements.push_back(fmt::format("{} = {}", place, ValueOf(*field.type, manner)));
        }
    }
    if (!type.fields.empty()) {
        statements.insert(statements.end(), calls.begin(), calls.end());
    }
    return statements;
}

void Exercise(const ClassInfo& type, const Manner& manner) {
    Sandbox sandbox;
    std::filesystem::current_path(sandbox.Scratch().Path());
    // Entities are made through the prelude's functions and other classes by their constructors.
    // Where neither works self is nil: statements on the object then end in Lua errors, while
    // static members are still exercised.
    const std::string self = type.IsA(ClassOf<Entity>())
                                 ? fmt::format("make({})", Concrete(type).QualifiedName())
                                 : Construction(type, manner, 0);
    // Held here, since a statement may dispose of the host's state or replace it.
    const Ref<LuaState> lua = CMgrLua::Instance().luaEvn;
    const auto run = [&](const std::string& chunk) {
        if (std::getenv("TRACE_CALLS")) {
            fmt::print(stderr, "{}: {}\n", type.name, chunk);
        }
        // Only the host's own Error is caught; an exception of another type still fails the test.
        try {
            lua->DoString(chunk);
        } catch (const Error&) {
            // An error to the script is as good an outcome as a result.
        }
    };
    // Run directly and not through run, so that a mistake in the prelude fails the test instead of
    // being swallowed.
    lua->DoString(kPrelude);
    // self must be a global, because each statement runs as a chunk of its own and would not see a
    // local.
    run("self = " + self);
    sandbox.RunFrames(1);
    for (const std::string& statement : StatementsFor(type, manner)) {
        run(statement);
    }
    // Gives work that the statements put off, such as timers, some frames in which to run.
    sandbox.RunFrames(3, 0.1);
    run("self.enabled = false self.enabled = true");
    sandbox.RunFrames(2, 0.1);
    // Leaves the scratch folder before the sandbox that owns it is destroyed at the end of this
    // function.
    std::filesystem::current_path("/");
}

/// With TRACE_CALLS set it prints each statement first; with ONLY_CLASS it tries just that class.
class Members : public testing::TestWithParam<Manner> {};

TEST_P(Members, SurviveCarelessScripts) {
    DescribeEverything();
    const char* only = std::getenv("ONLY_CLASS");
    for (const ClassInfo* type : AllClasses()) {
        // Classes with enumerators are enums, which have no calls to try.
        if (type->enumerators.empty() && (!only || type->name == only)) {
            Exercise(*type, GetParam());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Members, testing::ValuesIn(kManners));

TEST(Descriptions, NameOnlyDescribedTypesAndNoMemberTwice) {
    DescribeEverything();
    for (const ClassInfo* type : AllClasses()) {
        // Names are kept together with whether they are static, so a static and an object member
        // may share a name, but a field and a method of the same sort may not.
        std::set<std::pair<std::string, bool>> names;
        const auto check = [&](const std::string& member, const TypeInfo* used) {
            // Follows the element types inward, so that a list of records is checked for the
            // record too. A null type ends the loop at once.
            for (; used; used = used->element) {
                // Enums are let through here: they have a description but are passed as integers.
                const bool needsClass = used->described && !used->integer;
                EXPECT_FALSE(needsClass && used->described->root.empty())
                    << type->name << "." << member;
            }
        };
        EXPECT_FALSE(type->base && type->base->root.empty()) << "the base of " << type->name;
        for (const FieldInfo& field : type->fields) {
            check(field.name, field.type);
            EXPECT_TRUE(names.emplace(field.name, field.isStatic).second)
                << type->name << "." << field.name;
        }
        for (const MethodInfo& method : type->methods) {
            EXPECT_TRUE(names.emplace(method.name, method.isStatic).second)
                << type->name << "." << method.name;
            for (const FunctionInfo& overload : method.overloads) {
                check(method.name, overload.signature->result);
                for (const Parameter& parameter : overload.signature->parameters) {
                    check(method.name, parameter.type);
                }
            }
        }
    }
}

}  // namespace
}  // namespace tactics
