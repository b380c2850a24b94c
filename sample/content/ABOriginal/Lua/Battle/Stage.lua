-- The sample's battle stage: both grids laid out from the stage's layout values, units on their
-- cells with their occupation boxes, marks of an attack, virtual cameras and the outline.

local Stage = {}

local Mgr = Game.CKQBattleMgr

-- The units on show: side, column, row, game id and occupation (1 to 4).
Stage.units = {
    {true, 6, 1, 1, 1}, {true, 5, 2, 2, 2}, {true, 4, 3, 3, 3}, {true, 2, 2, 4, 4},
    {false, 6, 2, 11, 2}, {false, 5, 1, 12, 1}, {false, 5, 3, 13, 3}, {false, 3, 2, 14, 4},
}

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

function Stage.Show()
    -- The menu's camera gives way to the fight camera of this scene.
    local menuCamera = Engine.Find("Main Camera")
    if menuCamera then
        menuCamera:SetActive(false)
    end
    -- The teardown stops the battle music, so the sound lanes must be there.
    Game.CMgrAudio.Instance:Init()
    local stage = Mgr.Instance
    local camera = Game.CMgrCamera.Instance
    camera:Init()
    camera:VirCamerasInit(nil)
    Mgr.BGRoot = Engine.Find("Background")
    Game.CFloor.InitFloorRootNode(Stage.NodeText(true), Stage.NodeText(false))
    stage:init()
    stage:ClearData()
    stage:SetFloorShowImg(true)
    for _, unit in ipairs(Stage.units) do
        local isLeft, column, row, id, occupation = table.unpack(unit)
        if isLeft then
            stage:SetPos2(column, row, id, occupation)
        else
            stage:SetPos_Right(column, row, id, occupation)
        end
    end
    -- In fight state 1 a hide brings back each tile's ground or its unit's occupation box.
    Mgr.FightState = 1
    stage:SetAllFloorHid()
    Mgr.FightState = 3
    for side, root in pairs({[true] = Mgr.LeftRoot, [false] = Mgr.RightRoot}) do
        local placed = 0
        for _, unit in ipairs(Stage.units) do
            if unit[1] == side and placed < root.childCount then
                local figure = root:GetChild(placed)
                local at = stage:getPos(side, unit[2], unit[3])
                figure.localPosition = Engine.Vector3(at.x, at.y, at.z - 1)
                placed = placed + 1
            end
        end
    end
    -- An attack from the left front: its target in red, the cells it reaches in yellow.
    stage:SetFloorStata(false, 6, 1, 1, 0)
    stage:SetFloorStata(false, 5, 2, 2, 0)
    stage:SetFloorStata(true, 6, 1, 3, 0)
    Mgr.SetFightState(3)
    require("Battle/Screen").Show(Stage.units)
    Engine.Log("The stage is set")
    -- The stage's moments are staged rather than played: it ends once they have been shown, with
    -- the side that struck. `Stage.onEnd(winner)`, if set, hears of the end ("left" or "right").
    Game.CMgrTimer.Instance:AddDelay("StageEnd", 5, function()
        if Stage.onEnd then
            Stage.onEnd("left")
        end
    end)
end

return Stage
