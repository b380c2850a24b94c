local cases = require "cases"
local equal, fails = cases.equal, cases.fails

cases.add("an object has one proxy, and none once destroyed", function()
    local parent, child = Engine.SceneObject("Parent"), Engine.SceneObject("Child")
    child:SetParent(parent)
    local seen = {[child] = "child"}
    collectgarbage()
    equal(seen[Engine.Find("Parent/Child")], "child")
    equal(child:AddComponent(Game.DelayEx), child:GetComponent(Game.TimedSwitch))
    equal(child:GetComponent(Game.Delay), nil)

    Engine.Destroy(child)
    assert(Engine.Exists(child))
    cases.wait()
    assert(not Engine.Exists(child) and not Engine.Exists(nil))
    equal(parent:Find("Child"), nil)
    Engine.Destroy(child)
    fails("SceneObject.name: the object is destroyed", function() return child.name end)
    fails("Engine.Instantiate", Engine.Instantiate, child)
end)

cases.add("every thread is handed the one proxy", function()
    local inner = coroutine.wrap(function()
        coroutine.yield(Engine.SceneObject("Threads"))
        return Engine.Find("Threads")
    end)
    local made = inner()
    collectgarbage()
    assert(rawequal(Engine.Find("Threads"), made) and rawequal(inner(), made))
    equal(made.name, "Threads")
end)

cases.add("a proxy that a finaliser kept or a script emptied is never handed out again", function()
    local parent = Engine.SceneObject("Parent")
    local count = 20
    for i = 1, count do
        Engine.SceneObject("Child" .. i):SetParent(parent)
    end
    -- A holder's finaliser runs before that of the proxy it holds, made before it.
    local kept, again = {}, {}
    for i = 1, count do
        setmetatable({parent:Find("Child" .. i)}, {__gc = function(holder)
            kept[i], again[i] = holder[1], parent:Find("Child" .. i)
        end})
    end
    collectgarbage()
    collectgarbage()
    local emptied = parent:Find("Child1")
    local collect = debug.getmetatable(emptied).__gc
    collect(emptied)
    collect(emptied)
    -- New objects take the places given back meanwhile; twice given, one would serve two objects.
    local fresh = {}
    for i = 1, 2 * count do
        fresh[i] = Engine.SceneObject("Fresh" .. i)
        fresh[i]:SetParent(parent)
    end
    for i = 1, count do
        local child = parent:Find("Child" .. i)
        equal(child.name, "Child" .. i)
        -- The proxy made in a finaliser stays the one, but for Child1's, emptied by hand.
        assert(rawequal(child, again[i]) == (i > 1))
        assert(not rawequal(child, kept[i]) and not Engine.Exists(kept[i]))
        assert(not rawequal(child, emptied))
    end
    assert(not Engine.Exists(emptied))
    -- Its own finaliser comes at last and gives back nothing more.
    emptied, kept, again = nil, nil, nil
    collectgarbage()
    for i = 1, 2 * count do
        assert(rawequal(parent:Find("Fresh" .. i), fresh[i]))
        equal(fresh[i].name, "Fresh" .. i)
    end
end)

cases.add("mistakes name the place, the class and the member", function()
    local object, timers = Engine.SceneObject("Object"), Game.CMgrTimer.Instance
    for message, mistake in pairs {
        ["binding_test.lua:"] = function() return object.nothing end,
        ["SceneObject.nothing: no such member"] = function() object.nothing = 1 end,
        ["Game.Nothing: no such member"] = function() return Game.Nothing end,
        ["SceneObject.root: root is read-only"] = function() object.root = object end,
        ["SceneObject.SetActive: it is a method"] = function() object.SetActive = 1 end,
        ["CMgrTimer.Cancel: called on a string"] = function() timers.Cancel("name") end,
        ["CMgrTimer.Cancel: called on a SceneObject"] = function() timers.Cancel(object, "") end,
        ["CMgrTimer.Cancel: called on a userdata"] = function() timers.Cancel(io.stdout, "") end,
        ["CMgrTimer.AddDelay: argument 2: expected a number, got a string"] =
            function() timers:AddDelay("name", "1") end,
        ["CMgrTimer.Cancel: argument 1: expected a string, got nil"] = function() timers:Cancel() end,
        ["CMgrTimer.Cancel: takes 1 arguments, got 2"] = function() timers:Cancel("a", "b") end,
        ["got the number 1.5"] = function() object:GetChild(1.5) end,
        ["got the number 4294967296"] = function() object:GetChild(1 << 32) end,
        ["expected a SceneObject, got a CMgrTimer"] = function() object:SetParent(timers) end,
        ["no overload takes (a string)"] = function() Engine.Vector3("x") end,
        ["Game.CMgrTimer: it cannot be constructed"] = function() Game.CMgrTimer() end,
        ["Engine.Vector3 is not a component"] = function() object:AddComponent(Engine.Vector3) end,
    } do
        fails(message, mistake)
    end
end)

cases.add("vectors are copied values", function()
    local object = Engine.SceneObject("Object")
    object.localPosition = Engine.Vector3(1, 2, 3)
    local position = object.localPosition
    position.x = 9
    equal(object.localPosition, Engine.Vector3(1, 2, 3))
    equal(2 * -position + Engine.Vector3(1, 1), Engine.Vector3(-17, -3, -6))
    equal(tostring(Engine.Color(1, 0, 0.5)), "Color(1.0, 0.0, 0.5, 1.0)")
end)

cases.add("class-level members, nesting and enumerations", function()
    equal(Game.CMgrPool.DestoryRate.Low, 2)
    equal(Game.Vexo.VexoUtil.Get("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d")
    Game.Vexo.VexoPath._Stamp = ""
    equal(Game.Vexo.VexoPath.GetResPath(Game.Vexo.VexoConfig.EResPlatform.Ios, 3), "vexo/ios/jp/")
    Game.Vexo.VexoPath._Stamp = "ab"
end)

cases.add("lists are shared, count from 0 and check their indexes", function()
    local a, b, c = Game.Vexo.VexoDepData(), Game.Vexo.VexoDepData(), Game.Vexo.VexoDepData()
    local manifest = Game.Vexo.VexoDependent()
    manifest.assets = {a, c}
    local list = manifest.assets
    equal(list, manifest.assets)
    list:Insert(1, b)
    list:Add(a)
    assert(list:Remove(a) and list:Contains(a))
    equal(list:IndexOf(a), 2)
    local walked = {}
    for index, item in pairs(manifest.assets) do
        walked[index] = item
    end
    assert(walked[0] == b and walked[1] == c and walked[2] == a)
    list[0] = nil
    list:RemoveAt(2)
    assert(list.Count == 2 and list[0] == nil)
    fails("index 2 is outside a list of 2", function() return list[2] end)
    fails("index -1", list.RemoveAt, list, -1)
    fails("List.Sort: no such member", function() return list.Sort end)
    fails("expected a Vexo.VexoDepData, got the number 7", function() manifest.assets = {a, 7} end)
    equal(manifest.assets, list)
    manifest.assets = nil
    equal(manifest.assets, nil)
    fails("there is none", manifest.GetAll, manifest)
end)

cases.add("an empty list is its own, and one proxy shares it", function()
    local first, second = Game.Vexo.VexoDependent(), Game.Vexo.VexoDependent()
    local list = first.assets
    assert(not rawequal(list, second.assets))
    list:Add(Game.Vexo.VexoDepData())
    equal(first.assets.Count, 1)
    equal(second.assets.Count, 0)
    assert(rawequal(first.assets, list))
end)

cases.add("dictionaries keep their order", function()
    local index, entry = Game.Vexo.VexoVersion().cacheDic, Game.Vexo.VerAssetData()
    index.z = entry
    index:Add("a", entry)
    index.m = entry
    fails("already", index.Add, index, "a", entry)
    assert(index:Remove("a") and not index:Remove("a") and index.a == nil and index.z == entry)
    local keys = ""
    for key in pairs(index) do
        keys = keys .. key
    end
    equal(keys .. index.Count, "zm2")
end)

cases.run()
