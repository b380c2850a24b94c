/*
 * Covers the life of scene objects: the order of hooks, destruction from within a hook, deep
 * copies, transforms, lookup by path, scene changes and ray casts. Many tests compare the whole
 * trace, which is emptied by each reading, so every check sees just the words noted since the one
 * before.
 */
#include "platform/assets/scene_loading.h"
#include "platform/reflect/registry.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/physics.h"
#include "platform/scene/time.h"
#include "probe.h"

namespace tactics {
namespace {

using Objects = ProbeTest;

TEST_F(Objects, HooksRunInOrder) {
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const Handle<Probe> probe = SceneObject::Create("Child", *parent)->AddComponent<Probe>();
    RunFrames(1);
    EXPECT_EQ(Trace(), "");
    // Waking happens inside this call and not on the next frame, while "start" waits for the
    // frame. The component was added under an inactive parent, so nothing had run until now.
    parent->SetActive(true);
    EXPECT_EQ(Trace(), "wake enable ");
    RunFrames(1, 0.045);
    EXPECT_EQ(Trace(), "start fixed fixed step late ");

    parent->SetActive(false);
    parent->SetActive(true);
    // With time standing still no fixed step is due, but "step" and "late" go on. Switching the
    // object off and on repeats neither "wake" nor "start".
    Time::SetScale(0);
    RunFrames(1);
    EXPECT_EQ(Trace(), "disable enable step late ");

    parent->Destroy();
    // The second request must not run the hooks twice. The object stays usable until the end of
    // the frame, so "step" and "late" still come before "disable".
    parent->Destroy();
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_EQ(Trace(), "step late disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Owner(), Error);
}

TEST_F(Objects, ALongFrameIsCappedButRealTimeIsNot) {
    Time::SetScale(3);
    RunFrames(1, 2);
    // The frame counts as a third of a second at most, and a scale of 3 turns that into 1, while
    // real time keeps the full 2 seconds.
    EXPECT_FLOAT_EQ(Time::Now(), 1);
    EXPECT_FLOAT_EQ(Time::Real(), 2);
}

TEST_F(Objects, AScriptCanDestroyTheComponentThatIsCallingIt) {
    const int before = Entity::LiveCount();
    // Both callbacks destroy the object whose hook is still on the stack. In the trace "step"
    // follows "destroy", so the component's memory must last until OnStep returns. Destroying from
    // within OnDisable must not note "disable" a second time.
    Lua(R"(for _, name in ipairs {"onStep", "onDisable"} do
               local object = Engine.SceneObject(name)
               Engine.SceneObject("Child").parent = object
               object:AddComponent(Game.Probe)[name] = function() Engine.DestroyNow(object) end
           end
           Engine.Find("onDisable"):SetActive(false))");
    EXPECT_EQ(Trace(), "wake enable wake enable disable destroy ");
    RunFrames(1);
    EXPECT_EQ(Trace(), "start fixed disable destroy step ");
    EXPECT_EQ(Entity::LiveCount(), before);
}

TEST_F(Objects, AFailingHookHoldsNobodyUp) {
    // The Lua function error itself serves as the callback, so the first probe throws on every
    // step. It loses its own "step" but still gets "late", and the second probe runs undisturbed.
    Lua(R"(Engine.SceneObject():AddComponent(Game.Probe).onStep = error
           Engine.SceneObject():AddComponent(Game.Probe))");
    Trace();
    RunFrames(1);
    EXPECT_EQ(Trace(), "start start fixed fixed step late late ");
    EXPECT_EQ(TakeUncaughtCount(), 1);
}

TEST_F(Objects, ACopyIsDeepAndPointsIntoItself) {
    const Handle<SceneObject> outside = SceneObject::Create("Outside");
    const Handle<SceneObject> original = Spawn(R"({"name": "Box", "position": [1, 2, 3],
        "components": [{"type": "Probe", "objects": ["Lid", "."], "other": "/Box/Lid",
                        "curve": {"keys": [[0, 5]]}}],
        "children": [{"name": "Lid", "active": false, "components": [{"type": "Probe", "enabled": false}]}]})");
    const Handle<Probe> source = original->GetComponent<Probe>();
    // Joins the two references given in the text, so the list mixes objects inside the copied tree
    // with one outside it.
    source->objects.Add(outside);

    const Handle<SceneObject> copy = Instantiate(*original);
    const Handle<Probe> probe = copy->GetComponent<Probe>();
    EXPECT_EQ(copy->Name(), "Box(Clone)");
    EXPECT_EQ(copy->Position(), Vector3(1, 2, 3));
    // References into the tree now point at the copy's own objects, and the one leading outside is
    // kept. All three were in place before the copy woke, as the recorded count shows.
    EXPECT_THAT(probe->objects.View(), ElementsAre(copy->Find("Lid"), copy, outside));
    EXPECT_EQ(probe->objectsAtWake, 3);
    EXPECT_EQ(probe->other, copy->Find("Lid")->GetComponent<Probe>());
    EXPECT_FALSE(probe->other->IsEnabled() || probe->other->Owner().IsActiveSelf());
    // The copy has a curve of its own: changing the source's key from 5 to 6 leaves the copy at 5.
    source->curve->keys[0].value = 6;
    EXPECT_EQ(probe->curve->Evaluate(0), 5);
}

TEST_F(Objects, ReparentingKeepsTheWorldPlacement) {
    const Handle<SceneObject> parent =
        Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [-2, 2, 2]})");
    const Handle<SceneObject> child = Spawn(R"({"position": [14, 2, 0], "rotation": [0, 90, 0]})");
    child->SetParent(parent);
    // The offset in the world is (4, 2, 0). Undoing the parent's quarter turn gives (0, 2, 4), and
    // dividing by the scale (-2, 2, 2) gives (0, 1, 2).
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(0, 1, 2)));
    EXPECT_THAT(child->LocalScale(), IsNear(Vector3(-0.5f, 0.5f, 0.5f)));
    EXPECT_THAT(child->Forward(), IsNear(kRight));
    parent->SetPosition(Vector3(0));
    EXPECT_THAT(child->Position(), IsNear(Vector3(4, 2, 0)));
    // A parent can't be put under its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(child), Error);

    // A scale of zero has no inverse, so the local position becomes zero rather than infinite.
    parent->SetLocalScale(Vector3(0));
    child->SetPosition({1, 1, 1});
    EXPECT_EQ(child->LocalPosition(), Vector3(0));
    // Angles come back between 0 and 360, so -10 reads as 350.
    EXPECT_THAT(ToEuler(FromEuler({30, 200, -10})), IsNear(Vector3(30, 200, 350)));
    // The turn about z comes first and takes right to up, then the one about x takes up to
    // forward. The other order would end at up.
    EXPECT_THAT(FromEuler({90, 0, 90}) * kRight, IsNear(kForward));
}

TEST_F(Objects, SceneWideFindsSeeOnlyActiveObjects) {
    const Handle<SceneObject> root = Spawn(R"({"name": "A", "children": [
        {"name": "B", "children": [{"name": "C"}]}, {"name": "Hidden", "active": false}]})");
    // A path without a leading slash may begin at any depth, and one with it must begin at a root.
    for (const char* path : {"C", "B/C", "/A/B/C"}) {
        EXPECT_EQ(FindObject(path), root->Find("B/C")) << path;
    }
    // These fail in turn because B is no root, C is not directly under A, the object is inactive,
    // and a name must match in full.
    for (const char* path : {"/B/C", "A/C", "Hidden", "AB/C"}) {
        EXPECT_FALSE(FindObject(path)) << path;
    }
    // Find on an object does see inactive children, unlike the search across scenes.
    root->Find("Hidden")->SetAsFirstSibling();
    EXPECT_EQ(root->Find("B")->SiblingIndex(), 1);
    root->Child(0)->DestroyNow();
    EXPECT_EQ(root->Find("B")->SiblingIndex(), 0);
}

TEST_F(Objects, ScenesReplaceOrJoinEachOther) {
    AddToPackage("Scenes/one.scene", R"({"objects": [
        {"name": "First", "components": [{"type": "Probe", "other": "/Second"}]},
        {"name": "Second", "components": [{"type": "Probe"}]}]})");
    AddToPackage("Scenes/two.scene", R"({"objects": [{"name": "Third"}]})");
    const Handle<SceneObject> plain = SceneObject::Create("Plain");
    const Handle<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();

    const Ref<SceneOperation> load = LoadSceneAsync("one");
    // Holds the finished load back: progress stays at 0.9, the old objects live on and no probe of
    // the new scene wakes.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_TRUE(plain && load->Progress() == 0.9f && Trace().empty());
    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->IsDone() && kept && !plain);
    // First names an object that comes after it in the file, so references are resolved once all
    // objects exist.
    EXPECT_EQ(FindObject("First")->GetComponent<Probe>()->other->Owner().Name(), "Second");

    LoadScene("two", SceneLoadMode::Add);
    EXPECT_FALSE(FindObject("Third"));
    RunFrames(1);
    // Adding a scene doesn't make it the current one, so New is created in "one" and goes when
    // that is unloaded.
    EXPECT_EQ(SceneObject::Create("New")->GetScene().Name(), "one");
    UnloadSceneAsync("one");
    RunFrames(1);
    EXPECT_TRUE(FindObject("Third") && !FindObject("New"));
    // With "one" gone this unload is refused, and a scene that was not packaged gives null.
    EXPECT_FALSE(UnloadSceneAsync("two"));
    EXPECT_FALSE(LoadScene("three"));
}

TEST_F(Objects, RaysHitTheNearestBoxOfTheirLayers) {
    const Handle<SceneObject> root = Spawn(R"({"children": [
        {"name": "Far", "layer": 11, "position": [0, 0, 20], "rotation": [0, 90, 0], "scale": [4, 1, 1],
         "components": [{"type": "BoxCollider"}]},
        {"name": "Near", "position": [0, 0, 9], "components": [{"type": "BoxCollider", "center": [0, 0, 1]}]}]})");
    const Ray ray{Vector3(0), kForward};
    // The near box is centred at 9 + 1 = 10 and one unit deep, so its face is at 9.5.
    EXPECT_FLOAT_EQ(Raycast(ray).value().distance, 9.5f);
    // The mask skips the near box. The quarter turn lays the far box's length of 4 along z, so its
    // face is at 20 - 2 = 18.
    EXPECT_THAT(Raycast(ray, 100, LayerBit(11)).value().point, IsNear(Vector3(0, 0, 18)));
    // The ray at 0.6 passes outside the half width of 0.5, and the line ends at 9, short of the
    // face at 9.5.
    EXPECT_FALSE(Raycast({{0.6f, 0, 0}, kForward}) || Linecast(Vector3(0), {0, 0, 9}));
    // The line starts inside the near box, which doesn't count as a hit.
    EXPECT_EQ(Linecast({0, 0, 10}, {0, 0, 30}).value().collider->Owner().Name(), "Far");
    root->SetActive(false);
    EXPECT_FALSE(Raycast(ray));
}

}  // namespace
}  // namespace tactics
