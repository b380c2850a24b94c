-- The sample's battle stage: both grids laid out from the stage's layout values, the units'
-- occupation boxes, virtual cameras, the outline and the battle screen, and then the sample battle
-- shown from start to end (Battle/Show).
--
-- A script may set `Stage.speed` (1 or 2) and `Stage.teams` (the sample's teams unless set) before
-- the stage opens, and `Stage.onEnd(winner)`, which is called with "left" or "right" once the
-- battle's last animation has settled; `Stage.onTurn` is called with the loop's action number
-- after each turn has been shown.

local battle = require "Battle/SampleBattle"

local Stage = {speed = 1}

local Mgr = Game.CKQBattleMgr

-- Occupation 3 and 4 are the charging and supporting units; 1 and 2 the boxes of the front.
local function Occupation(unit)
    return unit.occupation or (unit.column >= 5 and 1 or 2)
end

-- One side's node text: rows go back and up, each a little further in.
function Stage.NodeText(isLeft)
    local nodes = {}
    for row = 1, 3 do
        for column = 1, 6 do
            local x
            if isLeft then
                x = Mgr.LOriginX + Mgr.LIntervalX * (column - 1) - Mgr.LOffset * (row - 1)
            else
                x = Mgr.ROriginX + Mgr.RIntervalX * (column - 1) + Mgr.LOffset * (row - 1)
            end
            local y = Mgr.LOriginY + Mgr.LIntervalY * (row - 1)
            local z = Mgr.LOriginZ + Mgr.LIntervalZ * (row - 1)
            nodes[#nodes + 1] = string.format("%g_%g_%g", x, y, z)
        end
    end
    return table.concat(nodes, "#")
end

-- The player's pace: each press of the screen's speed button switches between 1 and 2.
local function SpeedButton(screen)
    local button = screen:Find("Speed")
    local label = button:Find("Label"):GetComponent(Engine.Text)
    local function Mark(speed)
        label.text = "速度 ×" .. speed
    end
    Mark(Stage.speed)
    Game.UIEvent.Get(button).OnClick = function()
        local speed = Mgr.gameSpeed == 2 and 1 or 2
        Mgr.SetGameSpeed(speed)
        Mark(speed)
        Engine.Log("The battle runs at speed " .. speed)
    end
end

local function LoadScreen()
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/Battle/UI/BattleScreen.prefab", true,
        SpeedButton)
end

function Stage.Show()
    -- The menu's camera gives way to the fight camera of this scene.
    local menuCamera = Engine.Find("Main Camera")
    if menuCamera then
        menuCamera:SetActive(false)
    end
    -- The teardown stops the battle music, so the sound lanes must be there. They are made once:
    -- a second Init would forget the lanes it made before and leave their objects behind.
    if Game.CMgrAudio._CacheBGMList == nil then
        Game.CMgrAudio.Instance:Init()
    end
    local stage = Mgr.Instance
    local camera = Game.CMgrCamera.Instance
    camera:Init()
    camera:VirCamerasInit(nil)
    Mgr.BGRoot = Engine.Find("Background")
    Game.CFloor.InitFloorRootNode(Stage.NodeText(true), Stage.NodeText(false))
    stage:init()
    stage:ClearData()
    stage:SetFloorShowImg(true)
    -- The scene's stand-in figures give way to the units' views.
    for _, root in ipairs {Mgr.LeftRoot, Mgr.RightRoot} do
        for i = root.childCount - 1, 0, -1 do
            Engine.Destroy(root:GetChild(i))
        end
    end
    local teams = Stage.teams or battle.teams
    local gameId = 0
    for _, side in ipairs {"left", "right"} do
        for _, unit in ipairs(teams[side]) do
            gameId = gameId + 1
            if side == "left" then
                stage:SetPos2(unit.column, unit.row, gameId, Occupation(unit))
            else
                stage:SetPos_Right(unit.column, unit.row, gameId, Occupation(unit))
            end
        end
    end
    -- In fight state 1 a hide brings back each tile's ground or its unit's occupation box.
    Mgr.FightState = 1
    stage:SetAllFloorHid()
    Mgr.SetFightState(3)
    LoadScreen()
    -- The battle's loop takes its place when it starts, a frame later.
    local loop = Engine.SceneObject("Battle"):AddComponent(Game.CKQBattleLoop)
    loop:SetOnlyData(false)
    Game.CMgrTimer.Instance:AddDelay("StageBattle", 0, function()
        require("Battle/Show").Start {
            speed = Stage.speed,
            teams = teams,
            onTurn = function(index)
                if Stage.onTurn then
                    Stage.onTurn(index)
                end
            end,
            onEnd = function(winner)
                if Stage.onEnd then
                    Stage.onEnd(winner)
                end
            end,
        }
    end)
    Engine.Log("The stage is set")
end

return Stage
