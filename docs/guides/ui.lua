-- A button that counts its clicks, built by hand and then from a template.

-- A canvas draws its children over the screen; its raycaster lets clicks find them.
local canvas = Engine.SceneObject("Canvas")
canvas:AddComponent(Engine.Canvas)
canvas:AddComponent(Engine.GraphicRaycaster)
-- Without an event system in the scene, every click is dropped without a word.
Engine.SceneObject("Events"):AddComponent(Engine.EventSystem)

-- A button is an image that takes clicks and a Button that reports them.
local button = Engine.SceneObject("Button")
button:SetParent(canvas, false)  -- false: keep the local placement, under the canvas
button:AddComponent(Engine.Image).color = Engine.Color(0.2, 0.5, 1, 1)
local place = button:GetComponent(Engine.RectTransform)
place.anchorMin = Engine.Vector2(0, 0)  -- anchored to the canvas's bottom left corner
place.anchorMax = Engine.Vector2(0, 0)
place.anchoredPosition = Engine.Vector2(150, 100)  -- the middle, 150 right and 100 up
place.sizeDelta = Engine.Vector2(200, 80)

local label = Engine.SceneObject("Label")
label:SetParent(button, false)
local text = label:AddComponent(Engine.Text)
text.text = "0"
text.alignment = Engine.Alignment.Center

local clicks = 0
button:AddComponent(Engine.Button).onClick:AddListener(function()
    clicks = clicks + 1
    text.text = tostring(clicks)
end)

-- SetParent(parent) keeps where an object is in the world and changes its local placement to
-- match; SetParent(parent, false) keeps the local placement, so the object moves with the parent.
local panel, badge = Engine.SceneObject("Panel"), Engine.SceneObject("Badge")
panel.position, badge.position = Engine.Vector3(2, 0, 0), Engine.Vector3(5, 0, 0)
badge:SetParent(panel)
assert(badge.position.x == 5 and badge.localPosition.x == 3)
badge:SetParent(nil)
badge.position = Engine.Vector3(5, 0, 0)
badge:SetParent(panel, false)
assert(badge.localPosition.x == 5 and badge.position.x == 7)

-- The same from a template of the package: its UIForm caches the children that it names.
local form = Engine.Instantiate(Engine.LoadResource("Guide/Counter").root):GetComponent(Game.UIForm)
local added = 0
form:SetClick("Add", function()
    added = added + 1
    form:SetText("Count", tostring(added))
end)

-- Screen points count from the bottom left. Each click goes in as a player's would, is taken up
-- at the next frame, and reaches the topmost graphic under it.
local middle = Engine.Vector2(Engine.Screen.width / 2, Engine.Screen.height / 2)
local steps = {
    function() Engine.Input.Click(Engine.Vector2(150, 100)) end,
    function() Engine.Input.Click(Engine.Vector2(160, 110)) end,
    function() Engine.Input.Click(middle) end,
    function()
        assert(clicks == 2, "the button counted " .. clicks)
        assert(text.text == "2")
        assert(added == 1, "the form's button counted " .. added)
        assert(form:GetCacheGo("Count"):GetComponent(Engine.Text).text == "1")
        Engine.Quit(0)
    end,
}
local step = 0
Game.CMgrTimer.Instance:AddRepeat("clicks", 0.1, #steps, function()
    step = step + 1
    steps[step]()
end)
