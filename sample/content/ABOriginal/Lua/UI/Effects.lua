-- The effects page: shader effects on UI pictures, a blurred still of the screen, and a movie
-- with subtitles.

local Effects = {}

local ui = Game.CMgrUI.Instance
local tiles = {"Gray", "Fade", "Clip", "Wave", "Flow", "Bolt", "Noise", "Twist"}

-- A picture for the effects to work on: warm and cool bands under a light diagonal.
local function picture()
    local size = 64
    local texture = Engine.Texture(size, size)
    for y = 0, size - 1 do
        for x = 0, size - 1 do
            local band = math.floor((x + y) / 8) % 2
            local r = band == 0 and 0.9 or 0.2
            local g = 0.3 + 0.5 * y / size
            local b = band == 0 and 0.2 or 0.85
            texture:SetPixel(x, y, Engine.Color(r, g, b, 1))
        end
    end
    return Engine.Sprite(texture)
end

-- Lightning needs a picture of its bolts: a bright zigzag on black.
local function bolts()
    local size = 64
    local texture = Engine.Texture(size, size)
    for y = 0, size - 1 do
        local x = math.floor(size / 2 + 10 * math.sin(y * 0.45))
        for dx = -1, 1 do
            texture:SetPixel((x + dx) % size, y, Engine.Color(0.7, 0.85, 1, 1))
        end
    end
    return texture
end

function Effects.Open(done)
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/UI/Effects.prefab", true, function(go)
        ui:SetUIRoot(go, true)
        local form = go:GetComponent(Game.UIForm)
        Effects.form = form
        form:SetState("Show")
        local sprite = picture()
        for _, name in ipairs(tiles) do
            form.sceneObject:Find(name):GetComponent(Engine.Image).sprite = sprite
        end
        local bolt = form.sceneObject:Find("Bolt"):GetComponent(Game.UIFX_Lightning)
        bolt._LightningTex = bolts()
        bolt:SetDirty(true)
        -- The still is taken once the page has been drawn, and blurred a frame later.
        local blur = form.sceneObject:Find("Blur"):GetComponent(Game.UIFX_Blur)
        Game.CMgrTimer.Instance:AddDelay("EffectsStill", 0.5, function() blur:ReCaptureInCludeUI() end, go)
        local movie = form.sceneObject:Find("Movie"):GetComponent(Game.VideoContral)
        movie:PlayName("Intro.mp4", "", nil, nil)
        if done then
            done(form)
        end
    end)
end

return Effects
