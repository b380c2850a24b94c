-- The sample's teams as the team-setup panel stores them: one record a unit, each ended by ";",
-- of 14 fields joined by "_" (Id, Xing, Lv, Awake, SkillLv, Idle, Tixing, IsBoss and the two
-- followers' three), in attack order. Of these the sample reads the unit's id, which names one of
-- its templates, and Idle, its slot from 1 to 18: rows of six from the back row down to the
-- front one, each from column 1 at the back to column 6 at the front.

local battle = require "Battle/SampleBattle"

local Teams = {}

local FIELDS = 14
local ID, IDLE = 1, 6

function Teams.Slot(unit)
    return (3 - unit.row) * 6 + unit.column
end

-- A side's stored text.
function Teams.ToText(units)
    local records = {}
    for i, unit in ipairs(units) do
        local fields = {tostring(unit.id), "0", "1", "0", "1", tostring(Teams.Slot(unit)), "1", "0",
            "0", "0", "0", "0", "0", "0"}
        records[i] = table.concat(fields, "_") .. ";"
    end
    return table.concat(records)
end

local function Template(id)
    for _, side in pairs(battle.teams) do
        for _, unit in ipairs(side) do
            if unit.id == id then
                return unit
            end
        end
    end
    return nil
end

-- The units of a stored text, in its order, or nil and what is wrong with it.
function Teams.FromText(text)
    local units, taken = {}, {}
    for record in text:gmatch("([^;]*);") do
        local fields = {}
        for field in (record .. "_"):gmatch("([^_]*)_") do
            fields[#fields + 1] = field
        end
        local id, slot = math.tointeger(tonumber(fields[ID])), math.tointeger(tonumber(fields[IDLE]))
        local template = id and Template(id)
        if #fields ~= FIELDS or not template or not slot or slot < 1 or slot > 18 or taken[slot] then
            return nil, ("the record %q is no unit of the sample's in a free slot from 1 to 18")
                :format(record)
        end
        taken[slot] = true
        local unit = {}
        for key, value in pairs(template) do
            unit[key] = value
        end
        unit.row, unit.column = 3 - (slot - 1) // 6, (slot - 1) % 6 + 1
        units[#units + 1] = unit
    end
    if #units == 0 then
        return nil, "the side has no unit"
    end
    return units
end

return Teams
