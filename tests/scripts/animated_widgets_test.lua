local cases = require "cases"
local equal, fails = cases.equal, cases.fails

local function near(actual, expected, tolerance)
    if math.abs(actual - expected) > (tolerance or 1e-3) then
        error(("expected %s, got %s"):format(expected, actual), 2)
    end
end

local function hidden(name)
    local object = Engine.SceneObject(name)
    object:SetActive(false)
    return object
end

cases.add("a curve run set up from a script plays after its delay", function()
    local card = hidden("Card")
    local curve = card:AddComponent(Game.UITX_TransformCurve)
    curve.delay = 0.1
    curve.timemax = 0.4
    curve.ispos = true
    curve.startpos = Engine.Vector3(0, 0, 0)
    curve.endpos = Engine.Vector3(0, 100, 0)
    curve.psoCurve = Engine.Curve.Linear(0, 0, 1, 1)
    card:SetActive(true)
    cases.wait(5)
    equal(card.localPosition.y, 0)
    cases.wait(25)
    equal(curve.swith, false)
    assert(card.localPosition.y > 90, card.localPosition.y)
    curve:TransformCurveReset()
    equal(curve.swith, true)
end)

cases.add("a shake takes its settings as arguments and stops where it began", function()
    local badge = Engine.SceneObject("Badge")
    badge.localPosition = Engine.Vector3(3, 4, 0)
    local shake = badge:AddComponent(Game.UIFX_Shake)
    shake:StartShaking(Engine.Vector3(5, 0, 0), Engine.Vector4(0, 0, 0, 0), 60, 0.5, 2)
    equal(shake.actualNumberOfShakes, 2)
    cases.wait(3)
    assert(badge.localPosition.x ~= 3)
    cases.wait(20)
    equal(badge.localPosition.x, 3)
    fails("StartShaking", shake.StartShaking, shake, "far")
end)

cases.add("a sprite sheet started from a script runs through its cells", function()
    local sheet = Engine.SceneObject("Sheet")
    sheet:AddComponent(Engine.MeshRenderer)
    local cells = sheet:AddComponent(Game.AnimPic)
    cells.X, cells.Y, cells.IntervalTime = 2, 2, 0
    cells:reStart()
    equal(cells:isAnimPlaying(), true)
    cases.wait(6)
    equal(cells:isAnimPlaying(), false)
    equal(cells._count, 4)
    equal(cells.render.enabled, false)
    near(cells.render.material:GetTextureOffset("_MainTex").x, 0.5)
end)

cases.run()
