/*
 * Packs and unpacks zip archives through the game's scripts, and checks the names of the entries,
 * the frames the work takes and that a bad archive leaves existing files alone. The Lua handlers
 * append what they are told to the global `notes`. `Run` clears it, calls a script and steps the
 * frames with a bar before each, so that one string shows both order and timing. Archives mostly
 * come from `Make`, whose stored entries let a test alter their bytes in place.
 */
#include <filesystem>

#include "connectivity/update/archives.h"
#include "frame/content/resources.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class Archives : public GameTest {
protected:
    Archives() {
        SetGlobal("root", Scratch().Path());
        Lua(R"(notes = ""
               function note(text) notes = notes .. tostring(text) .. " " end
               callback = Game.Vexo.VexoZip.VexoUnzipCallback(function(entry) note(entry.Name) end, note))");
    }

    /// An archive whose files, stored, each hold "new content".
    std::string Make(const char* name, const std::vector<std::string>& entries) {
        // Level 0 stores the content as it is, so a test can replace it in the archive by other
        // text of the same length, which leaves the offsets right and makes the checksum wrong.
        ZipWriter writer(Scratch().Path(name), {.compressionLevel = 0});
        for (const std::string& entry : entries) {
            entry.ends_with('/') ? writer.AddFolder(entry)
                                 : writer.AddFile(entry, Scratch().Write("source", "new content"));
        }
        writer.Finish();
        return Scratch().Path(name);
    }

    std::vector<std::string> NamesIn(const char* name) {
        const ZipReader reader = ZipReader::OpenFile(Scratch().Path(name));
        std::vector<std::string> names;
        names.reserve(reader.Count());
        for (int i = 0; i < reader.Count(); ++i) {
            names.push_back(reader.EntryAt(i).name);
        }
        return names;
    }

    /// What was noted in the call and in the next frames, with "| " between frames.
    std::string Run(std::string_view script, int frames) {
        Lua(fmt::format("notes = '' {}", script));
        for (int i = 0; i < frames; ++i) {
            Lua("note '|'");
            RunFrames(1);
        }
        return Eval<std::string>("notes");
    }
};

TEST_F(Archives, EachUnpackingTakesAnEntryAFrameAndReportsToItsOwnHandlers) {
    Make("one.zip", {"empty/", "deep/文件"});
    Make("none.zip", {});
    // The empty archive ends within the call, before the first bar. The other unpacks one entry in
    // each of the two frames and reports its end with the second. `error` as a handler makes a
    // call that should not come raise.
    EXPECT_EQ(Run(R"(Game.CMgrHot.Instance:UnZipFirstAsset(root .. "/one.zip", note, note)
                     Game.CMgrHot.Instance:UnZipFirstAsset(root .. "/none.zip", error, function() note "none" end))",
                  2),
              "none | empty/ | deep/文件 true ");
    EXPECT_EQ(ReadFile(Scratch().Path("data/deep/文件")), "new content");
    EXPECT_THAT(LuaError("Game.CMgrHot.Instance:UnZipFirstAsset(root .. '/missing', error, error)"),
                HasSubstr("cannot read"));

    EXPECT_EQ(Run(R"(local utility = Game.ZipUtility.Instance
                     utility:UnzipFile(root .. "/missing", root, nil, callback)
                     utility:UnzipFile(root .. "/one.zip", root .. "/other", nil, callback))",
                  0),
              "false empty/ deep/文件 false ");
}

TEST_F(Archives, ABadArchiveFailsAndSpoilsNothing) {
    const Bytes good = ReadFile(Make("good.zip", {"file"}));
    // Its one entry marked as under strong encryption, which the library cannot open.
    Bytes strong = good;
    // The two bytes at offset 8 of a central directory header are its flags, low byte first: 0x41
    // sets bit 0, encrypted, and bit 6, strong encryption. The explicit length keeps the zero
    // byte.
    strong.replace(strong.find("PK\1\2") + 8, 2, Bytes("\x41\0", 2));
    // Ten bytes less break the end record, which takes 22. "../out-escaped" names a neighbour
    // whose path also begins with that of `out`, so comparing plain prefixes would let it through.
    // Several archives carry the entry "file", the very name that must keep its old content.
    const std::pair<const char*, Bytes> cases[] = {
        {"not a zip", Bytes("plain\0text", 10)},
        {"truncated", good.substr(0, good.size() - 10)},
        {"wrong checksum", ReplaceAll(good, "new content", "bad content")},
        {"an encryption it lacks", strong},
        {"above the folder", ReadFile(Make("up.zip", {"a/../../escaped", "file"}))},
        {"beside the folder", ReadFile(Make("beside.zip", {"../out-escaped"}))},
        {"the folder itself", ReadFile(Make("self.zip", {"."}))},
        {"absolute", ReadFile(Make("absolute.zip", {Scratch().Path("escaped")}))},
    };
    const std::string kept = Scratch().Write("out/file", "old content");
    for (const auto& [name, bytes] : cases) {
        SetGlobal("bytes", bytes);
        EXPECT_THAT(
            Run("Game.Vexo.ZipWrapper.Instance:UnzipFile(bytes, root .. '/out', nil, callback)", 1),
            HasSubstr("false"))
            << name;
    }
    EXPECT_EQ(ReadFile(kept), "old content");
    EXPECT_FALSE(IsFile(Scratch().Path("escaped")) || IsFile(Scratch().Path("out-escaped")) ||
                 IsFile(kept + ".part"));
}

TEST_F(Archives, PackingNamesEntriesAndKeepsPasswords) {
    for (const char* file : {"in/in/a", "in/sub/b", "in/sub/b.meta"}) {
        Scratch().Write(file, file);
    }
    // The prefix is taken off once, so "in/in/a" keeps its inner "in"; given without its closing
    // slash, it leaves a name that begins with one. The wrapper leaves out "b.meta" and the
    // utility packs it. The failed packing must leave the earlier "locked.zip" as it was.
    Lua(R"(local paths = {root .. "/in/in/a", root .. "/in/sub"}
           assert(Game.Vexo.ZipWrapper.Zip(paths, root .. "/in/", root .. "/locked.zip", "secret"))
           assert(Game.Vexo.ZipWrapper.Zip({paths[1]}, root .. "/in", root .. "/slash.zip"))
           assert(Game.ZipUtility.Instance:Zip(paths, root .. "/utility.zip"))
           assert(not Game.Vexo.ZipWrapper.Zip({root .. "/missing"}, root, root .. "/locked.zip"))
           assert(not pcall(Game.Vexo.ZipWrapper.Zip, paths, "", root .. "/failed.zip")))");
    EXPECT_THAT(NamesIn("locked.zip"), ElementsAre("in/a", "sub/", "sub/b"));
    EXPECT_THAT(NamesIn("slash.zip"), ElementsAre("/in/a"));
    EXPECT_THAT(NamesIn("utility.zip"), ElementsAre("/a", "sub/", "sub/b", "sub/b.meta"));

    // An archive from another program, under the format's older password scheme.
    ASSERT_EQ(std::system(
                  ("cd " + Scratch().Path("in") + " && zip -q -P secret ../old.zip sub/b").c_str()),
              0);
    for (const char* name : {"locked", "old"}) {
        const auto unzip = [&](const char* password) {
            return Run(fmt::format(R"(local wrapper = Game.Vexo.ZipWrapper.Instance
                wrapper:StartRoutine(wrapper:UnzipFile(Engine.FileStream(root .. "/{0}.zip"),
                                                       root .. "/{0}", "{1}", callback)))",
                                   name, password),
                       3);
        };
        EXPECT_THAT(unzip("guess"), HasSubstr("false"));
        EXPECT_THAT(unzip("secret"), HasSubstr("true"));
        // Each file was written with its own path as content, so this shows that the right entry
        // was decrypted.
        EXPECT_EQ(ReadFile(Scratch().Path(name) + "/sub/b"), "in/sub/b");
    }
}

TEST_F(Archives, ALargePackageReleasesMemoryAsItGoesBy) {
    const auto callback = New<Vexo::VexoZip::VexoUnzipCallback>(nullptr, nullptr);
    const auto entry = New<ZipEntry>();
    entry->Size = 250'000'000;
    std::string released;
    for (int i = 0; i < 4; ++i) {
        // Loading fills the cache again in each round, so an 'x' means that this round's callback
        // released it.
        CMgrRes::Instance().Load<Asset>("anything");
        callback->OnPreUnzip(entry);
        released += CMgrRes::Instance().CacheListAb ? '-' : 'x';
    }
    // The sizes add up to 250, 500 and 750 million. The release comes at the third entry, and the
    // sum then starts over, or the fourth would release again.
    EXPECT_EQ(released, "--x-");
}

}  // namespace
}  // namespace tactics
