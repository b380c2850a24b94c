#include "frame/tools/tools.h"

#include "frame/tools/list_template.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class ToolsTest : public GameTest {
protected:
    /// Parent P with child A, A with B, B with C.
    void MakeChain() {
        Lua(R"(P = Engine.SceneObject("P")
               A = Engine.SceneObject("A"); A.parent = P
               B = Engine.SceneObject("B"); B.parent = A
               C = Engine.SceneObject("C"); C.parent = B)");
    }
};

struct Marked : Component, ListTemplateMark {};

TEST_F(ToolsTest, UnpacksPackedIds) {
    const struct {
        const char* call;
        const char* expected;
    } cases[] = {
        {"IDtype(-1)", "255 255 65535"},
        {"IDtype(0x01020304)", "1 2 772"},
        {"IdTime(5 * 2^24 - 1)", "5 -1"},
        {"IdTime(5 * 2^24 + 16)", "5 16"},
        {"IdTime(5 * 2^24 + 171 * 2^16 + 16)", "5 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(Eval<std::string>(fmt::format(
                      "(function(a) local t = {{}} for i = 0, a.Length - 1 do t[#t + 1] = "
                      "math.tointeger(a[i]) end return table.concat(t, ' ') end)(Game.Tools.{})",
                      c.call)),
                  c.expected);
    }
}

TEST_F(ToolsTest, ParentsAndClearsChildren) {
    Lua(R"(parent = Engine.SceneObject("Parent")
           parent.localPosition = Engine.Vector3(10, 0, 0)
           parent.localScale = Engine.Vector3(2, 2, 2)
           for _, name in ipairs {"Normal", "Self", "World"} do
               _G[name] = Engine.SceneObject(name)
               _G[name].localPosition = Engine.Vector3(1, 2, 3)
               _G[name].localScale = Engine.Vector3(3, 3, 3)
           end
           Game.Tools.SetParentForNormalize(parent, Normal)
           Game.Tools.SetParentForKeepSelf(parent, Self)
           Game.Tools.SetParentForKeepWorld(parent, World))");
    EXPECT_EQ(Eval<std::string>("tostring(Normal.localPosition) .. tostring(Normal.localScale)"),
              Eval<std::string>("tostring(Engine.Vector3(0, 0, 0)) .. tostring(Engine.Vector3(1, "
                                "1, 1))"));
    EXPECT_THAT(Eval<Vector3>("Self.position"), IsNear(Vector3(12, 4, 6)));
    EXPECT_THAT(Eval<Vector3>("World.position"), IsNear(Vector3(1, 2, 3)));
    EXPECT_THAT(Eval<Vector3>("World.localPosition"), IsNear(Vector3(-4.5f, 1, 1.5f)));

    Lua("Game.Tools.ClearAllChild(parent)");
    EXPECT_EQ(Eval<int>("parent.childCount"), 0);
    EXPECT_TRUE(Eval<bool>("Engine.Exists(Normal) and not Normal.activeSelf"));
    RunFrames(40, 0.25);
    EXPECT_FALSE(Eval<bool>("Engine.Exists(Normal) or Engine.Exists(Self)"));

    Lua(R"(for i = 1, 3 do Engine.SceneObject("Child").parent = parent end
           kept = parent:Find("Child")
           Game.Tools.ClearAllChildImmediate(parent))");
    EXPECT_EQ(Eval<int>("parent.childCount"), 0);
    RunFrames(1);
    EXPECT_FALSE(Eval<bool>("Engine.Exists(kept)"));
}

TEST_F(ToolsTest, CreatesTogglesAndOrdersObjects) {
    Lua(R"(ui = Game.Tools.CreateUIGameObject("Panel")
           plain = Game.Tools.CreateDefaultGameObject("Plain")
           hidden = Engine.SceneObject("Hidden"); hidden:SetActive(false)
           inner = Engine.SceneObject("Inner"); inner.parent = hidden
           Game.Tools.ObjSetActive(inner)
           first = Engine.SceneObject("First"); first.parent = hidden
           Engine.SceneObject("Second").parent = hidden
           Game.Tools.ObjSetLastSibling(inner)
           Game.Tools.SetObjRectScale(nil, 3)
           Game.Tools.SetObjRectScale(plain, 3))");
    EXPECT_EQ(Eval<int>("ui.layer"), 5);
    EXPECT_EQ(Eval<int>("plain.layer"), 0);
    EXPECT_TRUE(Eval<bool>("inner.activeSelf"));
    EXPECT_EQ(Eval<int>("inner:GetSiblingIndex()"), 2);
    EXPECT_THAT(Eval<Vector3>("plain.localScale"), IsNear(Vector3(3)));
    Lua("Game.Tools.ObjSetActive(plain)");
    EXPECT_FALSE(Eval<bool>("plain.activeSelf"));
    EXPECT_THAT(LuaError(R"(Game.Tools.CreateGameObject("X", "Nowhere"))"), HasSubstr("Nowhere"));
}

TEST_F(ToolsTest, FindsPathsUpToAListTemplate) {
    MakeChain();
    EXPECT_EQ(Eval<std::string>("select(2, Game.Tools.GetPathNoneTemplate(P, C))"), "A/B/C");
    EXPECT_EQ(Eval<std::string>("select(2, Game.Tools.GetPathNoneTemplate(P, P))"), "/");
    EXPECT_EQ(Eval<std::string>("select(2, Game.Tools.GetPathNoneTemplate(B, A))"), "P/A");
    Eval<Handle<SceneObject>>("B")->AddComponent<Marked>();
    EXPECT_FALSE(Eval<bool>("Game.Tools.GetPathNoneTemplate(P, C)"));
    EXPECT_EQ(Eval<std::string>("select(2, Game.Tools.GetPathNoneTemplate(P, C))"), "");

    const Handle<SceneObject> c = Eval<Handle<SceneObject>>("C");
    std::string path = "stale";
    EXPECT_EQ(Tools::GetParent<Marked>(c, path), c->Parent()->GetComponent<Marked>());
    EXPECT_EQ(path, "");
    EXPECT_FALSE(Tools::GetParent<Marked>(c->Parent(), path));
    EXPECT_EQ(path, "P/A/");
    Eval<Handle<SceneObject>>("P")->AddComponent<Marked>();
    EXPECT_TRUE(Tools::GetParent<Marked>(c->Parent(), path));
    EXPECT_EQ(path, "A");
    EXPECT_EQ(Tools::GetObjParentAndReturnT<Marked>(c), c->Parent()->GetComponent<Marked>());

    EXPECT_EQ(Eval<std::string>(R"(Game.Tools.GetFileName("a/b.c/Icon_01.png"))"), "Icon_01");
    EXPECT_EQ(Eval<std::string>(R"(Game.Tools.GetFileName("plain"))"), "plain");
}

TEST_F(ToolsTest, SetsLayersAndRecordsTheFirstOnes) {
    MakeChain();
    Lua(R"(B:SetActive(false)
           Game.Tools.SetChildrenLayer(P, 3))");
    EXPECT_EQ(Eval<std::string>("P.layer .. A.layer .. B.layer .. C.layer"), "3300");
    Lua("Game.Tools.SetLayer(P, 7, false)");
    EXPECT_EQ(Eval<std::string>("P.layer .. A.layer .. B.layer .. C.layer"), "3777");
    EXPECT_EQ(Eval<int>("Game.Tools.PreLayers.Count"), 3);
    EXPECT_EQ(Eval<std::string>("Game.Tools.PreLayers[A] .. Game.Tools.PreLayers[C]"), "30");
    EXPECT_TRUE(Eval<bool>("Game.Tools.PreLayers[P] == nil"));
    Lua("Game.Tools.SetLayer(P, 9, true)");
    EXPECT_EQ(Eval<std::string>("P.layer .. A.layer .. C.layer"), "999");
    EXPECT_EQ(Eval<std::string>("Game.Tools.PreLayers[P] .. Game.Tools.PreLayers[A]"), "33");
}

}  // namespace
}  // namespace tactics
