local cases = require "cases"
local equal, fails = cases.equal, cases.fails

-- A count that could never be made must be an error at once, not a wait for the memory to run out.
local huge = 0x7FFFFFFF

local function component(class)
    return Engine.SceneObject("Holder"):AddComponent(class)
end

cases.add("points of a curve or a band", function()
    local arc, at = component(Game.FxParabola2), Engine.Vector3(1, 2, 3)
    local line = Engine.SceneObject("Line")
    line:SetParent(arc.sceneObject, false)
    line:AddComponent(Engine.LineRenderer)
    equal(arc:GetBeizerList(at, at, at, 4).Count, 4)
    fails("too many points", arc.GetBeizerList, arc, at, at, at, huge)
    equal(Game.LinePolygon.CreateTriangles(3).Count, 12)
    fails("too many points", Game.LinePolygon.CreateTriangles, huge)
end)

cases.add("copies in a pool", function()
    local pool = Game.CMgrPool.Instance
    pool:Setup()
    local template = Engine.SceneObject("Template")
    fails("too many copies", pool.InitMass, pool, template, "Mass", 1, huge, true)
    fails("too many copies", pool.PushToCacheNum, pool, template, "t", "Cache", huge)
    pool:PushToCacheNum(template, "t", "Cache", 3)
    assert(pool:GetCache("Cache", "t", nil))
end)

cases.add("dashes, stars and indexes", function()
    local parabola = component(Game.FxParabola)
    fails("too many dashes", function() parabola.segmentCount = huge end)
    equal(parabola.segmentCount, 40)
    parabola.segmentCount = 12
    equal(parabola.segmentCount, 12)
    local badge = component(Game.CUIStart)
    fails("too many stars", badge.SetAbt, badge, "", 1, 1, huge, 1, "")
    local listener = component(Game.UIScrollBarListener)
    fails("too many indexes", listener.AddListener, listener, function() end, 1, huge)
end)

cases.run()
