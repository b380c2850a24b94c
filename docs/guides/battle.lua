-- Two against two, headless: the rules keep the state and order the turns; the script decides
-- what a turn does and what it costs.
local B, Unit = Game.CreatRoleData, Game.CBattleRoleData

-- The battle loop starts one frame after it is added; only then may units be built.
local loop = Engine.SceneObject("Battle"):AddComponent(Game.CKQBattleLoop)
loop:SetOnlyData(true)  -- headless: no views, no stage

local teams = {
    left = {{name = "Lancer", hp = 500, atk = 120, def = 0.1, column = 6, row = 2},
            {name = "Warden", hp = 700, atk = 80, def = 0.3, column = 6, row = 1}},
    right = {{name = "Brute", hp = 600, atk = 110, def = 0.15, column = 6, row = 2},
             {name = "Scout", hp = 450, atk = 95, agility = 0.3, column = 5, row = 3}},
}

local function Build()
    B.ClearData()
    local gameId = 0
    for _, side in ipairs {"left", "right"} do
        for order, u in ipairs(teams[side]) do
            gameId = gameId + 1
            B.CreatLeft(false, u.name, u.name, "0", 0, 0, 0, 1, 1, 1, 1, 0, "Attack", "", false, 1,
                1, nil)
            B.SetGeneralattack({0.4}, "0", "0", "0", "0", "0", "0", "0", "0", "0", "0")
            B.SetWpen(1, "0", "0", {0}, {1})
            B.SetForwardType(0, 0, 0, u.name, 0, 0, side == "left", u.column, u.row, order, gameId,
                gameId, 1, 1, 1)
            B.SetAbt(u.def or 0, u.hp, u.atk, u.agility or 0, 0, 1.5, 0, 1, {0}, {0}, u.hp, 0)
            B.Classification()
        end
    end
end

-- Takes the damage off the target, through its shields, and kills it at 0.
local function Damage(attacker, target)
    local amount = math.max(math.floor(attacker.m_RealAtk * (1 - target.m_RealDef)), 1)
    if target.ThisTurnDoge then
        return
    end
    local change = Game.Shield.UseShield(target, -amount, nil, Game.AddShowType.NorAtk)
    target.m_HP = math.max(target.m_HP + change, 0)
    print(("%s hits %s for %d: %d left"):format(attacker.RoleName, target.RoleName, -change,
        target.m_HP))
    if target.m_HP == 0 then
        Unit.AtkEndSetDead(false, target)  -- out of its team; FightEnd when its side is down
        target:SetDead()                   -- plays its death, where there is a view
        print(target.RoleName .. " is down")
    end
end

local function Play()
    loop:SetInitState()
    loop.FightEnd, loop.CanRetrun, loop.AtkIndex, loop.AtkRoundCount = false, true, 1, 1
    Game.CKQBattleLoop.setIsFight(true)
    while not loop.FightEnd do
        assert(loop.AtkRoundCount <= 30, "undecided after 30 rounds")
        loop:Rank()  -- the order of this round, fastest first
        local order = loop.AtkOrderRank
        for i = 0, order.Count - 1 do
            local unit = order[i]
            if not unit.Remove then  -- Remove: dead and out of the battle
                loop.AtkOrderRankIndex, loop.m_SleCBattleRoleData = i, unit
                unit:TrunStart()
                Game.CAddSkill.SleTarget(unit)  -- picks m_SleRole by the unit's target mode
                if unit.m_SleRole then
                    Damage(unit, unit.m_SleRole)
                end
                if not unit.Remove then
                    unit:TrunEnd(0)
                end
                loop.AtkIndex = loop.AtkIndex + 1
            end
            if loop.FightEnd then
                break
            end
        end
        loop.AtkRoundCount = loop.AtkRoundCount + 1
    end
    Game.CKQBattleLoop.setIsFight(false)
    return loop.LeftWin and "left" or "right"
end

Game.CMgrTimer.Instance:AddNextFrame(function()
    Build()
    local winner = Play()
    print(winner .. " wins after " .. (loop.AtkRoundCount - 1) .. " rounds")
    local standing = 0
    for i = 0, loop.ListAllRoleData.Count - 1 do
        local unit = loop.ListAllRoleData[i]
        if unit.IsLeft == (winner == "left") and unit.m_HP > 0 then
            standing = standing + 1
        end
    end
    assert(loop.ListAllRoleData.Count == 4 and standing > 0, "a winner left standing")
    Engine.Quit(0)
end)
