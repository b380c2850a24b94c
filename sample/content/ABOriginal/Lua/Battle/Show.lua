-- The sample battle shown on the stage: a view for each unit, the effect rows, then every turn of
-- Battle/SampleBattle played out by the views, paced by their clips.
--
--     local show = require "Battle/Show"
--     show.Start {speed = 2, onTurn = function(index) end, onEnd = function(winner) end}
--
-- The rules decide everything at once, as they do headless; the show only waits between the
-- observer's events, so its pace never changes the outcome. The views' templates are
-- "ABOriginal/Role/<id>/FightSpine/Watch_3D.prefab"; the effect rows, and each template's chains,
-- anchors, reach and sounds, come from Battle/Effects.
--
-- EX attacks and the cut-scene: `Show.ex` names the turn and the attacker of each side's EX; on
-- that turn the attack is handed to Show/Ex (`Ex.Start(view, hitIds)`, which returns its length
-- in seconds; its rows are registered with the others by `Ex.Register`) when that module exists,
-- and `Show.cutscene` names the round after which Show/Cutscene plays (`Cutscene.Play(onFinish)`).
-- Either only changes what is shown: the rules have decided the turn already. `Show.shown` says
-- what a battle has shown so far: `ex`, the attackers' template ids in order, and `cutscenes`,
-- how many cut-scenes have ended.

local battle = require "Battle/SampleBattle"

local Show = {}

local Mgr, View, Loop = Game.CKQBattleMgr, Game.CAnimation, Game.CKQBattleLoop
local Kind = Game.AtkNumberType
local ROUND_BANNER = 2.5  -- seconds that the strip shows a round's banner

-- The turn (the loop's action number) and the attacker's template id of each side's EX: the
-- Lancer's second attack and the Brute's second. Their rows take the effect ids from exFirstId.
Show.ex = {left = {turn = 7, unit = 101}, right = {turn = 8, unit = 201}}
Show.exFirstId = 9901
-- The cut-scene plays once this round has ended.
Show.cutscene = {afterRound = 2}

-- The head that the turn strip shows for each template.
Show.looks = {
    [101] = {icon = 1001}, [102] = {icon = 1002}, [103] = {icon = 1004},
    [201] = {icon = 2001}, [202] = {icon = 2002}, [203] = {icon = 1003},
}

local function Optional(name)
    local found, module = pcall(require, name)
    if found then
        return module
    end
    if not tostring(module):find("module '" .. name .. "' not found", 1, true) then
        error(module, 0)
    end
    return nil
end

-- Seconds from LuaAtk to the first blow of a template's attack: the start of the last effect of
-- its first chain that has more than one, each starting its frames after the one before it
-- started, or landed if that one flies (its end position's fourth value, in hundredths).
local function ImpactTime(effects, chains)
    for chain in (chains or ""):gmatch("[^;]+") do
        local entries = {}
        for id, frames in chain:gmatch("(%d+)_(%d+)") do
            entries[#entries + 1] = {tonumber(id), tonumber(frames)}
        end
        if #entries > 1 then
            local t, flight = 0, 0
            for _, entry in ipairs(entries) do
                t = t + flight + entry[2] / 30
                local row = effects[entry[1]]
                local hundredths = row and row.trajectory ~= 0 and
                    tonumber(tostring(row.end_position):match("^[^,]*,[^,]*,[^,]*,([^,]*)$"))
                flight = (hundredths or 0) / 100
            end
            return t
        end
    end
    return 0.4
end

-- The teams, each unit with its template's effect chains.
local function Teams(effects)
    local chains = effects and effects.units or {}
    Show.impacts = {}
    local teams = {}
    for side, units in pairs(Show.options.teams or battle.teams) do
        teams[side] = {}
        for i, unit in ipairs(units) do
            local copy = {}
            for key, value in pairs(unit) do
                copy[key] = value
            end
            copy.effects = chains[unit.id]
            Show.impacts[unit.id] = ImpactTime(effects or {}, copy.effects and copy.effects.attack)
            teams[side][i] = copy
        end
    end
    return teams
end

-- The show's one thread: it waits on the timers, which run on the battle's scaled time.
local thread
local waits = 0

local function Resume()
    local ok, failure = coroutine.resume(thread)
    if not ok then
        error(debug.traceback(thread, failure), 0)
    end
end

-- A timer under a name of its own (a timer's name is taken until its callback has returned),
-- which dies with the stage: a battle torn down at any moment is simply never resumed.
local function After(seconds, action)
    waits = waits + 1
    Game.CMgrTimer.Instance:AddDelay("BattleShow" .. waits, math.max(seconds, 0), action,
        Mgr.Instance.sceneObject)
end

local function Wait(seconds)
    After(seconds, Resume)
    coroutine.yield()
end

-- One turn as the observer sees it, with what has been shown of it.
local turn = {index = 0}  -- index: the loop's AtkIndex

local function LooksOf(unit)
    return Show.looks[unit.m_ID] or {}
end

-- The attacker runs to its target, swings, and its bullets fly; this returns when the first lands.
local function Approach(unit, target)
    local view, targetView = unit.MyAni, target.MyAni
    local strip = Game.CUIupdate.Instance
    if strip then
        strip:ShowAtkName(unit.AtkName, LooksOf(unit).icon or unit.m_ID, unit.RoleName,
            unit.IsLeft, turn.index)
    end
    local run = view:GetFlyTime(view, targetView)
    if run > 0 then
        view:StartBefAtkFly()
        Wait(run)
    end
    turn.attacked = true
    view:Loop_AtkAtk(targetView)
    -- The attacker's shakes, on the virtual camera: the fight camera follows that one each frame,
    -- so a shake of the fight camera itself would never be seen.
    Game.CMgrCamera.Instance:Lua_CameraShake(view)
    Loop.Instance:AddNorAtkEffect(unit, unit.BulleFlyTime)
    Wait(Show.impacts[unit.m_ID] or 0.4)
end

-- Hands the turn's attack to the EX sequence when this is its turn and its attacker.
local function StartsEx(unit, target)
    local ex = Show.ex[unit.IsLeft and "left" or "right"]
    if not ex or ex.turn ~= turn.index or ex.unit ~= unit.m_ID then
        return false
    end
    local Ex = Optional("Show/Ex")
    if not Ex then
        return false
    end
    local hitIds = {target.m_GameID}
    for i = 0, unit.m_SleSecondary.Count - 1 do
        hitIds[#hitIds + 1] = unit.m_SleSecondary[i].m_GameID
    end
    local length = Ex.Start(unit.MyAni, hitIds)
    Show.shown.ex[#Show.shown.ex + 1] = unit.m_ID
    Engine.Log(("The show plays the EX of %d"):format(unit.m_ID))
    Wait(length or 0)
    return true
end

local observer = {}

function observer.Attack(unit, target)
    turn.struck = true
    if not StartsEx(unit, target) then
        Approach(unit, target)
    end
end

function observer.Hit(attacker, target, how, amount, change)
    local view = target.MyAni
    local critical = how == "critical"
    local kind = (how == "attack" or critical) and Kind.NorAtk or Kind.Skill
    view:HpDown(change, kind, critical, amount + change, 0, 0.6, 1, false)
    view:HitNew()
    attacker.MyAni:Set_SJ_Eff(view)
    Wait(0.3)
end

function observer.Dodge(_, target)
    target.MyAni:HpDown(0, Kind.NorAtk, false, 0, 0, 0.6, 0, false)
    Wait(0.2)
end

-- A supporter's cast: one swing, before the first heal or buff of its turn. What an attacker's
-- skills leave came with its attack.
local function Cast(caster, holder)
    if turn.cast or turn.struck or caster ~= turn.unit then
        return
    end
    turn.cast = true
    local view = caster.MyAni
    view:LuaAtk()
    view:Loop_AddAtkEff_N(holder, 0)
    Wait(Show.impacts[caster.m_ID] or 0.4)
end

function observer.Heal(caster, holder, _, healed)
    Cast(caster, holder)
    holder.MyAni:HpDown(healed, Kind.AddHp, false, 0, 0, 0.6, 1, false)
    Wait(0.3)
end

-- Buff icons by effect name; the icon names are the display's.
local BUFF_ICONS = {Rally = 6, ["Armour Break"] = 5, Barrier = 7, Concussion = 8}

function observer.Buff(caster, holder, name)
    Cast(caster, holder)
    local icon = BUFF_ICONS[name] or 1
    local skill = nil
    for _, entry in pairs(battle.skills) do
        if entry.name == name then
            skill = entry
        end
    end
    local view = holder.MyAni
    view:AddBuff(icon, tostring(icon), skill and skill.turns or 1, name)
    if holder.m_Vertigo and skill and skill.kind == Game.CKQSkill.Enum_Skilltype2.Vertigo then
        -- The stunned idle, with the sparks that follow it, until the unit's stun has passed.
        view:RealStataAni("xy", true)
    end
    Wait(0.2)
end

-- The rules have begun the charge or the stun already; the show lets it play.
function observer.Wait(unit, why)
    local view = unit.MyAni
    if why == "charging" then
        Wait(math.max(view:GetAniTime("gj-0"), 0.6))
    else
        turn.stunned = true
        Wait(0.8)
    end
end

-- The battle's units by game id: a battle with views keeps them in AllRole alone.
local function Units()
    local all, units = Loop.Instance.AllRole, {}
    for id = 1, all.Count do
        units[#units + 1] = all[id]
    end
    return units
end

-- Every living unit's display takes the values that the rules hold at the end of a turn, so that
-- what an EX attack did while the displays were hidden shows as well.
local function SettleDisplays()
    for _, unit in ipairs(Units()) do
        local display = unit.MyAni and unit.MyAni.myHpUi
        if display and not unit.Remove then
            unit:ShowHp()
            display:ShowEndHp()
            display:SetHpStrip()
        end
    end
end

local function AddToStrip(strip, unit)
    strip:AddIcon(unit.m_GameID, LooksOf(unit).icon or unit.m_ID, unit.IsLeft, false)
end

-- The living of the loop's order from its index `from` (from 0) on.
local function AddLivingToStrip(strip, from)
    local order = Loop.Instance.AtkOrderRank
    for i = from, order.Count - 1 do
        if not order[i].Remove then
            AddToStrip(strip, order[i])
        end
    end
end

-- After a death the strip takes the living again: this turn's unit, which the advance then moves
-- out, those still to act in this round, and the next round, which is this one's order but for
-- changes of speed.
local function RestripLiving(strip)
    strip:ClearAllIcon()
    AddToStrip(strip, turn.unit)
    AddLivingToStrip(strip, Loop.Instance.AtkOrderRankIndex + 1)
    AddLivingToStrip(strip, 0)
    strip:IconRank()
end

-- The rules have started the death sequence; the blast and the wreck follow it.
function observer.Death()
    turn.deaths = (turn.deaths or 0) + 1
end

function observer.TurnEnd()
    if Loop.Instance.FightEnd then
        -- While the fight still runs, so that the sound's speed comes back as well.
        Mgr.SetGameSpeed(1)
    end
    local unit = turn.unit
    if turn.stunned and not unit.Remove and not unit.m_Vertigo then
        unit.MyAni:PlayAni(1)  -- its stun has run out at the end of the turn it lost
    end
    if unit and not unit.Remove and turn.attacked then
        local view = unit.MyAni
        local back = view:AtkBackTime()
        view:AtkBack()
        Game.CMgrCamera.Instance:ReCameraScale(0.2)
        Wait(back)
    elseif turn.deaths then
        Wait(0.4)
    end
    if turn.deaths then
        Wait(2.2)  -- the blast and the wreck
    end
    if Show.options.onTurn then
        Show.options.onTurn(turn.index)
    end
    local strip = Game.CUIupdate.Instance
    if strip then
        if turn.deaths then
            RestripLiving(strip)
        end
        strip:NextIcon(1, false)
    end
    Wait(0.25)
    SettleDisplays()  -- once the last heal, which a display applies after 0.3 s, has come in
end

-- The strip takes the living units again in this round's order, which is the next one's but for
-- changes of speed, and the next round's banner passes.
function observer.RoundEnd(round)
    if Show.cutscene and Show.cutscene.afterRound == round then
        local Cutscene = Optional("Show/Cutscene")
        if Cutscene then
            local done = false
            Engine.Log("The show plays the cut-scene")
            Cutscene.Play(function()
                done = true
                Show.shown.cutscenes = Show.shown.cutscenes + 1
            end)
            while not done do
                Wait(0.1)
            end
        end
    end
    local loop, strip = Loop.Instance, Game.CUIupdate.Instance
    if loop.FightEnd or not strip then
        return
    end
    AddLivingToStrip(strip, 0)
    strip:ShowRound()
    Wait(ROUND_BANNER)
end

-- The observer sees each unit's turn begin through the rules: a turn starts when the loop's
-- current unit changes.
local function Observed()
    local loop = Loop.Instance
    return setmetatable({}, {__index = function(_, event)
        local handler = observer[event]
        if not handler then
            return nil
        end
        return function(...)
            local unit = loop.m_SleCBattleRoleData
            if unit ~= turn.unit or loop.AtkIndex ~= turn.index then
                turn = {index = loop.AtkIndex, unit = unit}
            end
            return handler(...)
        end
    end})
end

-- Fills the turn strip with the order of the first round.
local function FillStrip()
    local strip = Game.CUIupdate.Instance
    local order = Loop.Instance.AtkOrderRank
    strip:ClearAllIcon()
    for _ = 1, 2 do
        for i = 0, order.Count - 1 do
            AddToStrip(strip, order[i])
        end
    end
    strip:IconRank()
    strip:ShowRound()
end

-- Every unit flies in to its cell, in the time of the battle's data or in each view's own, which
-- the show leaves as views are made.
local VIEW_FLY_IN = 1.3

local function Entrance()
    for _, unit in ipairs(Units()) do
        unit.MyAni:FlayIn()
    end
    local data = Game.CBattleData
    Wait((data.UseLuaDataFlyIn and VIEW_FLY_IN or data.flyintime) + 0.3)
end

local function Fight()
    Mgr.SetGameSpeed(Show.options.speed or 1)
    Entrance()
    FillStrip()
    Wait(ROUND_BANNER)
    local winner = battle.Play(Observed())
    Wait(1.5)  -- the last clips settle
    Engine.Log("The shown battle has ended: " .. winner .. " wins")
    if Show.options.onEnd then
        Show.options.onEnd(winner)
    end
end

-- Makes the views, builds the teams on them, registers the effect rows and waits for the fight.
-- options: speed (1 or 2), teams (the sample's unless given), onTurn(index), onEnd(winner).
function Show.Start(options)
    Show.options = options or {}
    Show.shown = {ex = {}, cutscenes = 0}
    local effects = Optional("Battle/Effects")
    local teams = Teams(effects)
    local views, gameId = {}, 0
    for _, side in ipairs {"left", "right"} do
        for _, unit in ipairs(teams[side]) do
            gameId = gameId + 1
            local id = gameId
            local looks = unit.effects or {}
            View.CCreatGo(id, unit.name, unit.column, unit.row, side == "left", 0, unit.hp, 1,
                tostring(unit.id), unit.hp, function(view)
                    for cue, name in pairs(looks.audio or {}) do
                        view["Audio_" .. cue] = name
                    end
                    if looks.anchors then
                        view:SetPos(table.unpack(looks.anchors, 1, 6))
                    end
                    views[unit] = view
                end)
        end
    end
    battle.Build(teams, function(unit)
        return assert(views[unit], "there is no figure for the unit " .. unit.id)
    end)
    thread = coroutine.create(Fight)
    Game.CKQEffectShowMgr.CreatEffectPre(function()
        -- A row that the table refuses leaves the others, and the fight that the table starts
        -- once this returns.
        if effects then
            effects.Register()
        end
        local Ex = Optional("Show/Ex")
        if Ex then
            Ex.Register(Show.exFirstId)
        end
    end)
    -- The effect table starts the fight (GameStart) once its rows are in.
    local function Started()
        if Loop.getIsFight() then
            Resume()
        else
            After(0.1, Started)
        end
    end
    Started()
end

return Show
