-- The sample's battle: two teams made from the table below, played to the end by normal attacks
-- and a few skills. The rules keep the state; this script decides what happens on each turn,
-- computes the damage and tells an observer, which a stage may use to show it.
--
--     local battle = require "Battle/SampleBattle"
--     battle.Build(battle.teams)            -- after a CKQBattleLoop on some object has started
--     local winner = battle.Play(observer)  -- "left" or "right"
--
-- Without views the loop must be headless (SetOnlyData(true)), and Play starts the battle itself.
-- With views, Build takes a function that gives each unit's CAnimation, the stage starts the
-- battle with GameStart, and Play tells the observer of each death as the rules report it.

local Unit, Skill = Game.CBattleRoleData, Game.CKQSkill
local Kind, Reach, EffectReach = Skill.Enum_Skilltype2, Skill.Skill_Object_Type,
    Game.SkillEffect.SkillEffect_ObjType
local AddShowType, AtkShowType, TriggerTime = Game.AddShowType, Game.AtkShowType, Game.TriggerTime

local battle = {}

-- Skill classes and the moments at which skills fire.
local BUFF, DEBUFF, INSTANT = 1, 2, 3
local GAME_START, BEFORE_ATTACKING, AFTER_ATTACKING, AFTER_HIT, SUPPORTING = 1, 2, 3, 5, 7

-- What an effect code does when its skill lands. Buffs note it, so that their end undoes it.
local DAMAGE, HEAL, ATTACK_UP, DEFENCE_DOWN, SHIELD, STUN = 1, 2, 41, 42, 14, 35

local MAX_ROUNDS = 30

-- Formulas are tokens: "wfgj" is the real attack of the one who casts, "dfgj" of the one hit.
battle.skills = {
    [1001] = {name = "Rally", class = BUFF, kind = Kind.AbtEnhance, moment = SUPPORTING,
              reach = Reach.We, turns = 2, code = ATTACK_UP, formula = {"0.3"}},
    [1002] = {name = "Armour Break", class = DEBUFF, kind = Kind.AbtWeaken,
              moment = AFTER_ATTACKING, reach = Reach.Enemy, turns = 2, code = DEFENCE_DOWN,
              formula = {"-", "0.2"}},
    [1003] = {name = "Barrier", class = BUFF, kind = Kind.Shield, moment = GAME_START,
              reach = Reach.Self, turns = 3, code = SHIELD, formula = {"wfgj", "*", "2"}},
    [1004] = {name = "Riposte", class = INSTANT, kind = Kind.Counterattack, moment = AFTER_HIT,
              reach = Reach.Enemy, turns = 0, code = DAMAGE, formula = {"wfgj", "*", "0.5"}},
    [1005] = {name = "Mend", class = INSTANT, kind = Kind.Recovery, moment = SUPPORTING,
              reach = Reach.We, turns = 0, code = HEAL, formula = {"wfgj", "*", "1.5"}},
    -- Whoever the shell hits, around the target too, loses its next turn.
    [1006] = {name = "Concussion", class = DEBUFF, kind = Kind.Vertigo, moment = AFTER_ATTACKING,
              reach = Reach.Enemy, turns = 1, code = STUN, formula = {"1"}},
}

-- Occupation 3 charges a turn before each attack, 4 supports and does not count for the end.
-- Columns run from 1 at the back to 6 at the front; target mode 4 picks the next ally.
battle.teams = {
    left = {
        {name = "Lancer", id = 101, column = 6, row = 2, hp = 900, atk = 120, def = 0.1,
         crit = 0.2, critDmg = 1.5, skills = {1002}},
        {name = "Warden", id = 102, column = 6, row = 1, hp = 1100, atk = 80, def = 0.3,
         skills = {1003}},
        {name = "Cleric", id = 103, column = 3, row = 2, hp = 600, atk = 70, occupation = 4,
         targetMode = 4, skills = {1001, 1005}},
    },
    right = {
        {name = "Brute", id = 201, column = 6, row = 2, hp = 1000, atk = 110, def = 0.15,
         skills = {1004}},
        {name = "Mortar", id = 202, column = 2, row = 2, hp = 700, atk = 230, occupation = 3,
         range = {0, 0, 0}, range2 = {0, 1, -1}, skills = {1006}},
        {name = "Scout", id = 203, column = 5, row = 3, hp = 650, atk = 95, agile = 0.3,
         crit = 0.3, critDmg = 1.6},
    },
}

-- The sample's units, `count` a side, on cells that no two share; for bigger battles.
function battle.Teams(count)
    assert(count >= 1 and count <= 18, "a side has 18 cells")
    local teams = {}
    for side, templates in pairs(battle.teams) do
        local units = {}
        for i = 1, count do
            local unit = {}
            for key, value in pairs(templates[(i - 1) % #templates + 1]) do
                unit[key] = value
            end
            unit.column, unit.row = 6 - (i - 1) // 3, (i - 1) % 3 + 1
            unit.name = ("%s %d"):format(unit.name, i)
            units[i] = unit
        end
        teams[side] = units
    end
    return teams
end

local function CreateSkill(id, level)
    local skill = assert(battle.skills[id], "no such skill")
    local B = Game.CreatRoleData
    B.CCreatSkill(false, 0, true, 0, true, 0, level, false, id, 0, "0", skill.name, 0, 0, 0,
        false, skill.class, skill.kind, skill.name, skill.name, skill.moment, skill.reach,
        skill.turns, "0", "0", skill.name, "0", "0", "0")
    B.CreatSkillEffect("0", EffectReach.SkillSle, {skill.code}, skill.turns, "0")
    B.CreatSkillEffect_AddFml(skill.formula)
end

-- Makes both teams through the builder. `viewFor(unit)` gives a unit's view, or nil headless. A
-- unit's `effects` are its effect chains in the builder's texts, its attack distance (`reach`),
-- whether it runs to its targets (`melee`) and its camera shakes, as Battle/Effects gives them for
-- each template; a headless battle needs none.
function battle.Build(teams, viewFor)
    local B = Game.CreatRoleData
    B.ClearData()
    B.SetBanSkill("0")
    local gameId = 0
    for _, side in ipairs {"left", "right"} do
        for order, unit in ipairs(teams[side]) do
            gameId = gameId + 1
            local e = unit.effects or {}
            -- Attack mode 0 shoots from its cell when the target is out of reach.
            local attackMode = e.melee == false and 0 or 1
            B.CreatLeft(false, unit.name, unit.name, "0", 0, 0, 0, 1, 1, 1, attackMode, 0, "Attack",
                "", false, unit.occupation or 1, 1, viewFor and viewFor(unit) or nil)
            B.SetGeneralattack({0.4}, e.attack or "0", e.debut or "0", e.death or "0",
                e.stun or "0", e.hit or "0", e.build or "0", e.pd0 or "0", e.pd1 or "0",
                e.hc1 or "0", e.hc2 or "0")
            B.SetWpen(e.reach or 1, "0", e.shakes or "0", {0}, {1})
            B.SetForwardType(0, 0, 0, unit.name, 0, 0, side == "left", unit.column, unit.row,
                order, unit.id, gameId, 1, 1, 1)
            B.SetAbt(unit.def or 0, unit.hp, unit.atk, unit.agile or 0, unit.crit or 0,
                unit.critDmg or 1.5, 0, unit.targetMode or 1, unit.range or {0},
                unit.range2 or {0}, unit.hp, 0)
            for _, id in ipairs(unit.skills or {}) do
                CreateSkill(id, 1)
            end
            B.Classification()
        end
    end
end

-- One battle being played: the loop, the observer and the turn being resolved.
local Fight = {}
Fight.__index = Fight

local function Tell(fight, event, ...)
    local handler = fight.observer[event]
    if handler then
        handler(...)
    end
end

function Fight:Value(formula, caster, target, buff)
    return Game.CBattleData.CalcByDataTable(Skill.SubSkillFormula(caster, target, formula, buff))
end

-- Takes `amount` of damage off `target`, through its shields; kills it at 0.
function Fight:Damage(attacker, target, amount, how)
    if target.Remove then
        return
    end
    local change = Game.Shield.UseShield(target, -amount, nil, AddShowType.NorAtk)
    target.m_HP = math.max(target.m_HP + change, 0)
    target.LastTurnDMG = target.LastTurnDMG + amount
    Tell(self, "Hit", attacker, target, how, amount, change)
    target:ShowHp()
    if target.m_HP == 0 then
        Unit.AtkEndSetDead(false, target)
        target:SetDead()
        Tell(self, "Death", target)
    end
end

-- Does what a skill's effect does now that the rules have let it land.
function Fight:CarryOut(skill, caster, target)
    local holder = skill.Object == Reach.Self and caster or target
    local buff
    if skill.Skilltype1 ~= INSTANT then
        local buffs = holder.m_AftTurnAbtChangeSkills
        for i = buffs.Count - 1, 0, -1 do
            if buffs[i].Skill == skill then
                buff = buffs[i]
                break
            end
        end
    end
    local effects = skill.m_ThisSkillEffect
    for i = 0, effects.Count - 1 do
        local effect = effects[i]
        local value = self:Value(effect.m_EffectExactFml[0], caster, holder, buff)
        local code = effect.m_EffectType[0]
        if code == DAMAGE then
            self:Damage(caster, holder, math.floor(value), skill.m_SkillName)
        elseif code == HEAL then
            local healed = math.min(math.floor(value), holder.m_HPmax - holder.m_HP)
            holder.m_HP = holder.m_HP + healed
            Tell(self, "Heal", caster, holder, skill.m_SkillName, healed)
        elseif buff then
            if code == ATTACK_UP then
                Unit.AddAtk(holder, value)
            elseif code == DEFENCE_DOWN then
                Unit.AddDef(holder, value)
            elseif code == SHIELD then
                Unit.SetShield(holder, math.floor(value), 1, buff, TriggerTime.OnAdd)
            elseif code == STUN then
                Unit.SetVertigo(holder, true)
            end
            local entry = Game.Buff_Type_Number()
            entry.m_Type, entry.m_Number = code, value
            buff:Addbuff_Type(entry)
            Tell(self, "Buff", caster, holder, skill.m_SkillName, value)
        end
    end
end

-- Applies the skills that the rules queued, in their order, and then empties the queue.
function Fight:Fire(phase)
    local queue, firings = Game.CAddSkill.List_TurnSkill, {}
    for i = 0, queue.Count - 1 do
        firings[#firings + 1] = queue[i]
    end
    Game.CAddSkill.ListSkill_Clear()
    for _, firing in ipairs(firings) do
        local caster, target, skill = firing.m_AtkRole, firing.m_HitRole, firing.m_KqSkill
        if not caster.Remove and target and not target.Remove and
            Unit.SubSkill_AndUseEffect(phase, 0, caster, target, caster, skill,
                Game.DmgTransfer.OriginalDmg, firing.m_IsMianTar, false, 0, firing.showType,
                TriggerTime.OnAdd, false, 0) then
            self:CarryOut(skill, caster, target)
        end
    end
end

local function TenThousandths(ratio)
    return math.floor(ratio * 10000 + 0.5)
end

-- A normal attack: the battle's draw decides a critical hit; a dodger takes nothing.
function Fight:Strike(attacker, target, isMain)
    if target.Remove then
        return
    end
    if target.ThisTurnDoge then
        Tell(self, "Dodge", attacker, target)
        return
    end
    -- In whole ten-thousandths, as the rules keep ratios.
    local damage = attacker.m_RealAtk * (10000 - TenThousandths(target.m_RealDef)) // 10000
    local how = "attack"
    if Game.CKQBattleLoop.GetRandom_UseSeed() <= TenThousandths(attacker.RealCrit) then
        damage, how = damage * TenThousandths(attacker.RealCritDmg) // 10000, "critical"
    end
    self:Damage(attacker, target, math.max(damage, 1), how)
    if isMain and not target.Remove then
        Game.CAddSkill.AddSkill_Single_Aft_1(attacker, target, true, true)
        self:Fire(AddShowType.NorAtk)
    end
end

function Fight:Attack(unit)
    local CAddSkill = Game.CAddSkill
    CAddSkill.SleTarget(unit)
    local main = unit.m_SleRole
    if not main then
        return
    end
    CAddSkill.AddSkill_Type(unit, BEFORE_ATTACKING)
    self:Fire(AddShowType.BefAtk)
    Tell(self, "Attack", unit, main)
    local secondary = unit.m_SleSecondary
    self:Strike(unit, main, true)
    for i = 0, secondary.Count - 1 do
        self:Strike(unit, secondary[i], false)
    end
    if not unit.Remove and not main.Remove then
        CAddSkill.AddSkill_Type(unit, AFTER_ATTACKING)
        self:Fire(AddShowType.AftAtk)
    end
end

function Fight:Turn(unit)
    unit:TrunStart()
    if unit:Xulilens() then
        Tell(self, "Wait", unit, unit.m_Vertigo and "stunned" or "charging")
    elseif unit.Occupation == 4 then
        Game.CAddSkill.AddSkill_Type(unit, SUPPORTING)
        self:Fire(AddShowType.OnSup)
    else
        self:Attack(unit)
    end
    if not unit.Remove then
        unit:TrunEnd(0)
    end
    Tell(self, "TurnEnd", self.loop.AtkIndex)
end

-- Plays the built battle to its end and returns the winning side.
function battle.Play(observer)
    local loop = Game.CKQBattleLoop.Instance
    local fight = setmetatable({loop = loop, observer = observer or {}}, Fight)
    loop.m_LuaFunction_DeadRoleId = function(isLeft, id)
        Tell(fight, "Reported", isLeft, id)
    end
    if Game.CKQBattleLoop.OnlyFightData then
        -- What GameStart does for a shown battle, which the stage starts once its effects load.
        loop:SetInitState()
        loop.FightEnd, loop.CanRetrun, loop.AtkIndex, loop.AtkRoundCount = false, true, 1, 1
        loop:Rank()
        Game.CAddSkill.ListSkill_Clear()
        for i = 0, loop.AtkOrderRank.Count - 1 do
            Game.CAddSkill.AddSkill_Type(loop.AtkOrderRank[i], GAME_START)
        end
        Game.CKQBattleLoop.setIsFight(true)
    end
    fight:Fire(AddShowType.GameStart)
    while not loop.FightEnd do
        if loop.AtkRoundCount > MAX_ROUNDS then
            error(("the battle is still undecided after %d rounds"):format(MAX_ROUNDS))
        end
        loop:Rank()
        local order = loop.AtkOrderRank
        for i = 0, order.Count - 1 do
            loop.AtkOrderRankIndex = i
            local unit = order[i]
            if not unit.Remove then
                loop.m_SleCBattleRoleData = unit
                fight:Turn(unit)
                loop.AtkIndex = loop.AtkIndex + 1
            end
            if loop.FightEnd then
                break
            end
        end
        Tell(fight, "RoundEnd", loop.AtkRoundCount)
        loop.AtkRoundCount = loop.AtkRoundCount + 1
    end
    Game.CKQBattleLoop.setIsFight(false)
    return loop.LeftWin and "left" or "right"
end

return battle
