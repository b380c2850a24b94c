/*
 * Loads damaged, nested and oversized content through the package and bundle loaders and checks
 * three things: what comes back, what the log says and how many entities stay alive. Content is
 * added first, then packed where a bundle is needed, and loaded last. The tests that compare live
 * counts run a frame before the final count, because destruction may wait for the end of a frame.
 */
#include "frame/content/resources.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/core/file.h"
#include "probe.h"

namespace tactics {
namespace {

using Assets = ProbeTest;

TEST_F(Assets, BadTemplatesNameTheFileAndTheLineAndLeaveNothing) {
    const struct {
        const char *json, *complaint;
        // A complaint doesn't always refuse the template. Bad syntax, a value of the wrong kind, a
        // self-reference or an unknown layer gives null, while an unknown component, an unknown
        // field or a reference that finds nothing is logged and the rest still loads.
        bool loads;
    } cases[] = {
        {"{\n\"name\": }", "line 2: Invalid value", false},
        {"{\"children\": [{},\n{\"position\": \"up\"}]}", "line 2: expected an object", false},
        {R"({"components": [{"type": "Probe", "objects": 3}]})", "line 1: expected an array",
         false},
        {R"({"children": [{"template": "Bad3.prefab"}]})", "it refers to itself", false},
        {R"({"layer": "Sky"})", "line 1: there is no layer \"Sky\"", false},
        {R"({"components": [{"type": "Nothing"}]})", "line 1: the unknown component \"Nothing\"",
         true},
        {R"({"components": [{"type": "Probe", "oter": "."}]})",
         "line 1: Probe has no field \"oter\"", true},
        {R"({"components": [{"type": "Probe", "other": "X"}]})",
         "line 1: there is no Probe at \"X\"", true},
    };
    for (const auto& c : cases) {
        // The number is the row's index, and the fourth row depends on it: it becomes Bad3.prefab
        // and names Bad3.prefab as its child. Moving that row without changing its text would stop
        // it from referring to itself.
        const std::string name = fmt::format("Bad{}", &c - cases);
        AddToPackage("Resources/" + name + ".prefab", c.json);
        const int before = Entity::LiveCount();
        EXPECT_EQ(LoadResource<Template>(name) != nullptr, c.loads) << c.json;
        EXPECT_THAT(TakeLog(), HasSubstr(name + ".prefab: " + c.complaint));
        RunFrames(1);
        EXPECT_TRUE(c.loads || Entity::LiveCount() == before) << c.json;
    }
    // Two of the rows that load contain a Probe, so an empty trace shows that objects inside a
    // template run no hooks.
    EXPECT_EQ(Trace(), "");
    // Each bracket opens another level, so a parser that recursed without a limit would exhaust
    // the stack here instead of throwing.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), Error);
}

TEST_F(Assets, TemplatesBringTheirDependenciesAndOutliveTheirBundles) {
    AddContent("Texts/Sign.txt", "hello");
    AddContent("Props/Lamp.prefab", R"({"scale": 2, "children": [{"name": "Bulb"}],
        "components": [{"type": "Probe", "text": "Texts/Sign.txt"}]})");
    // The path is relative to the folder of Hall.prefab. The entries beside "template" change the
    // lamp instead of adding to it: its one Probe keeps the text and gains objects, and the child
    // called Bulb is matched by name and gets the tag.
    AddContent("Rooms/Hall.prefab", R"({"children": [{"template": "../Props/Lamp.prefab",
        "components": [{"type": "Probe", "objects": [".."]}], "children": [{"name": "Bulb", "tag": "lit"}]}]})");
    PackContent();
    CMgrRes& resources = CMgrRes::Instance();
    RunFrames(1);
    const int before = Entity::LiveCount();

    Handle<SceneObject> lamp = resources.LoadEffectPerfab("Rooms/Hall.prefab")->Find("Lamp");
    // The handle into the template is still held here, so the checks below read the lamp, its text
    // and its parent after the unload.
    resources.UnLoadImmediate();
    std::vector<Handle<Probe>> probes = lamp->GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 1);
    EXPECT_EQ(probes[0]->text->text, "hello");
    EXPECT_EQ(probes[0]->objects.At(0)->Name(), "Hall");
    EXPECT_TRUE(lamp->LocalScale() == Vector3(2) && lamp->ChildCount() == 1 &&
                lamp->Child(0)->Tag() == "lit");
    EXPECT_EQ(Trace(), "");

    // Both the lamp and the probes taken from it must be let go before this second unload can
    // bring the count back.
    lamp = nullptr;
    probes.clear();
    resources.UnLoadImmediate();
    RunFrames(1);
    EXPECT_EQ(Entity::LiveCount(), before);
}

TEST_F(Assets, TemplatesThatMultiplyEachOtherStopAtTheBoundAsBadFiles) {
    // Each level holds ten copies of the level below: level 4 makes 11,111 objects, level 5
    // 111,111, past the bound, and with level 6 a bundle of a few kilobytes would ask for over a
    // million.
    AddContent("Nest/Level0.prefab", "{}");
    for (int level = 1; level <= 6; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i) {
            children +=
                fmt::format("{}\n{{\"template\": \"Level{}.prefab\"}}", i ? "," : "", level - 1);
        }
        AddContent(fmt::format("Nest/Level{}.prefab", level),
                   fmt::format("{{\"children\": [{}]}}", children));
    }
    PackContent();
    CMgrRes& resources = CMgrRes::Instance();
    RunFrames(1);
    const int before = Entity::LiveCount();

    EXPECT_FALSE(resources.LoadEffectPerfab("Nest/Level6.prefab"));
    EXPECT_THAT(
        TakeLog(),
        AllOf(HasSubstr("Level5.prefab: line 11: the file makes more than 100000 objects"),
              HasSubstr("Level6.prefab: line 2: the template \"Level5.prefab\" cannot be")));
    Handle<SceneObject> level4 = resources.LoadEffectPerfab("Nest/Level4.prefab");
    ASSERT_TRUE(level4);
    EXPECT_EQ(level4->Child(9)->Child(9)->Child(9)->ChildCount(), 10);

    level4 = nullptr;
    resources.UnLoadImmediate();
    RunFrames(1);
    EXPECT_EQ(Entity::LiveCount(), before);
}

TEST_F(Assets, ADamagedBundleGivesNoneOrItsTrueContent) {
    AddContent("Sign.txt", "the same words, the same words, the same words");
    PackContent();
    const Bytes good = ReadFile(CMgrRes::Instance().GetResPath("sign.txt_ab"));
    // A bundle cut at any length short of the whole, zero included, must be refused.
    for (size_t i = 0; i < good.size(); ++i) {
        EXPECT_FALSE(AssetBundle::FromBytes(good.substr(0, i), "cut")) << i;
        Bytes flipped = good;
        flipped[i] ^= 0x55;
        const Ref<AssetBundle> bundle = AssetBundle::FromBytes(flipped, "flipped");
        // A changed byte may go unnoticed by the loader, so a bundle or an asset that still loads
        // is allowed, but its text must then be exactly what was packed.
        if (const Ref<Asset> sign =
                bundle ? bundle->LoadAsset("Sign.txt", ClassOf<Asset>()) : nullptr) {
            EXPECT_EQ(sign.As<TextAsset>()->text, "the same words, the same words, the same words")
                << i;
        }
    }
}

}  // namespace
}  // namespace tactics
