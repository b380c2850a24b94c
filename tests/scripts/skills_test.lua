local cases = require "cases"
local equal = cases.equal

-- Skills, conditions, targets, buffs and the firing queue as a battle script reaches them.

local Unit, Skill, CAddSkill, BuffTab = Game.CBattleRoleData, Game.CKQSkill, Game.CAddSkill,
    Game.BuffTab
local Kind, Reach = Skill.Enum_Skilltype2, Skill.Skill_Object_Type
local AddShowType, AtkShowType, TriggerTime = Game.AddShowType, Game.AtkShowType, Game.TriggerTime
local B = Game.CreatRoleData

local loop = Engine.SceneObject("Battle"):AddComponent(Game.CKQBattleLoop)
loop:SetOnlyData(true)

local function NewUnit(isLeft, column, row, gameId)
    B.CreatLeft(false, "icon", "unit", "0", 0, 0, 0, 1, 1, 1, 1, 0, "Attack", "", false, 1, 1, nil)
    B.SetGeneralattack({0.4}, "0", "0", "0", "0", "0", "0", "0", "0", "0", "0")
    B.SetWpen(1, "0", "0", {0}, {1})
    B.SetForwardType(0, 0, 0, "icon", 0, 0, isLeft, column, row, gameId, 100 + gameId, gameId, 1,
        1, 1)
    B.SetAbt(0, 1000, 100, 0, 0, 1.5, 0, 1, {0, 1}, {0, 0}, 1000, 0)
    return B.nearRoleData
end

-- A skill of the unit made last, through the builder as the battle scripts make them.
local function NewSkill(id, class, kind, moment, reach, turns, exceptions)
    B.CCreatSkill(false, 0, true, 0, true, 0, 1, false, id, 0, "0", "skill", 0, 0, 0, false, class,
        kind, "skill", "icon", moment, reach, turns, exceptions or "0", "0", "buff", "0", "0", "0")
    return B.nearCKQSkill
end

-- Two left units against two right ones, all in row 1; the first left one holds two skills.
local function Build()
    B.ClearData()
    B.SetBanSkill("0")
    local units = {NewUnit(true, 6, 1, 1)}
    NewSkill(501, 1, Kind.AbtEnhance, 2, Reach.Enemy, 2)
    NewSkill(502, 2, Kind.AbtWeaken, 3, Reach.AllEnemy, 3, "15")
    B.Classification()
    units[2] = NewUnit(true, 5, 1, 2)
    units[3] = NewUnit(false, 6, 1, 11)
    units[4] = NewUnit(false, 5, 1, 12)
    loop:SetInitState()
    CAddSkill.ListSkill_Clear()
    CAddSkill.ClearAll()
    return units
end

cases.add("the skill records are the scripts' to make", function()
    cases.wait() -- for the battle loop to start
    local condition = Game.Trgger_TypeAndValu()
    condition.Type, condition.Size, condition.Number = 3, utf8.codepoint("》"), 2500
    equal(condition.Size, 0x300B)

    local effect = Game.SkillEffect()
    equal(effect.m_EffectType, nil)
    equal(effect.m_EffectExactFml.Count, 0)
    effect.EffectExactFml:Add({"wfgj", "*", "2"})
    equal(effect.m_EffectExactFml[0].Length, 3)
    effect.EffectType = {41}
    equal(effect.m_EffectType[0], 41)
    effect.Trgger_conditionIsAnd = 1
    effect.Trgger_condition_Type:Add(condition)
    equal(effect.m_Trgger_condition_Type.Count, 1)

    local skill = Skill()
    equal(skill.m_RealLV, 1)
    equal(skill.m_AtkRoleIsleft, true)
    equal(skill.m_Exception, nil)
    equal(skill.Action, "")
    equal(skill.Shake_Dlay.Length, 0)
    skill.Id, skill.Exception = 7, "1@16"
    equal(skill.m_Id, 7)
    equal(skill.m_ContRemove, false) -- the property does not parse
    skill:Analysis_Exception()
    equal(skill.ContRemove, true)
    equal(skill.IgnoreSilence, true)
    skill.ThisSkillEffect:Add(effect)
    equal(skill.m_ThisSkillEffect[0], effect)

    local entry = Game.Buff_Type_Number()
    entry.Type, entry.Number = 41, 0.25
    local buff = BuffTab()
    equal(buff.IsMianTar, true)
    buff:Addbuff_Type(entry)
    equal(buff.List_buff_Type_Number[0].m_Number, 0.25)

    local firing = Game.TurnSkill()
    equal(firing.showType, AtkShowType.Immediately)
    firing.KqSkill = skill
    equal(firing.m_KqSkill, skill)

    local luaSkill = Game.CLuaSkill()
    equal(luaSkill.LuaFun_Use.Count, 0)
    equal(luaSkill.LuaTimeType.Count, 0)
    local fetters = Game.Ffetters()
    equal(fetters.Eenergy_Overflow, 0.25)
    equal(fetters.Ffetters_Role.Count, 0)
    equal(Game.FfettersData() ~= nil, true)
    equal(Game.ProduceRoleTool() ~= nil, true)
end)

cases.add("conditions and formulas answer the scripts", function()
    local a, _, t = table.unpack(Build())
    t.m_HP = 300
    local condition = Game.Trgger_TypeAndValu()
    condition.Type, condition.Size, condition.Number = 4, utf8.codepoint("》"), 3000
    equal(Skill.SkillTrgger_condition(a, t, condition, nil, TriggerTime.OnAdd, false), false)
    condition.Size = string.byte("<")
    equal(Skill.SkillTrgger_condition(a, t, condition, nil, TriggerTime.OnAdd, false), true)

    local skill = a.m_Skills[0]
    skill.m_Trgger_conditionIsAnd = 2
    equal(Skill.Subcondition(a, t, skill, TriggerTime.OnAdd, true), false)
    skill.m_Trgger_condition_Type:Add(condition)
    equal(Skill.Subcondition(a, t, skill, TriggerTime.OnAdd, true), true)
    equal(Skill.Subcondition_SkillEffect_Time({26}, TriggerTime.OnDead), true)

    local formula = {"wfgj", "*", "0.5", "+", "dfsshp", "+", "mwfbs"}
    equal(Skill.SubSkillFormula(a, t, formula, nil), "100*0.5+700+mwfbs")
    equal(Game.CBattleData.CalcByDataTable(Skill.SubSkillFormula(a, t, {"wfgj", "*", "1.5"}, nil)),
        150)
    cases.fails("BuffTab", Skill.SubSkillFormula, a, t, {"wfxgcdcs"}, nil)
end)

cases.add("targets are picked for the scripts", function()
    local a, _, t, u = table.unpack(Build())
    CAddSkill.SleTarget(a)
    equal(a.m_SleRole, t)
    equal(a.m_SleSecondary[0], u) -- the range reaches one column back
    equal(t.CanShowScened, true)

    local board = Skill.SleFar_Enemy(a) -- the board is given back
    equal(a.m_SleRole, u)
    equal(board[1][5], 12)
    equal(Skill.ExSleRole(Reach.AllWe, a), true)
    equal(a.m_SleRole, a)
    equal(a.m_SleSecondary.Count, 1)
    equal(Skill.ExSleRole(Reach.Near_Dead, a), false)

    local team = loop.m_RightTeam
    Skill.SortDistance(team, true, 6, 1)
    equal(team[0].Weight, 9)
    equal(team[1].Weight, 19)
    cases.fails("CBattleRoleData", CAddSkill.SleTarget, nil)
end)

cases.add("skills are queued, applied and ended for the scripts", function()
    local a, mate, t, u = table.unpack(Build())
    CAddSkill.AddSkill_Type(a, 2) -- before attacking
    equal(CAddSkill.List_TurnSkill.Count, 2) -- the main target and the one behind
    CAddSkill.SubSkill(nil, AddShowType.BefAtk, false)
    equal(CAddSkill.List_TurnSkill.Count, 0)
    equal(t.m_AftTurnAbtChangeSkills.Count, 1)
    equal(u.m_AftTurnAbtChangeSkills[0].SkillTime, 2)

    CAddSkill.AddSkill_Single_Aft_2(a, t, true, false) -- a debuff for the whole enemy side
    CAddSkill.SubSkill(nil, AddShowType.AftAtk, false)
    equal(BuffTab.DeBuffNumber(t), 1)
    equal(BuffTab.UpBuffNumber(t), 1)

    BuffTab.Plunder(mate, t, nil, AddShowType.NorAtk)
    equal(mate.ThisTurnPlunder, 1)
    equal(mate.m_AftTurnAbtChangeSkills[0].Skill.m_Id, 501)
    BuffTab.RemovAbtDebuff(t, AddShowType.NorAtk)
    equal(t.m_AftTurnAbtChangeSkills.Count, 0)

    BuffTab.GetSkill(AddShowType.NorAtk, a, u, 2, 502, false)
    equal(u.m_GotAftAtkSkills.Count, 0) -- granted skills are filed 100 further on
    equal(u.m_GotAllSkill.Count, 1)
    local debuff = u.m_AftTurnAbtChangeSkills[1]
    BuffTab.RealReMoveBuff_One(u, debuff, TriggerTime.OnRemove, AddShowType.NorAtk)
    equal(debuff.Remove, true)
    equal(Unit.SubSkill_AndUseEffect(AddShowType.NorAtk, 4, a, nil, a, a.m_Skills[0],
        Game.DmgTransfer.OriginalDmg, true, false, 0, AtkShowType.Immediately, TriggerTime.OnAdd,
        false, 0), false)
end)

cases.add("a firing that fails empties the queue, and the script hears of it", function()
    local a, _, t = table.unpack(Build())
    CAddSkill.AddSkill_MainSle(t, a.m_Skills[0], a, AtkShowType.BefAtk)
    local broken = Game.TurnSkill()
    broken.AtkRole, broken.HitRole = a, t
    CAddSkill.List_TurnSkill:Add(broken)
    cases.fails("CKQSkill", CAddSkill.SubSkill, nil, AddShowType.BefAtk, false)
    equal(CAddSkill.List_TurnSkill.Count, 0)
    equal(t.m_AftTurnAbtChangeSkills.Count, 1)
end)

cases.add("dead units leave EX skills, and the EX show calls the script back", function()
    local a = Build()[1]
    a.OwnEXTurnEnd_Dead:Add(a.m_Skills[1])
    CAddSkill.AddEXDeadSkill(a)
    equal(CAddSkill.CanEx_Dead(), true)
    equal(CAddSkill.ExSkills:Peek(), a.m_Skills[1])
    equal(CAddSkill.ExSkills_Role:Dequeue(), a)
    equal(CAddSkill.Cout_Left, 1)
    CAddSkill.ClearEXDeadSkill()
    equal(CAddSkill.CanEx_Dead(), false)

    local called = 0
    CAddSkill.ExNext = function() called = called + 1 end
    CAddSkill.ExNext()
    equal(called, 1)
    CAddSkill.ExNext = nil
end)

cases.run()
