-- The sample's battle screen over the stage: a head-up display over each unit and the turn strip,
-- with a few moments of a fight played on them.

local Screen = {}

local Kind = Game.AtkNumberType
local Timer = Game.CMgrTimer.Instance

local function Make(name)
    local made
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/Battle/UI/" .. name .. ".prefab", true,
        function(go) made = go end)
    return made
end

-- A unit's display stands in the world over its figure, so that it goes wherever the camera does.
local function MakeDisplay(figure, hp, maxHp, isLeft)
    local hud = Make("RoleUI")
    local canvas = hud:AddComponent(Engine.Canvas)
    canvas.renderMode = Engine.RenderMode.World
    canvas.sortingOrder = 20
    local at = figure.position
    hud.position = Engine.Vector3(at.x, at.y + 52, at.z - 2)
    hud.localScale = Engine.Vector3(0.2, 0.2, 0.2)
    local display = hud:GetComponent(Game.CRoleUI)
    display:init(hp, maxHp, isLeft)
    display.Uidata_HpMax = maxHp
    display.Uidata_Hp = hp
    display:SetHpStrip()
    return display
end

-- units: as Battle/Stage has them (side, column, row, game id, occupation).
function Screen.Show(units)
    Make("BattleScreen")
    local displays = {}
    for side, root in pairs({[true] = Game.CKQBattleMgr.LeftRoot,
                             [false] = Game.CKQBattleMgr.RightRoot}) do
        local placed = 0
        for _, unit in ipairs(units) do
            if unit[1] == side and placed < root.childCount then
                local id = unit[4]
                displays[id] = MakeDisplay(root:GetChild(placed), 700 + 113 * id % 700, 1500, side)
                placed = placed + 1
            end
        end
    end

    local strip = Game.CUIupdate.Instance
    local order = {1, 11, 2, 12, 3, 13, 4, 14, 1, 11}
    local heroes = {[1] = 1001, [2] = 1002, [3] = 1003, [4] = 1004,
                    [11] = 2001, [12] = 2002, [13] = 2001, [14] = 2002}
    Timer:AddDelay("ScreenStart", 0.1, function()
        strip:ClearAllIcon()
        for _, id in ipairs(order) do
            strip:AddIcon(id, heroes[id], id < 10, false)
        end
        strip:IconRank()
        strip:ShowRound()
    end)
    -- After the round's banner the front left unit strikes the front right one, which has a
    -- shield; a buff lands on each, and a support unit heals.
    Timer:AddDelay("ScreenHit", 2.8, function()
        local target = displays[12]
        target.Uidata_Shield = 300
        target:SetHpStrip()
        target:SetHpDown(-236, Kind.NorAtk, 0, 0, 0.5, 1, false, 0)
        target:SetHpDown(-412, Kind.Skill, 1, 0.15, 0.5, 1, false, 120)
        displays[4]:SetHpDown(180, Kind.AddHp, 0, 0, 0.5, 1, false, 0)
        target:NewShowSkillIcon(5, "5", 2, false, "破甲")
        displays[1]:NewShowSkillIcon(6, "6", 3, true, "攻击提升")
        strip:ShowAtkName("烈焰斩", heroes[1], "剑士", true, 1)
    end)
    Timer:AddDelay("ScreenNext", 3.6, function() strip:NextIcon(1, false) end)
    Engine.Log("The screen is set")
end

return Screen
