-- The result of a battle: who won, and the way back.

local Result = {}

local ui = Game.CMgrUI.Instance

-- The player leads the left side.
local OUTCOMES = {
    left = {"胜利 Victory", "左方获胜 The left side wins"},
    right = {"失败 Defeat", "右方获胜 The right side wins"},
}

-- `winner` is "left" or "right"; `back` runs once the player has chosen to go back.
function Result.Open(winner, back)
    local outcome = assert(OUTCOMES[winner], "a battle is won by the left or the right")
    -- It stands in the battle's scene, a screen of its own over the scene's: battle scenes turn the
    -- main camera off, and with it the UI root.
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/UI/Result.prefab", true, function(go)
        local form = go:GetComponent(Game.UIForm)
        Result.form = form
        form:SetText("Outcome", outcome[1])
        form:SetText("Winner", outcome[2])
        form:SetClick("Back", function()
            Result.form = nil
            ui:Close(go)
            back()
        end)
        form:SetFunc(function(state)
            Engine.Log("The result has played " .. state)
            Event.Go(EID.ResultShown, winner)
        end)
        form:SetState("Show")
        Engine.Log("The battle is over: the " .. winner .. " side has won")
    end)
end

return Result
