/*
 * Loads scripts, prefabs, scenes and textures through the resource manager, from a filled cache or
 * from a local server, and checks what happens when they cannot be had. The fixture adds a few
 * assets; PackContent puts them in the cache, while Serve leaves the cache empty and counts the
 * requests that reach the server. Much of the checking is done in Lua, through the global res and
 * other globals that later chunks read again. The last tests cover paths, stored bytes, manifest
 * records and file helpers.
 */
#include <filesystem>

#include "frame/content/files.h"
#include "frame/content/resources.h"
#include "frame/host/lua_host.h"
#include "platform/assets/scene_loading.h"
#include "platform/device/device.h"
#include "platform/reflect/json_mapping.h"
#include "servers/loopback_server.h"
#include "support/game_test.h"

namespace tactics {
namespace {

using namespace std::string_literals;

class Content : public GameTest {
protected:
    Content() {
        AddContent("ABOriginal/Lua/UI/Answer.lua.txt", "return 42");
        AddContent("VFX/Prefab/Spark.prefab", "{}");
        AddContent("Scenes/Battle/Field.plavo",
                   R"({"objects": [{"template": "VFX/Prefab/Spark.prefab"}]})");
        SetGlobal("res", Handle(resources));
    }

    void Serve() {
        PackContent(false);
        server.set_mount_point("/", Scratch().Path("server/1"));
        server.set_pre_routing_handler([this](const auto&, auto&) {
            ++requests;
            // Unhandled lets the server go on and deliver the file; the handler is there to count.
            return httplib::Server::HandlerResponse::Unhandled;
        });
        Service<ContentServer>().assetUrl = [this] {
            return server.Url() + "/vexo/android/cn/ab/";
        };
    }

    CMgrRes& resources = CMgrRes::Instance();
    // Atomic, because the server's handler may run on another thread. It is declared before the
    // server and so destroyed after it, which keeps it alive for as long as the handler can run.
    std::atomic<int> requests = 0;
    LoopbackServer server;
};

TEST_F(Content, AnEmptyCacheIsServedFromMemoryAndOnlyOnce) {
    Serve();
    // These modules must not be looked for on the server, as the count of 0 below shows. The pcall
    // allows emmy_core to be absent.
    Lua("require 'lpeg' require 'pb' require 'ffi' require 'rapidjson' pcall(require, "
        "'emmy_core')");
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(Eval<int>("require 'UI/Answer'"), 42);
    EXPECT_TRUE(resources.LoadLuaText("Lua/UI/Answer.lua"));
    EXPECT_THAT(LuaError("require 'UI/Question'"),
                HasSubstr("no script 'UI/Question' in the content"));
    // The count covers the first require, the second read of the same script and the failed one
    // together, so the last two cost no download of their own.
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(std::filesystem::is_empty(Scratch().Path("data")));
    // The unload drops what was held in memory. The next read costs one request, not the two of
    // the first round.
    resources.UnLoadImmediate();
    EXPECT_TRUE(resources.LoadLuaText("Lua/UI/Answer.lua"));
    EXPECT_EQ(requests, 3);
}

TEST_F(Content, WithNoContentRequireAndCueSheetsSayWhichCacheIsEmpty) {
    const std::string empty = fmt::format(
        "the content cache {} is empty (--data names a filled one)", Scratch().Path("data"));
    const std::string missing = LuaError("require 'UI/Answer'");
    EXPECT_THAT(missing, HasSubstr("module 'UI/Answer' not found"));
    // The last line, after the content and the files that were looked in.
    EXPECT_THAT(missing, HasSubstr("no script 'UI/Answer' in the content"));
    // Pins the order: the hint about the empty cache follows directly on the last file that Lua
    // looked for.
    EXPECT_THAT(missing, HasSubstr(".lua'\n\t" + empty + "\n"));
    EXPECT_THAT(missing, Not(HasSubstr("no file ''"))) << "no native libraries are searched";
    Lua("Game.CMgrAudio.Instance:AddCueSheet('ABOriginal/Sound/Sample.cues')");
    EXPECT_THAT(TakeLog(),
                HasSubstr("the cue sheet ABOriginal/Sound/Sample.cues cannot be used: " + empty));
    // Filled while the host is running: the same require must now succeed, and later errors must
    // no longer call the cache empty.
    PackContent();
    EXPECT_EQ(Eval<int>("require 'UI/Answer'"), 42);
    EXPECT_THAT(
        LuaError("require 'UI/Question'"),
        AllOf(HasSubstr("no script 'UI/Question' in the content"), Not(HasSubstr("empty"))));
    Lua("Game.CMgrAudio.Instance:AddCueSheet('ABOriginal/Sound/Sample.cues')");
    EXPECT_THAT(TakeLog(), Not(HasSubstr("empty")));
}

TEST_F(Content, WhatCannotBeHadGivesNoneAndNoCallback) {
    Serve();
    Lua("res:GetDep() entry = res.depInfo:GetDataByFullName('VFX/Prefab/Spark.prefab')");
    // The cases run in this order and share Lua globals: "not on the server" saves the real
    // lowName in name, and the case after it builds its path from that. The mended hash is not in
    // SHA-1 form, and the load after the loop still succeeds with it.
    const struct {
        const char *name, *spoil, *mend;
    } cases[] = {
        {"fetching is off", "res.isOpenSA = false", "res.isOpenSA = true"},
        {"another hash", "entry.hash = ('A'):rep(40)", "entry.hash = 'not SHA-1'"},
        {"not on the server", "name, entry.lowName = entry.lowName, 'gone'",
         "entry.lowName = name"},
        {"outside the cache", "entry.lowName = '../ab/' .. name", "entry.lowName = name"},
        {"renamed", "entry.fullPath = 'Other'", "entry.fullPath = 'VFX/Prefab/Spark.prefab'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lua(c.spoil);
        // Lua's error function is the callback, so being called at all would fail the case.
        Lua("assert(not res:Load('VFX/Prefab/Spark.prefab', Engine.Template, error))");
        Lua(c.mend);
    }
    // Proves that every spoiled value was mended: the same prefab now loads.
    Lua("res:LoadPrefabLua('VFX/Prefab/Spark.prefab', true, function(made) name = made.name end)");
    EXPECT_EQ(Eval<std::string>("name"), "Spark(Clone)");
    // The asset exists but is of another type, and here the callback does run, with nil. Then got
    // is an empty table; had the callback not run, got would be nil and #got an error.
    Lua("res:Load('VFX/Prefab/Spark.prefab', Engine.TextAsset, function(asset) got = {asset} end)");
    EXPECT_EQ(Eval<int>("#got"), 0);
}

TEST_F(Content, ASceneBundleComesOnlyFromTheCache) {
    Serve();
    // An unknown scene must not reach its callback, which would raise an error.
    Lua("res:LoadSceneAssets('Scenes/Battle/Nowhere.plavo', error)");
    Lua("called = 0 res:LoadSceneAssets('Scenes/Battle/Field.plavo', function() called = called + "
        "1 "
        "end)");
    EXPECT_TRUE(Eval<bool>("called == 1 and res.sceneAb == nil"))
        << "the server has it, not the cache";
    EXPECT_THAT(TakeLog(), HasSubstr("cannot be read"));
    // Now the bundle is in the cache, and the same call makes the scene loadable.
    PackContent();
    Lua("res:LoadSceneAssets('Scenes/Battle/Field.plavo', function() Engine.LoadScene('Field') "
        "end)");
    // The scene's objects are looked for after a frame, which lets the load take effect.
    RunFrames(1);
    EXPECT_TRUE(FindObject("Spark"));
}

TEST_F(Content, TexturesScriptsAndTheUnloadOfAHostWithoutLua) {
    // Width and height differ, so that a mix-up of the two would show.
    AddContent("ABOriginal/Altas/Dynamic/Flag.png", New<Texture>(2, 3)->EncodeToPng());
    PackContent();
    // The text file is no texture, so its callback gets nil and got stays empty. The third call
    // passes no callback and must still go through.
    Lua(R"(res:LoadTexture('ABOriginal/Altas/Dynamic/Flag.png', function(t) height = t.height end)
           res:LoadTexture('ABOriginal/Lua/UI/Answer.lua.txt', function(t) got = {t} end)
           res:LoadTexture('ABOriginal/Altas/Dynamic/Flag.png')
           source = Game.CMgrLua.Instance:CustomLoader('UI/Answer'))");
    EXPECT_TRUE(Eval<bool>("height == 3 and #got == 0 and source == 'return 42'"));
    // With the Lua host gone, the unload must not depend on it, and loading must still work
    // afterwards.
    CMgrLua::Instance().Dispose();
    resources.UnLoadImmediate();
    EXPECT_TRUE(resources.LoadLuaText("Lua/UI/Answer.lua"));
}

TEST_F(Content, PathsAndStoredBytes) {
    // The name is put in lower case, but a step up that stays inside the cache folder is left in
    // the path as written.
    EXPECT_EQ(resources.GetResPath("a/../localVer"),
              Scratch().Path("data/vexo/android/cn/ab/a/../localver"));
    // One step up more than down leaves the cache folder, and that is refused.
    EXPECT_THROW(resources.GetResPath("a/../../x"), Error);

    // The s suffix keeps the full length; as a plain literal the text would end at its first zero
    // byte.
    const Bytes stream =
        "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\x0F\1\0\0\0\4\0\0\0\2\1\2\3\xFF\x0B"s;
    ReplaceFile(resources.GetResPath("table"), stream);
    EXPECT_EQ(resources.LoadBytes("Table"), "\1\2\3\xFF");
    for (const size_t place : {0, 1, 9, 17, 22, 25, 26, 31}) {
        // A fresh copy for each place, so that a single flipped bit has to be enough for the
        // refusal.
        Bytes damaged = stream;
        damaged[place] ^= 0x40;
        EXPECT_FALSE(ReadSerializedBytes(damaged)) << place;
    }
    // The length must match exactly: one byte short is refused, and so is one byte too many.
    EXPECT_FALSE(ReadSerializedBytes(stream.substr(0, 31)));
    EXPECT_FALSE(ReadSerializedBytes(stream + '\x0B'));

    // Valid JSON of the wrong shape is reported as damage, with the line and what was expected
    // there.
    ReplaceFile(resources.GetResPath("dep"), R"({"assets": 3})");
    EXPECT_THAT(LuaError("res:GetDep()"),
                HasSubstr("manifest is damaged: line 1: expected an array"));
}

TEST_F(Content, RecordsAnswerFromWhatTheyHoldNow) {
    // The unknown key extra is dropped, and fields that the text does not give come out as 0 or
    // empty.
    const auto version = RecordFromJson<Vexo::VexoVersion>(
        R"({"ver": 3, "extra": 1, "list": [{"fullName": "A", "lowName": "a", "hash": "h", "ver": 2}]})");
    EXPECT_EQ(RecordToJson(version),
              R"({"ver":3,"appver":0,"size":0,"platform":"","lan":"","list":[)"
              R"({"fullName":"A","lowName":"a","hash":"h","ver":2,"size":0,"type":0}]})");
    SetGlobal("version", version);
    SetGlobal("dep", RecordFromJson<Vexo::VexoDependent>(R"({"assets": [
        {"lowName": "a", "type": 1, "deps": [{"lowName": "shared"}]},
        {"lowName": "b", "type": 2, "deps": [{"lowName": "shared"}]}]})"));
    // GetVer goes by lowName, so 'A' is unknown and gives 0, while an unknown hash gives nil. In
    // dep, 'shared' belongs to both assets and the first one answers. GetAll counts it once under
    // each of them, 2 + 2 = 4, and GetAll(2) keeps the entries of type 2.
    Lua(R"(assert(version:GetVer('a') == 2 and version:GetVer('A') == 0 and version:GetHash('b') == nil)
           -- Replaced in place, the count unchanged: the index answers for the new entry.
           local old, new = version:GetDataByFullName('A'), Game.Vexo.VerAssetData()
           new.fullName = 'B'
           version.list[0] = new
           assert(old.hash == 'h' and version:GetDataByFullName('B') == new and not version:GetDataByFullName('A'))
           assert(dep:GetData('shared').lowName == 'a' and dep:GetAll().Count == 4 and dep:GetAll(2)[0].lowName == 'b'))");
    // Neither asset has a full name, so the second one collides with the first under "null".
    // Trying twice shows that the failed index is not kept half built: the second call fails in
    // the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(LuaError("dep:GetDataByFullName('x')"), HasSubstr("\"null\" is already"));
    }
    Service<Device>().configuration = Json::Parse(R"({"version": "1.10.3"})");
    EXPECT_EQ(version->GetPlavoAppVersion(), 2003);
    // Two parts are not enough for a version number; the call throws and does not take the third
    // as 0.
    Service<Device>().configuration = Json::Parse(R"({"version": "1.2"})");
    EXPECT_THROW(version->GetPlavoAppVersion(), Error);
}

TEST_F(Content, FileOperations) {
    SetGlobal("root", Scratch().Path("files"));
    // The third argument of TextWrite appends when true, so 'ab' and 'c' give the 'abc' that both
    // hashes are taken of. Sizes are in whole units of 1024 bytes, rounded down file by file: 2047
    // gives 1 and 1000 gives 0, so the folder has 1, where the sum of 3047 would give 2. The
    // manifest's hash is trimmed and put in lower case. The suffix _ab is not added twice.
    Lua(R"(local Files, Path = Game.Files, Game.Vexo.VexoPath
        local a = Files.Combine(Files.GetOrCreateFolder(root .. '/sub'), 'a.txt')
        Files.TextWrite(a, 'ab', true) Files.TextWrite(a, 'c', true)
        assert(Files.TextRead(a) == 'abc' and Files.TextRead(root) == '')
        assert(Files.GetFileHash(Engine.FileStream(a)) == 'qZk+NkcGgWq6PiVxeFDCbJzQ2J0=')
        assert(Game.HashUtil.ToHexString(Files.osha1:ComputeHash('abc')) ==
               'a9993e364706816aba3e25717850c26c9cd0d89d' and Files.osha1 == Files.osha1)
        assert(Files.PathGetFileName(a, false) == 'a')
        Files.TextWrite(a, ('x'):rep(2047), false) Files.TextWrite(root .. '/b', ('x'):rep(1000), false)
        assert(Files.GetFolderSize(root) == 1 and Files.GetFileSize(a) == 1)
        Files.TextWrite(root .. '/b.manifest', '1\n2\n3\n4\n5\n  Hash: ABC \r\n', false)
        assert(Game.Vexo.VexoUtil.GetABHash(root .. '/b') == 'abc')
        assert(Path.CreateAssetName('app/x') == 'x_ab' and Path.CreateAssetName('app/x_ab') == 'x_ab')
        Files.DeleteFile(a) Path.DeleteEmptyDirectory(root))");
    // Deleting a.txt left sub empty, so the clean-up removed it, while the file b stays.
    EXPECT_TRUE(IsFile(Scratch().Path("files/b")) &&
                !std::filesystem::exists(Scratch().Path("files/sub")));
}

}  // namespace
}  // namespace tactics
