-- The widget gallery: a form that shows the text, number and countdown widgets at work.

local Gallery = {}

local ui = Game.CMgrUI.Instance

local function component(form, path, class)
    return form.sceneObject:Find(path):GetComponent(class)
end

function Gallery.Open(done)
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/UI/Gallery.prefab", true, function(go)
        ui:SetUIRoot(go, true)
        local form = go:GetComponent(Game.UIForm)
        Gallery.form = form
        form:SetClick("Back", function() ui:Close(go) end)
        form:SetState("Show")
        -- The score rolls to whatever its source text says.
        component(form, "ScoreSource", Engine.Text).text = "12345.67"
        component(form, "BarCount", Game.SlideTween):Play(20, 80, 0, 100, 2)
        component(form, "Countdown", Game.TextCd):SetRemain(3725, Game.TextCd.EMode.Per)
        component(form, "Remain", Game.TextRemainTime):SetRemainingTime("2031-01-01", 1)
        local notice = component(form, "Notice", Game.NoticeMove)
        local message = component(form, "Notice/Mask/Message", Engine.Text)
        local notices = {"公告 The gallery is open", "下一条 Next notice"}
        local shown = 1
        notice:BindFinish(function()
            shown = shown % #notices + 1
            message.text = notices[shown]
        end)
        message.text = notices[shown]
        component(form, "Typed", Game.TextEffect):TxtInit("打字机 Typed one by one")
        if done then
            done(form)
        end
    end)
end

return Gallery
