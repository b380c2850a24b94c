/*
 * Feeds short Lua chunks to the host's script runtime and checks the value that comes back, the
 * trace left in C++ or the words of the error. Most tests work through the fixture's Lua, Eval,
 * LuaError and SetGlobal, which meet in one Lua state, so a global set by an early chunk is still
 * there for the later ones and the order of calls matters. Tables of chunk and expected text cover
 * many small cases with one check, and print the chunk when it fails. Two tests stand apart from
 * the fixture: one drives the block allocator directly, the other starts the built program and
 * reads its exit status.
 */
#include <sanitizer/asan_interface.h>

#include <filesystem>

#include "platform/core/file.h"
#include "platform/script/lua_allocator.h"
#include "probe.h"
#include "support/project_paths.h"

namespace tactics {
namespace {

using Scripts = ProbeTest;

TEST_F(Scripts, ALuaErrorCrossesCppRunningItsDestructors) {
    EXPECT_EQ(Eval<int>("Game.Probe.Guarding(Game.Probe.Doubler())"), 41);
    // Takes and drops what the successful call traced, so that the check below sees only what the
    // failing chunk leaves.
    Trace();
    const std::string message = LuaError(R"(local function deepest() error("broken") end
        Game.Probe.Guarding(function() Game.Probe.Guarding(function() deepest() end) end))");
    EXPECT_EQ(Trace(), "unwound unwound ");
    EXPECT_THAT(message, HasSubstr("chunk:2: Probe.Guarding: chunk:1: broken\nstack traceback:"));
    EXPECT_THAT(message, HasSubstr("deepest"));
    EXPECT_THAT(LuaError("Game.Probe.Guarding(tostring)"), HasSubstr("expected an integer"));
    // Each round of this endless recursion passes through C++ as well as Lua. It must end as a Lua
    // error about overflow, not by exhausting the stack of the process.
    EXPECT_THAT(LuaError("local function f() return Game.Probe.Guarding(f) end f()"),
                HasSubstr("overflow"));
}

TEST_F(Scripts, OverloadsOutParametersAndQueues) {
    // The overload follows the Lua value, not just its size: 1.0 is whole but a float, so it picks
    // "real", and 1 << 40 is an integer too large for 32 bits, so it also goes to "real". Tables
    // are told apart by what they hold, and a trailing nil still counts as an argument, which
    // makes "1, nil" a call with two.
    for (const auto& [arguments, kind] : {std::pair{"1", "integer"},
                                          {"1.0", "real"},
                                          {"1 << 40", "real"},
                                          {"{'a'}", "texts"},
                                          {"{1}", "integers"},
                                          {"1, nil", "two"}}) {
        EXPECT_EQ(Eval<std::string>(fmt::format("Game.Probe.Kind({})", arguments)), kind)
            << arguments;
    }
    // The quotient and the remainder come back as two Lua results, which the table constructor
    // gathers: 17 = 3 * 5 + 2 gives "3 2".
    EXPECT_EQ(Eval<std::string>("table.concat({Game.Probe.Divide(17, 5)}, ' ')"), "3 2");
    Lua("queue = Game.Probe.NewQueue() queue:Enqueue('a') queue:Enqueue('b')");
    // Peek leaves 'a' in the queue, so 'a' shows twice, then 'b', then a count of 0. The next
    // check relies on the queue being empty by now.
    EXPECT_EQ(
        Eval<std::string>("queue:Peek() .. queue:Dequeue() .. queue:Dequeue() .. queue.Count"),
        "aab0");
    EXPECT_THAT(LuaError("queue:Dequeue()"), HasSubstr("Queue.Dequeue"));
}

// A call of many kinds of argument reads each as a call of few would, with the same mistakes.
TEST_F(Scripts, ArgumentsOfEveryKindAreReadOrNamed) {
    // The probe holds one object, so passing probe.objects must be described as a list of 1. The
    // wrapper hands on its arguments with "...", which keeps trailing nils, so a call ending in
    // nil still arrives with seven.
    Lua(R"(probe = Engine.SceneObject("probe"):AddComponent(Game.Probe)
        probe.objects:Add(Engine.SceneObject("held"))
        function describe(...) return Game.Probe.Describe(...) end)");
    // The result lists the seven arguments in order. A missing text shows as "-", a missing
    // component as "none" and a missing list as -1, which keeps nil apart from the empty table's
    // 0. The float 2.0 is accepted as the integer 2, while 1.5 is refused below.
    for (const auto& [arguments, described] : {
             std::pair{"2.0, 1, true, 'a', nil, nil, {}", "2 1 true a - none 0"},
             {"-3, 0.5, false, '', 'note', probe, probe.objects", "-3 0.5 false  note component 1"},
             {"1, 2, true, 'a', nil, nil, nil", "1 2 true a - none -1"},
         }) {
        EXPECT_EQ(Eval<std::string>(fmt::format("describe({})", arguments)), described)
            << arguments;
    }
    // Each row spoils one argument of a call that is otherwise right, and the message must give
    // that argument's position. Lua's own conversions between numbers and strings do not apply:
    // '1' is no integer and 1 is no string. The last row is right in all seven and fails for
    // having an eighth.
    for (const auto& [arguments, message] : {
             std::pair{"'1', 1, true, 'a', nil, nil, {}",
                       "argument 1: expected an integer of 32 bits, got a string"},
             {"1.5, 1, true, 'a', nil, nil, {}", "argument 1: expected an integer"},
             {"1, '1', true, 'a', nil, nil, {}", "argument 2: expected a number, got a string"},
             {"1, 1, nil, 'a', nil, nil, {}", "argument 3: expected a boolean, got nil"},
             {"1, 1, true, 1, nil, nil, {}", "argument 4: expected a string, got the number 1"},
             {"1, 1, true, 'a', 2, nil, {}",
              "argument 5: expected a string or nil, got the number 2"},
             {"1, 1, true, 'a', nil, Engine.SceneObject(\"x\"), {}",
              "argument 6: expected a Component, got a SceneObject"},
             {"1, 1, true, 'a', nil, nil, {1}", "argument 7: "},
             {"1, 1, true, 'a', nil, nil, Game.Probe.NewQueue()", "argument 7: "},
             {"1, 1, true, 'a', nil, nil, {}, 1", "takes 7 arguments, got 8"},
         }) {
        EXPECT_THAT(LuaError(fmt::format("describe({})", arguments)), HasSubstr(message))
            << arguments;
    }
}

// A name longer than Lua keeps a single copy of is found by its text; any other key names nothing.
TEST_F(Scripts, EveryKeyThatSpellsAMemberFindsIt) {
    // Both long names have 44 characters, above the 40 up to which Lua by default keeps one shared
    // copy of a string, so two equal keys may be different string objects.
    Lua(R"(probe = Engine.SceneObject("probe"):AddComponent(Game.Probe)
        probe.objectsThatTheProbeHeldWhenItWasFirstWokenUp = 7
        probe.other = probe
        probe.objects:Add(Engine.SceneObject("held")))");
    EXPECT_EQ(Eval<int>("probe.objectsThatTheProbeHeldWhenItWasFirstWokenUp"), 7);
    // The key is joined at run time, so it is a new string that matches the member's name by its
    // text and not by its address.
    EXPECT_EQ(Eval<int>("probe['objectsThatTheProbe' .. 'HeldWhenItWasFirstWokenUp']"), 7);
    EXPECT_EQ(Eval<int>("probe:CountTheObjectsThatTheProbeIsHoldingRightNow()"), 1);
    EXPECT_TRUE(Eval<bool>("probe['oth' .. 'er'] == probe"));
    // The name ending in "Uq" has the same length as the real one and differs only in the last
    // letter, so comparing lengths or beginnings alone would wrongly find a member. Methods can be
    // read but not assigned, whether their names are long or short.
    for (const auto& [chunk, message] : {
             std::pair{"return probe[1]", "Probe.1: no such member"},
             {"return probe[true]", "Probe.true: no such member"},
             {"return probe.objectsThatTheProbeHeldWhenItWasFirstWokenUq", "no such member"},
             {"probe.CountTheObjectsThatTheProbeIsHoldingRightNow = 1", "it is a method"},
             {"probe.NoteLater = 1", "Probe.NoteLater: it is a method"},
             {"probe.objectsThatTheProbeHeldWhenItWasFirstWokenUp = 0.5", "expected an integer"},
             {"probe:CountTheObjectsThatTheProbeIsHoldingRightNow(1)", "takes 0 arguments, got 1"},
             {"probe.objects[0]:GetChild('1')",
              "argument 1: expected an integer of 32 bits, got a string"},
         }) {
        EXPECT_THAT(LuaError(chunk), HasSubstr(message)) << chunk;
    }
}

// Past the classes whose member access has functions of its own, objects go by the upvalue alone.
TEST_F(Scripts, ObjectsOfClassesMadeLateFindTheirMembersAlike) {
    // Calls every class table under Game and Engine without arguments and counts those that yield
    // an object; pcall lets the others fail quietly. The probe is added after this loop so that
    // many classes have already been used before its members are looked up.
    Lua(R"(made = 0
        for _, root in ipairs({Game, Engine}) do
            for _, class in pairs(root) do
                if type(class) == "table" and pcall(class) then made = made + 1 end
            end
        end
        probe = Engine.SceneObject("probe"):AddComponent(Game.Probe)
        probe.objectsThatTheProbeHeldWhenItWasFirstWokenUp = 7
        probe.other = probe)");
    // Stops the test here if too few classes were made, since the checks below would then pass
    // without reaching the case they are for.
    ASSERT_GT(Eval<int>("made"), 64);  // LuaRuntime::kOwnMemberIndexes
    EXPECT_EQ(Eval<int>("probe.objectsThatTheProbeHeldWhenItWasFirstWokenUp"), 7);
    EXPECT_TRUE(Eval<bool>("probe.other == probe"));
    EXPECT_EQ(Eval<int>("probe:CountTheObjectsThatTheProbeIsHoldingRightNow()"), 0);
    // The last row calls the metamethod by hand with a number as the object: this way of finding
    // members must check what it is called on too.
    for (const auto& [chunk, message] : {
             std::pair{"return probe[1]", "Probe.1: no such member"},
             {"probe.NoteLater = 1", "Probe.NoteLater: it is a method"},
             {"debug.getmetatable(probe).__index(5, 'other')",
              "Probe.other: called on the number 5"},
         }) {
        EXPECT_THAT(LuaError(chunk), HasSubstr(message)) << chunk;
    }
}

// Each state keeps its own proxy of an entity, a record and a collection, found again for as long
// as it lives, whichever state pushed the thing first or let its proxy go; a copy of a record is
// another thing.
TEST_F(Scripts, EachStateFindsItsOwnProxyOfAThing) {
    const auto object = Eval<Handle<SceneObject>>("Engine.SceneObject('shared')");
    const Ref<Curve> curve = New<Curve>();
    curve->keys.Add({});
    LuaState other;
    // Sets the same three things as globals in either state. The suffix "Again" stores a second
    // push beside the first, so that the two can be compared.
    const auto push = [&](bool inOther, std::string_view suffix) {
        const auto set = [&](std::string_view name, const auto& value) {
            const std::string global = fmt::format("{}{}", name, suffix);
            if (inOther) {
                other.Globals().Set(global, value);
            } else {
                SetGlobal(global, value);
            }
        };
        set("object", object);
        set("curve", curve);
        set("keys", curve->keys);
    };
    const auto sameAgain = [&](bool inOther) {
        // rawequal passes over any __eq metamethod, so it holds only if both pushes gave the very
        // same proxy, not merely proxies that compare equal. The name and the count show that the
        // proxy still reaches its object.
        constexpr std::string_view kSame =
            "rawequal(object, objectAgain) and rawequal(curve, curveAgain) and "
            "rawequal(keys, keysAgain) and object.name == 'shared' and keys.Count == 1";
        return inOther ? other.DoString(fmt::format("return {}", kSame)).at(0).As<bool>()
                       : Eval<bool>(kSame);
    };
    // The other state's places are taken first, so that a place read in the wrong state names
    // some other proxy there. This state pushed the object first, the other the record and list.
    other.DoString("first = Engine.SceneObject('first')");
    push(true, "");
    push(false, "");
    push(false, "Again");
    push(true, "Again");
    EXPECT_TRUE(sameAgain(false));
    EXPECT_TRUE(sameAgain(true));

    // Lets go of every proxy in this state alone. Lua runs an object's finalizer in one collection
    // and frees its memory in a later one, hence the two calls.
    Lua(R"(object, curve, keys, objectAgain, curveAgain, keysAgain = nil
        collectgarbage() collectgarbage())");
    // The other state still holds its first proxies and must find them again, although this state
    // has dropped its own for the same things.
    push(true, "Again");
    EXPECT_TRUE(sameAgain(true));
    // With its old proxies collected, this state must make new ones here, and then find those on
    // the second push.
    push(false, "");
    push(false, "Again");
    EXPECT_TRUE(sameAgain(false));

    // The copy has the same contents but is a separate record, so in both states it must get a
    // proxy of its own and also compare unequal to the original.
    const Ref<Curve> copy = New<Curve>(*curve);
    SetGlobal("copy", copy);
    other.Globals().Set("copy", copy);
    constexpr std::string_view kSame = "rawequal(copy, curve) or copy == curve";
    EXPECT_FALSE(Eval<bool>(kSame));
    EXPECT_FALSE(other.DoString(fmt::format("return {}", kSame)).at(0).As<bool>());
}

TEST_F(Scripts, DisposingFromAScriptWaitsForItToEnd) {
    // The function disposes of the Lua manager while it is itself running, then calls into C++ and
    // back into Lua and collects garbage. The state must last until the outermost call returns, or
    // the 21 expected below could not come back.
    const auto dispose = Eval<LuaFunction>(R"(function()
        Game.CMgrLua.Instance:Dispose()
        return Game.Probe.Guarding(function(n) collectgarbage() return n end)
    end)");
    const auto table = Eval<LuaTable>("{answer = 42}");
    EXPECT_EQ(table.Get<int>("answer"), 42);
    EXPECT_EQ(dispose.Call<int>(), 21);

    // Once the call has ended, the state is gone and the function and table still held in C++
    // count as empty. Using them is allowed and gives 0 instead of an error.
    EXPECT_FALSE(CMgrLua::Instance().luaEvn || dispose || table);
    EXPECT_EQ(dispose.Call<int>(), 0);
    EXPECT_EQ(table.Get<int>("answer"), 0);
}

// What the standard libraries hand out must not let a script crash the host.
TEST_F(Scripts, TheStandardLibrariesReachNothingInside) {
    // The chunks below name their files relative to the working directory, as "compiled.lua" and
    // "./?.lua".
    std::filesystem::current_path(Scratch().Path());
    // These globals serve the rows below: an engine object, a queue to pass where an object is
    // due, and a precompiled function both as a string and as a file.
    Lua(R"(object, list = Engine.SceneObject("a"), Game.Probe.NewQueue()
        binary = string.dump(function() return 1 end)
        local file = io.open("compiled.lua", "wb") file:write(binary) file:close())");
    // The first rows call metamethods on the wrong kind of value; the next try to change upvalues,
    // locals, the registry or class tables that belong to the host. The last ones load precompiled
    // code by every route: load with and without a mode, loadfile, dofile and require. Lua does
    // not verify such code before running it, so it is refused even where the mode asks for it.
    for (const auto& [chunk, message] : {
             std::pair{"debug.getmetatable(object).__gc({})", "__gc: called on a table"},
             {"debug.getmetatable(object).__index(5, 'name')", "called on the number 5"},
             {"debug.getmetatable(object).__newindex(list, 'name', 'b')", "called on a queue"},
             {"debug.getmetatable(Engine.Vector3(1, 2, 3)).__index(object, 'x')",
              "called on a SceneObject"},
             {"debug.getmetatable(object).__tostring(list)", "__tostring: called on a queue"},
             {"debug.getmetatable(list).__len(object)", "called on a SceneObject"},
             {"debug.setupvalue(Engine.Find, 1, 42)", "Lua function expected"},
             {"debug.setupvalue(debug.getmetatable(object).__index, 1, {})",
              "Lua function expected"},
             {"Game.Probe.Guarding(function() debug.setlocal(2, 1, 42) end)",
              "level of a Lua function expected"},
             {"debug.getregistry()", "the registry is the host's"},
             {"debug.getinfo(2, 'f').func(debug.upvalueid(Engine.Find, 1))", "not for scripts"},
             {R"(local class = debug.getmetatable(Game.Probe)
                 for key in pairs(class) do if type(key) == "userdata" then class[key] = key end end
                 object:AddComponent(Game.Probe))",
              "AddComponent"},
             {"assert(load(binary, '=x', 'b'))", "attempt to load a binary chunk"},
             {"assert(load(binary))", "attempt to load a binary chunk"},
             {"assert(loadfile('compiled.lua', 'bt'))", "attempt to load a binary chunk"},
             {"dofile('compiled.lua')", "attempt to load a binary chunk"},
             {"package.path = './?.lua' require('compiled')", "attempt to load a binary chunk"},
         }) {
        EXPECT_THAT(LuaError(chunk), HasSubstr(message)) << chunk;
    }
    // What they are for still works.
    EXPECT_EQ(Eval<int>("debug.getupvalue(Engine.Find, 1) or Game.Probe.Guarding(function(n) "
                        "return n end)"),
              21);
    // Source text still loads under mode 'b', and the environment given is used: x is 3 there, and
    // 3 + 1 = 4.
    EXPECT_EQ(Eval<int>("load('return x', 'c', 'b', {x = 3})() + load('return 1')()"), 4);
    // Level 1 is the Lua function making the call, so its own local may be changed, unlike the
    // frame of a C++ function refused above.
    EXPECT_EQ(Eval<int>("(function() local x = 1 debug.setlocal(1, 1, 5) return x end)()"), 5);
    EXPECT_EQ(Eval<int>(R"((function() local up = 2 local function f() return up end
                           debug.setupvalue(f, 1, 7) return f() end)())"),
              7);
    // All three ways of loading source must work, each giving 6, so the sum is 18.
    Scratch().Write("source.lua", "return 6");
    Lua("package.path = './?.lua'");
    EXPECT_EQ(Eval<int>("dofile('source.lua') + loadfile('source.lua')() + require('source')"), 18);
    // Leaves the scratch folder, so that later tests do not run with it as their working
    // directory.
    std::filesystem::current_path("/");
}

// Small blocks are reused by size, so a block that grows or shrinks past the size it came with
// must move with its contents, and one freed must not be handed out while still in use.
TEST_F(Scripts, BlocksKeepTheirContentsAsTheyGrowShrinkAndAreReused) {
    // Lengths from 1 to 300 pass through many block sizes while the table of numbers grows beside
    // them. The collection in mid-round frees outgrown arrays and the last round's values while
    // the new ones are in use. A text is judged by its length and last byte: length 27 must end in
    // 65 + 27 % 26 = 66, or "B". Multiplying by the round makes numbers left over from an earlier
    // round show up as wrong in the next.
    EXPECT_EQ(Eval<int>(R"((function() local wrong = 0
        for round = 1, 3 do
            local texts, grown = {}, {}
            for length = 1, 300 do
                texts[length] = string.rep(string.char(65 + length % 26), length)
                grown[#grown + 1] = length * round
            end
            collectgarbage()
            for length = 1, 300 do
                if #texts[length] ~= length or texts[length]:byte(length) ~= 65 + length % 26
                        or grown[length] ~= length * round then
                    wrong = wrong + 1
                end
            end
            for length = 300, 2, -1 do grown[length] = nil end
            grown[1] = grown[1] + 1
            if grown[1] ~= round + 1 then wrong = wrong + 1 end
        end
        return wrong end)())"),
              0);
}

// A freed block waits for the state's next ones; until then AddressSanitizer must see any use of
// it as a use after free.
TEST(LuaMemory, AFreedBlockIsOutOfBoundsUntilItIsTakenAgain) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    LuaAllocator allocator;
    // The arguments follow Lua's allocator interface: the block, its old size, its new size. No
    // block means allocate, and a new size of 0 means free and returns null.
    void* block = LuaAllocator::Allocate(&allocator, nullptr, 0, 40);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(__asan_address_is_poisoned(block));
    EXPECT_EQ(LuaAllocator::Allocate(&allocator, block, 40, 0), nullptr);
    EXPECT_TRUE(__asan_address_is_poisoned(block));
    // The same size class hands the newest freed block out first, usable again.
    EXPECT_EQ(LuaAllocator::Allocate(&allocator, nullptr, 0, 33), block);
    // Only 33 bytes were asked for, yet byte 47 must be usable: the whole block is opened again,
    // not just the part requested.
    EXPECT_FALSE(__asan_address_is_poisoned(static_cast<char*>(block) + 47));
    LuaAllocator::Allocate(&allocator, block, 33, 0);
#else
    GTEST_SKIP() << "only AddressSanitizer sees poisoned memory";
#endif
}

TEST_F(Scripts, WarningsAreWrittenOnlyOnceTurnedOn) {
    testing::internal::CaptureStderr();
    // A warning that is a single piece starting with "@" is a command to Lua's warning system, not
    // a text. The pieces "one " and "line" are joined into one warning, and both "hidden" ones
    // must leave no output.
    Lua(R"(warn("hidden") warn("@on") warn("one ", "line") warn("@off") warn("hidden"))");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Lua warning: one line\n");
}

TEST_F(Scripts, LiteralsSurviveAnyText) {
    // The text tries to close its literal with a quote and go on as code. The length is given
    // because the zero byte would otherwise end the string: 19 bytes up to and including it, 1 for
    // the digit and 3 for the character make 23. The literal is split after \0 because \01 would
    // be read as one escape; a digit after a zero byte tests the same point in the Lua literal.
    const std::string text(
        "\"); os.exit() --\\\n\0"
        "1战",
        23);
    EXPECT_EQ(Eval<std::string>(LuaLiteral(text)), text);
}

TEST_F(Scripts, ProtobufRoundTripsEveryKindOfField) {
    Scratch().Write("base.proto", R"(syntax = "proto3"; package t;
        enum Side { LEFT = 0; RIGHT = 1; }  message Cell { int32 x = 1; Cell next = 2; })");
    Scratch().Write("all.proto", R"(syntax = "proto3"; package t; import "base.proto";
        message All { int32 a = 1; int64 b = 2; uint32 c = 3; uint64 d = 4; sint32 e = 5; sint64 f = 6;
            fixed32 g = 7; fixed64 h = 8; sfixed32 i = 9; sfixed64 j = 10; float k = 11; double l = 12;
            bool m = 13; string n = 14; bytes o = 15; Side side = 16; Cell cell = 17;
            repeated int32 list = 18; map<string, Cell> map = 19; optional int32 maybe = 20; })");
    // Runs in the scratch folder so that the import is found there. Without --include_imports the
    // set would lack base.proto, and with it the types Side and Cell. The test needs protoc on the
    // machine.
    const std::string protoc =
        "cd " + Scratch().Path() + " && protoc --include_imports -o set all.proto";
    ASSERT_EQ(std::system(protoc.c_str()), 0);
    SetGlobal("set", ReadFile(Scratch().Path("set")));
    // Loading the same set twice must do no harm. Tables are compared as JSON because == on two
    // tables only asks whether they are the same one. The exact bytes are checked once: field 1 as
    // a varint is 1 << 3 = 0x08, and 150 is 0x96 0x01; field 16 is 16 << 3 = 128, written 0x80
    // 0x01, then 1 for RIGHT. An empty message gives defaults for plain fields, while cell and the
    // optional field stay absent.
    Lua(R"(pb, json = require "pb", require "rapidjson"
        pb.load(set) pb.load(set)
        local sent = {a = -1, b = math.mininteger, c = 0xFFFFFFFF, d = -1, e = -5, f = -6, g = 7, h = 8,
            i = -9, j = -10, k = 0.5, l = 0.1, m = true, n = "战", o = "\0\255", side = "RIGHT",
            cell = {x = 1, next = {x = 2}}, list = {3, 4}, map = {p = {x = 5}, q = {x = 0}}, maybe = 0}
        assert(json.encode(pb.decode("t.All", pb.encode("t.All", sent))) == json.encode(sent))
        assert(pb.encode("t.All", {a = 150, side = 1}) == "\x08\x96\x01\x80\x01\x01")
        local blank = pb.decode("t.All", "")
        assert(blank.a == 0 and blank.side == "LEFT" and #blank.list == 0 and not blank.cell and not blank.maybe))");
    // 1 << 31 is one more than 32 signed bits can hold, and the message must give the path to the
    // field. The cell that contains itself would never finish without a limit on nesting. In the
    // last row 0x72 is 14 << 3 | 2, the text field n, which announces 5 bytes where only 2 follow.
    for (const auto& [chunk, message] : {
             std::pair{"pb.load('junk')", "descriptor set is damaged"},
             {"pb.encode('t.None', {})", "no message type \"t.None\""},
             {"pb.encode('t.All', {cell = {x = 1 << 31}})",
              "cell: x: expected an integer of 32 bits"},
             {"pb.encode('t.All', {side = 'UP'})", "t.Side has no value \"UP\""},
             {"local c = {} c.next = c pb.encode('t.Cell', c)", "nested more than"},
             {R"(pb.decode('t.All', '\x72\x05ab'))", "the bytes are not a t.All"},
         }) {
        EXPECT_THAT(LuaError(chunk), HasSubstr(message));
    }
}

TEST(Program, ExitsWithTheStatusThatTheRunEarned) {
    const ScratchFolder scratch;
    // A logged error alone leaves the status at 0, an uncaught Lua error makes it 1, and bad
    // switches give 2. Quit sets its own number, and an error after it changes only a 0: Quit(0)
    // ends as 1, but Quit(3) stays 3. Rows without --frames must end by themselves, through Quit
    // or a refused switch.
    const struct {
        const char *script, *switches;
        int status;
    } cases[] = {
        {"Engine.LogError('only a line')", "--frames 2", 0},
        {"Game.CMgrTimer.Instance:AddDelay('a', 1000, function() Engine.Quit(7) end)",
         "--step 0.25", 7},
        {"Game.CMgrTimer.Instance:AddNextFrame(error)", "--frames 2", 1},
        {"Engine.Quit(0) error()", "", 1},
        {"Engine.Quit(3) error()", "", 3},
        {"Engine.Settings.SetInt('runs', 5) Engine.Quit()", "", 0},
        {"Engine.Quit(Engine.Settings.GetInt('runs'))", "", 5},
        {"", "--frames many", 2},
        {"", "--unknown", 2},
    };
    // The order of the rows matters, since all runs share one data folder: the run that saves 5 in
    // the settings must come before the one that exits with the number it reads back.
    for (const auto& c : cases) {
        const std::string command = fmt::format(
            "{} --headless --data {} --script {} {} 2>/dev/null", BuildPath("bin/tactics"),
            scratch.Path("data"), scratch.Write("script.lua", c.script), c.switches);
        // system returns a wait status, from which WEXITSTATUS takes the exit code of the command.
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), c.status) << c.script << c.switches;
    }
}

}  // namespace
}  // namespace tactics
