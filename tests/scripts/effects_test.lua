local cases = require "cases"
local equal = cases.equal

-- The effect table, its rows and the turn's chains as a battle script reaches them, in a battle
-- without views: chains are built and played, and show nothing.

local Mgr, Turn = Game.CKQEffectShowMgr, Game.CKQTurnEffectMgr
local B = Game.CreatRoleData

local loop = Engine.SceneObject("Battle"):AddComponent(Game.CKQBattleLoop)
loop:SetOnlyData(true)
local holder = Engine.SceneObject("Effects")
holder:AddComponent(Mgr)
holder:AddComponent(Turn)

local function NewUnit(isLeft, gameId)
    B.CreatLeft(false, "icon", "unit", "0", 0, 0, 0, 1, 1, 1, 1, 0, "Attack", "", false, 1, 1, nil)
    B.SetGeneralattack({0.4}, "0", "0", "0", "0", "0", "0", "0", "0", "0", "0")
    B.SetWpen(1, "0", "0", {0}, {1})
    B.SetForwardType(0, 0, 0, "icon", 0, 0, isLeft, 6, 1, 1, 100 + gameId, gameId, 1, 1, 1)
    B.SetAbt(0, 1000, 100, 0, 0, 1.5, 0, 1, {0, 1}, {0, 0}, 1000, 0)
    return B.nearRoleData
end

local function Row(id, delay, endPosition, line, callback)
    Mgr.Creat_Id_Data(id, 1, 0.5, "0", "0", 0, "0.1,0.2", 0, "0", delay, "0", "0,0,0", "1", "1",
        endPosition, line, 0, 0, "0", 0, "1,1", 0, callback)
end

cases.add("rows are parsed, kept once and read back", function()
    cases.wait(1)
    local called = {}
    Row(301, 3, "10,0,0,50", 3, function(id) called[#called + 1] = id end)
    Row(301, 9, "0", 0, function(id) called[#called + 1] = id end)
    equal(#called, 2)
    equal(called[2], 301)
    local row = Mgr.Instance.Dic_Id_Data[301]
    equal(row.delay, 3)
    equal(row.Flyingspeed_X, 50)
    equal(row.EndOffset_X, 10)
    equal(math.abs(row.Black_StayTime - 0.2) < 1e-6, true)
    equal(row.animation, "0")
    cases.fails("size", Mgr.Creat_Id_Data, 302, 1, 0.5, "0", "0", 0, "0", 0, "0", 0, "0",
        "0,0,0", "1", "1", "0", 0, 0, 0, "0", 0, "1", 0, function() error("called back") end)
    equal(Mgr.Instance.Dic_Id_Data[302], nil)
end)

cases.add("chains give instances their delays, and play them without views", function()
    Row(303, 0, "0", 0, nil)
    NewUnit(true, 1)
    NewUnit(false, 2)
    local turn = Turn.Instance
    turn:AddThisTurn(0, false, 1, 2, true, {{301, 0}, {303, 6}}, 0, 0)
    local list = turn:MainList()
    equal(list.Count, 2)
    equal(math.abs(list[1].DealyTime - (0.1 + 6 / 30 + 0.5)) < 1e-5, true)
    local effect = list[1].CEffect
    equal(effect.EndTime, 0.5)
    equal(effect.TheAtkGo, nil)
    turn:PlayThisTurn()
    equal(effect:IsDiscarded(), true)
    cases.fails("game id", turn.AddThisTurn, turn, 0, false, 1, 77, true, {{303, 0}}, 0, 0)
    loop:AddNorAtkEffect(B.nearRoleData, 0.4)
    turn:ClearThisTurn()
    equal(turn:MainList().Count, 0)
end)

cases.add("the preload waits for the scripts in a battle without views, and clearing empties", function()
    local asked = false
    Mgr.CreatEffectPre(function() asked = true end)
    cases.wait(120)
    equal(asked, false)
    local made = Mgr.CreatEffect()
    equal(made.Delay, 0)
    equal(made.Bone, "0")
    Mgr.ClearAll()
    equal(Mgr.Instance.Dic_Id_Data.Count, 0)
    cases.wait(1)
    equal(Engine.Exists(made), false)
end)

cases.run()
