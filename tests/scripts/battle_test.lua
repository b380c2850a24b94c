local cases = require "cases"
local equal = cases.equal

-- The sample's own scripts, beside the tests in the source tree.
local here = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$")
package.path = package.path .. ";" .. here .. "/../../sample/content/ABOriginal/Lua/?.lua"
local battle = require "Battle/SampleBattle"

local loop = Engine.SceneObject("Battle"):AddComponent(Game.CKQBattleLoop)
loop:SetOnlyData(true)

-- Plays the sample battle headless, and gives the hit points of every unit after each turn.
local function Play(teams)
    battle.Build(teams)
    local turns, units = {}, Game.CKQBattleLoop.Instance.ListAllRoleData
    local winner = battle.Play {
        TurnEnd = function()
            local points = {}
            for i = 0, units.Count - 1 do
                points[#points + 1] = units[i].m_HP
            end
            turns[#turns + 1] = table.concat(points, " ")
        end,
    }
    return winner, turns
end

cases.add("the sample battle plays to the same end every time", function()
    cases.wait()  -- for the battle loop to start
    -- Lancer, Warden, Cleric against Brute, Mortar, Scout.
    local expected = {
        "845 1100 600 898 700 650", -- Lancer hits Brute, who hits back and loses defence
        "746 1100 600 898 700 650",
        "746 1100 600 898 700 570",
        "746 1100 600 898 700 570", -- Mortar charges
        "610 1100 600 898 700 570", -- Scout's critical hit
        "715 1100 600 898 700 570", -- Cleric mends and rallies Lancer
        "660 1100 600 742 700 570", -- the rallied Lancer hits harder
        "561 1100 600 742 700 570",
        "561 1100 600 742 700 490",
        "354 1099 600 742 700 490", -- Mortar's blast; the Warden's shield takes 160 of 161
        "459 1099 600 742 700 490", -- Cleric keeps its side's turn
        "323 1099 600 742 700 490",
        "268 1099 600 586 700 490",
        "169 1099 600 586 700 490",
        "169 1099 600 586 700 410",
        "169 1099 600 586 700 410",
        "84 1099 600 586 700 410",
        "189 1099 600 586 700 410",
        "134 1099 600 430 700 410",
        "35 1099 600 430 700 410",
        "35 1099 600 430 700 330",
        "0 938 600 430 700 330", -- Lancer dies
        "0 938 600 430 700 330", -- Cleric has no ally after it to support
        "0 938 505 430 700 330",
        "0 938 505 430 700 250",
        "0 938 395 430 700 250",
        "0 938 395 430 700 250",
        "0 938 395 430 700 250",
        "0 938 243 430 700 250",
        "0 938 243 430 700 250", -- Scout dodges
        "0 938 133 430 700 250",
        "0 938 133 430 700 250",
        "0 938 0 430 700 250", -- Cleric dies
        "0 833 0 430 700 250",
        "0 833 0 430 700 170",
        "0 756 0 430 700 170",
        "0 756 0 430 700 170",
        "0 651 0 430 700 170",
        "0 651 0 430 700 90",
        "0 574 0 430 700 90",
        "0 413 0 430 700 90",
        "0 347 0 430 700 90",
        "0 347 0 430 700 10",
        "0 270 0 430 700 10",
        "0 270 0 430 700 10",
        "0 204 0 430 700 10",
        "0 204 0 430 700 0", -- Scout dies
        "0 127 0 430 700 0",
        "0 0 0 430 700 0", -- Warden dies, and the right side has won
    }
    for attempt = 1, 2 do
        local winner, turns = Play(battle.teams)
        equal(winner, "right")
        equal(#turns, #expected)
        for turn, points in ipairs(expected) do
            equal(turn .. ": " .. turns[turn], turn .. ": " .. points)
        end
    end
    equal(loop.FightEnd, true)
    equal(loop.LeftWin, false)
    equal(loop.m_LeftTeam.Count, 0)
    equal(loop.ChessboardLeft[1][6], 2) -- the dead keep their cells
end)

cases.add("a bigger battle is decided as well", function()
    local winner, turns = Play(battle.Teams(9))
    equal(winner, "right")
    equal(#turns, 131)
    equal(loop.AtkRoundCount, 14)
end)

cases.run()
