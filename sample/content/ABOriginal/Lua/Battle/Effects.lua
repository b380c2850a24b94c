-- The sample battle's effect rows, by effect id, with the fields that Creat_Id_Data takes:
--
--     local Effects = require "Battle/Effects"
--     Effects.Register(function(id) end)        -- every row, in id order
--     for id, row in pairs(Effects) do ... end  -- the rows alone
--     Effects.units[101].attack                 -- a template's chains, anchors and sounds
--
-- Offsets are battle units (the stage multiplies them by CBattleData.ALLScal); x points the way
-- the attacker faces. A chain is "id_frame,id_frame;..." in thirtieths of a second, each frame
-- counted from the start (or the landing) of the effect before it. The attack chains count from
-- the call of LuaAtk, so that they meet the "fire" and "hit" events of each template's "gj".

local Effects = {}

-- Effect time types and anchors of the rows.
local NORMAL, HIT, ATTACK = "0", "1", "2"
local ATTACKER, TARGET = "0", "1"
local LOW, MIDDLE = "0", "1"
local STILL, SPIN, ARC, STRAIGHT = 0, 1, 2, 3

local defaults = {
    animated_type = 1, endtime = 1, EffectName = "0", type = HIT, subtype = 0, animation = "0",
    sound_delay = 0, sound = "0", delay = 0, starting_point = ATTACKER,
    starting_position = "0,0,0", end_object = TARGET, endpoint = MIDDLE, end_position = "0",
    trajectory = STILL, effect_type = 0, Flyingspeed = 0, angle = "0", speed = 1, size = "1,1",
    exposure = 0,
}

-- The order in which Creat_Id_Data takes a row's fields.
local order = {
    "id", "animated_type", "endtime", "EffectName", "type", "subtype", "animation",
    "sound_delay", "sound", "delay", "starting_point", "starting_position", "end_object",
    "endpoint", "end_position", "trajectory", "effect_type", "Flyingspeed", "angle", "speed",
    "size", "exposure",
}

local function Row(id, fields)
    local row = {id = id}
    for key, value in pairs(defaults) do
        row[key] = value
    end
    for key, value in pairs(fields) do
        assert(defaults[key] ~= nil, "an effect row has no field " .. key)
        row[key] = value
    end
    Effects[id] = row
end

-- Lancer (101): a glint at the lance's tip as it goes home, and a piercing burst on the target.
Row(1011, {EffectName = "LanceFlash", type = ATTACK, endtime = 0.5, starting_position = "tip",
           sound = "lance"})
Row(1012, {EffectName = "LanceHit", starting_point = TARGET, starting_position = "0,0,-0.25",
           endtime = 0.8, sound = "hit"})
-- Warden (102): a wave off the shield's edge, and a crushing blow with dust.
Row(1021, {EffectName = "BashWave", type = ATTACK, endtime = 0.5, starting_position = "edge",
           sound = "bash"})
Row(1022, {EffectName = "BashHit", starting_point = TARGET, starting_position = "0,0,-0.25",
           endtime = 1, sound = "hit"})
-- Cleric (103): light in the dish, an orb that arcs to the ally, a bloom of repair on it.
Row(1031, {EffectName = "HealGlow", type = ATTACK, endtime = 0.7, starting_position = "lens",
           sound = "heal"})
Row(1032, {EffectName = "HealOrb", starting_position = "1,2,-0.2", end_position = "0,0,0,30",
           trajectory = ARC, Flyingspeed = 6})
Row(1033, {EffectName = "HealBloom", starting_point = TARGET, starting_position = "0,0,-0.25",
           endtime = 1.3})
-- Brute (201): the fist's shock, the quake on the target; each drone's bolt and its burst.
Row(2011, {EffectName = "BruteSlam", type = ATTACK, endtime = 0.8, starting_position = "knuckle",
           sound = "bash"})
Row(2012, {EffectName = "BruteQuake", starting_point = TARGET, endpoint = LOW,
           starting_position = "0,0.3,-0.25", endtime = 1.2, sound = "explosion",
           animation = "0.02,0.12"})
Row(2013, {EffectName = "DroneBolt", starting_position = "-4,5.6,-0.3",
           end_position = "0,0,0,30", trajectory = SPIN, Flyingspeed = 3, sound = "shot"})
Row(2014, {EffectName = "DroneBolt", starting_position = "1,6.9,0.2", end_position = "0,0,0,34",
           trajectory = SPIN, Flyingspeed = 3, sound = "shot"})
Row(2015, {EffectName = "BoltHit", starting_point = TARGET, starting_position = "0,0,-0.25",
           endtime = 0.5, sound = "hit"})
-- Mortar (202): smoke at the muzzle, a shell on a high arc, a blast where it lands.
Row(2021, {EffectName = "MortarMuzzle", type = ATTACK, endtime = 1, starting_position = "muzzle",
           sound = "mortar"})
Row(2022, {EffectName = "MortarShell", starting_position = "2,3.3,-0.2", endpoint = LOW,
           end_position = "0,0,0,80", trajectory = ARC, Flyingspeed = 24})
Row(2023, {EffectName = "MortarBlast", starting_point = TARGET, endpoint = LOW,
           starting_position = "0,0.2,-0.25", endtime = 1.5, sound = "explosion",
           animation = "0.02,0.12"})
-- Scout (203): a muzzle flash, a tracer and a spark where it lands.
Row(2031, {EffectName = "ScoutFlash", type = ATTACK, endtime = 0.25, starting_position = "muzzle",
           sound = "shot"})
Row(2032, {EffectName = "ScoutTracer", starting_position = "1.45,1.7,-0.2",
           end_position = "0,0,0,13", trajectory = STRAIGHT})
Row(2033, {EffectName = "ScoutSpark", starting_point = TARGET, starting_position = "0,0,-0.25",
           endtime = 0.5, sound = "hit"})
-- Shared: effects that follow a unit's clips, placed from its feet.
Row(9001, {EffectName = "StunSparks", type = NORMAL, starting_position = "0,4.3,-0.3",
           effect_type = 1, endtime = 0})
Row(9002, {EffectName = "StunSparks", type = NORMAL, starting_position = "0,7.6,-0.3",
           effect_type = 1, endtime = 0})
Row(9011, {EffectName = "ChargeAura", type = NORMAL, starting_position = "0,1.8,-0.3",
           effect_type = 1, endtime = 0})
Row(9021, {EffectName = "HitSpark", starting_point = TARGET, starting_position = "0,0,-0.3",
           endtime = 0.5})
Row(9031, {EffectName = "RunDust", type = NORMAL, starting_position = "0,0.1,0.1",
           effect_type = 1, endtime = 0})
Row(9032, {EffectName = "JetBurst", type = NORMAL, starting_position = "-0.6,1.2,0.1",
           endtime = 0.6})
Row(9041, {EffectName = "LandingDust", type = NORMAL, starting_position = "0,0,-0.1",
           endtime = 1})

-- What each template shows: its effect chains in the order of CreatRoleData.SetGeneralattack
-- (attack, debut, death, stun, hit, charge, run start, run, turn and run, arrival), the
-- anchors for CAnimation.SetPos (down, middle, top; x then y), the attack distance and the
-- camera shakes for CreatRoleData.SetWpen (each "frames_seconds_vibrato_randomness_x_y_z", its
-- frames counted from LuaAtk, then from the shake before) and its cue names. Melee machines
-- run up to their targets; the others shoot from their cells (a negative distance keeps them
-- there, but for a target in their own row, so they are best not sent at all) and the brute
-- never leaves its place.
local function Unit(attack, stun, reach, shakes, anchors)
    local runs = reach > 0
    return {
        attack = attack, debut = "9041_0", death = "0", stun = stun, hit = "9021_0",
        build = "9011_0", pd0 = runs and "9032_0" or "0", pd1 = runs and "9031_0" or "0",
        hc1 = runs and "9031_0" or "0", hc2 = "0", anchors = anchors, reach = reach,
        melee = runs, shakes = shakes,
        audio = {Dead = "explosion", Dc = "jet", Accumulate = "charge"},
    }
end

local units = {
    [101] = Unit("1011_15,1012_1", "9001_0", 3.5, "16_0.15_12_60_1.5_1.5_0",
                 {0, 0.2, 0, 2.6, 0, 5.4}),
    [102] = Unit("1021_16,1022_1", "9001_0", 3, "17_0.2_14_60_2.5_2.5_0",
                 {0, 0.2, 0, 2.4, 0, 4.8}),
    [103] = Unit("1031_8,1032_5,1033_0", "9001_0", -100, "0", {0, 0.6, 0, 2.6, 0, 4.6}),
    [201] = Unit("2011_20,2012_1;2013_18,2015_0;2014_24,2015_0", "9002_0", 0,
                 "21_0.3_16_70_4_4_0,10_0.12_10_50_1.5_1.5_0", {0, 0.2, 0, 4, 0, 8.2}),
    [202] = Unit("2021_16;2022_16,2023_0", "9001_0", -100, "40_0.25_14_60_3_3_0",
                 {0, 0.2, 0, 2, 0, 4.6}),
    [203] = Unit("2031_9,2032_0,2033_0;2031_15,2032_0,2033_0", "9001_0", -100,
                 "13_0.08_10_50_0.8_0.8_0,6_0.08_10_50_0.8_0.8_0", {0, 0.2, 0, 2.6, 0, 4.6}),
}

-- Registers every row with the battle's effect table, one by one in id order; `cell(id)` is called
-- for each. A row that the table refuses is logged and the others still come in.
local function Register(cell)
    local ids = {}
    for id in pairs(Effects) do
        ids[#ids + 1] = id
    end
    table.sort(ids)
    for _, id in ipairs(ids) do
        local row, values = Effects[id], {}
        for i, key in ipairs(order) do
            values[i] = row[key]
        end
        values[#order + 1] = cell or function() end
        local ok, failure = pcall(Game.CKQEffectShowMgr.Creat_Id_Data,
            table.unpack(values, 1, #order + 1))
        if not ok then
            Engine.LogError(("The effect row %d is refused: %s"):format(id, failure))
        end
    end
end

-- Kept out of the rows' own keys, so that pairs() gives rows alone.
return setmetatable(Effects, {__index = {units = units, Register = Register, order = order}})
