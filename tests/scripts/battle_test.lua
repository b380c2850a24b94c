local cases = require "cases"
local equal = cases.equal

-- The sample's own scripts, beside the tests in the source tree.
local here = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$")
package.path = package.path .. ";" .. here .. "/../../sample/content/ABOriginal/Lua/?.lua"
local battle = require "Battle/SampleBattle"

local loop = Engine.SceneObject("Battle"):AddComponent(Game.CKQBattleLoop)
loop:SetOnlyData(true)

-- Plays the sample battle headless, and gives the hit points of every unit after each turn, and
-- the turns that units lost to a stun ("13 Lancer").
local function Play(teams)
    battle.Build(teams)
    local turns, stunned, units = {}, {}, Game.CKQBattleLoop.Instance.ListAllRoleData
    local winner = battle.Play {
        Wait = function(unit, why)
            if why == "stunned" then
                stunned[#stunned + 1] = (#turns + 1) .. " " .. unit.RoleName
            end
        end,
        TurnEnd = function()
            local points = {}
            for i = 0, units.Count - 1 do
                points[#points + 1] = units[i].m_HP
            end
            turns[#turns + 1] = table.concat(points, " ")
        end,
    }
    return winner, turns, stunned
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
        "354 1099 600 742 700 490", -- Mortar's blast stuns Lancer and Warden, whose shield
                                    -- takes 160 of 161
        "459 1099 600 742 700 490", -- Cleric keeps its side's turn
        "323 1099 600 742 700 490",
        "323 1099 600 742 700 490", -- Lancer is stunned
        "224 1099 600 742 700 490",
        "224 1099 600 742 700 490", -- and Warden
        "224 1099 600 742 700 490",
        "139 1099 600 742 700 490",
        "244 1099 600 742 700 490",
        "189 1099 600 610 700 490", -- Lancer acts again
        "90 1099 600 610 700 490",
        "90 1099 600 610 700 410",
        "0 938 600 610 700 410", -- Lancer dies
        "0 938 600 610 700 410", -- Cleric has no ally after it to support
        "0 938 505 610 700 410",
        "0 938 505 610 700 330",
        "0 938 395 610 700 330",
        "0 938 395 610 700 330",
        "0 938 395 610 700 330",
        "0 938 300 610 700 330",
        "0 938 300 610 700 330", -- Scout dodges
        "0 938 190 610 700 330",
        "0 938 190 610 700 330",
        "0 938 0 610 700 330", -- Cleric dies
        "0 833 0 610 700 330",
        "0 833 0 610 700 330",
        "0 756 0 610 700 330",
        "0 756 0 610 700 330",
        "0 690 0 610 700 330",
        "0 690 0 610 700 330",
        "0 613 0 610 700 330",
        "0 452 0 610 700 330", -- Mortar stuns Warden again
        "0 386 0 610 700 330",
        "0 386 0 610 700 330",
        "0 309 0 610 700 330",
        "0 309 0 610 700 330",
        "0 243 0 610 700 330",
        "0 243 0 610 700 250",
        "0 166 0 610 700 250",
        "0 5 0 610 700 250",
        "0 0 0 610 700 250", -- Warden dies, and the right side has won
    }
    for attempt = 1, 2 do
        local winner, turns, stunned = Play(battle.teams)
        equal(winner, "right")
        equal(table.concat(stunned, ", "), "13 Lancer, 15 Warden, 43 Warden")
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
    equal(#turns, 134)
    equal(loop.AtkRoundCount, 14)
end)

cases.run()
