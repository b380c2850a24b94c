-- The motion gallery: a form whose components animate themselves as its template sets them up.

local Motion = {}

function Motion.Open(done)
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/UI/Motion.prefab", true, function(go)
        Game.CMgrUI.Instance:SetUIRoot(go, true)
        local form = go:GetComponent(Game.UIForm)
        Motion.form = form
        form:SetState("Show")
        if done then
            done(form)
        end
    end)
end

return Motion
