/*
 * Drives UITemplate components from Lua and C++ and checks the instances they make, the errors
 * they raise and the sorting orders they set. Setting data on a named component requires the Lua
 * module of that name under UI/Template, calls its New and then Update on the instance. Components
 * of one name share the module but not the instance. The last case uses no Lua: it builds a small
 * form and has the template shift the layers below it.
 */
#include "frame/ui/form.h"
#include "on_canvas.h"
#include "widgets/templates/ui_template.h"

namespace tactics {
namespace {

using Templates = OnCanvas;

TEST_F(Templates, ShareTheModuleButNotTheirInstances) {
    Lua(R"(a = Engine.SceneObject("A"):AddComponent(Game.UITemplate)
           b = Engine.SceneObject("B"):AddComponent(Game.UITemplate)
           a.Name, b.Name = "Entry", "Entry"
           a:SetData({n = 1}); b:SetData({n = 2})
           first = a.LuaTemplate
           a:SetDataForce({n = 3}))");
    EXPECT_EQ(Eval<int>("Loads"), 1);
    EXPECT_TRUE(Eval<bool>("a.LuaTemplate ~= b.LuaTemplate and a.LuaTemplate ~= first"));
    // Packs both instances into one number: a holds 3 after the forced update and b still holds 2,
    // so 3 * 10 + 2 = 32.
    EXPECT_EQ(Eval<int>("a.LuaTemplate.data.n * 10 + b.LuaTemplate.data.n"), 32);
    EXPECT_TRUE(Eval<bool>("a.LuaTemplate.go == a.sceneObject and a._Data.n == 3"));

    Lua(R"(a:UpdateIndex({"x", "y"}, 1)
           a:BindSelect(function() return "first" end)
           a:BindSelect(function() return "second" end))");
    // Index 1 picks "y" from {"x", "y"}, so the index counts from zero although Lua tables count
    // from one. The object takes the same index into its name, Entry1.
    EXPECT_EQ(Eval<std::string>("Shown[1] .. a.sceneObject.name"), "yEntry1");
    // The second BindSelect adds no entry: one bind is held, and it still calls the first
    // function.
    EXPECT_EQ(Eval<std::string>("#Binds .. Binds[1]()"), "1first");
}

TEST_F(Templates, RaiseWhatTheirModulesLackOrThrow) {
    Lua(R"(package.preload["UI/Template/Broken"] = function() error("broken on load") end
           package.preload["UI/Template/Plain"] = function()
               return {New = function() return "no table" end}
           end
           package.preload["UI/Template/Bare"] = function()
               return {New = function() return {} end}
           end
           package.preload["UI/Template/Failing"] = function()
               return {New = function() return {Update = function() error("bad data") end} end}
           end)");
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"Missing", "UI/Template/Missing"},
        {"Broken", "broken on load"},
        {"Plain", "gave no instance"},
        {"Bare", "has no function Update"},
        {"Failing", "bad data"},
    };
    // A fresh component serves each case. Missing is the one name without a preload entry, so its
    // error text comes from require itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(LuaError(fmt::format("t = Engine.SceneObject('T'):AddComponent(Game.UITemplate)"
                                         "; t.Name = '{}'; t:SetData({{}})",
                                         c.name)),
                    HasSubstr(c.error));
    }
    // What gives no table is not kept, so the next use asks the module again.
    Lua(R"(News = 0
           package.loaded["UI/Template/Plain"] = {New = function() News = News + 1 end}
           p = Engine.SceneObject("P"):AddComponent(Game.UITemplate)
           p.Name = "Plain")");
    // New returns nothing here, so each read of LuaTemplate calls it again: the two reads in this
    // expression leave News at 2.
    EXPECT_TRUE(Eval<bool>("p.LuaTemplate == nil and p.LuaTemplate == nil and News == 2"));
}

TEST_F(Templates, PutTheirNameIntoTheChunkAsText) {
    EXPECT_EQ(UITemplate::ModuleChunk("Hero/Card"),
              "return require('UI/Template/Hero/Card').New()");
    Lua(R"(Escaped = nil
           t = Engine.SceneObject("T"):AddComponent(Game.UITemplate)
           t.Name = "x').New() Escaped = true --\n")");
    // The quote in the name must stay inside the module name that require looks for. If it ended
    // the string, the rest of the name would be read as Lua.
    EXPECT_THAT(LuaError("t:SetData({})"), HasSubstr("module 'UI/Template/x')"));
    EXPECT_TRUE(Eval<bool>("Escaped == nil"));
}

TEST_F(Templates, LoadFromTemplatesThatCarryComponentsNotBuiltHere) {
    const Handle<SceneObject> card = Spawn(R"({"name": "Card", "components": [
        {"type": "UITemplate", "Name": "Entry"}, {"type": "TextGradient"}, {"type": "ImageEx"}]})");
    EXPECT_THAT(TakeLog(), AllOf(HasSubstr("TextGradient"), HasSubstr("ImageEx")));
    SetGlobal("card", card->GetComponent<UITemplate>());
    Lua("card:SetData({n = 7})");
    EXPECT_EQ(Eval<int>("card.LuaTemplate.data.n"), 7);
}

TEST_F(Templates, RebaseTheirLayersOnTheFormThatShowsThem) {
    const Handle<SceneObject> form = SceneObject::Create("Form", *canvas);
    form->AddComponent<UIForm>()->FormCanvas = form->AddComponent<Canvas>();
    form->GetComponent<Canvas>()->sortingOrder = 100;
    const Handle<SceneObject> entry = SceneObject::Create("Entry", *form);
    const Handle<Canvas> layer = SceneObject::Create("Layer", *entry)->AddComponent<Canvas>();
    layer->sortingOrder = 2;
    const Handle<UIDepth> effect = SceneObject::Create("Effect", *entry)->AddComponent<UIDepth>();
    effect->SortingOrder = 5;
    const Handle<SceneObject> hidden = SceneObject::Create("Hidden", *entry);
    hidden->SetActive(false);
    const Handle<Canvas> late = hidden->AddComponent<Canvas>();
    late->sortingOrder = 7;
    // The template is added while Hidden is inactive, so the canvas there is not among the layers
    // it rebases, even once Hidden is shown.
    const Handle<UITemplate> entryTemplate = entry->AddComponent<UITemplate>();
    hidden->SetActive(true);

    // The second round proves that the base is added to the order a layer started with: 100 + 2
    // stays 102 and does not grow to 202.
    for (int round = 0; round < 2; ++round) {
        entryTemplate->CheckSortingOrder(entry);
        EXPECT_EQ(layer->sortingOrder, 102);
        EXPECT_EQ(effect->SortingOrder, 105);
        EXPECT_EQ(late->sortingOrder, 7);
    }
    // The canvas lies above the form, so no form order applies and the layers return to their own
    // 2 and 5.
    entryTemplate->CheckSortingOrder(canvas);
    EXPECT_EQ(layer->sortingOrder, 2);
    EXPECT_EQ(effect->SortingOrder, 5);
    // Orders are 32-bit sums, which wrap.
    form->GetComponent<Canvas>()->sortingOrder = INT32_MAX;
    // INT32_MAX + 2 wraps to INT32_MIN + 1, and INT32_MAX + 5 to INT32_MIN + 4.
    entryTemplate->CheckSortingOrder(entry);
    EXPECT_EQ(layer->sortingOrder, INT32_MIN + 1);
    EXPECT_EQ(effect->SortingOrder, INT32_MIN + 4);
}

}  // namespace
}  // namespace tactics
