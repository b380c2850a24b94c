-- Walks the sample's road from the open menu by itself, pressing each button on the way as a player
-- would: the chapter globe, a battle and its result, the menu again and the widget gallery.

local Task = require "Core/Task"
local Menu = require "UI/Menu"

local Road = {}

-- How long each place stays on screen before the next press, in seconds of game time.
local LOOK = 1.5

-- What a click on the form's button would call.
local function press(form, name)
    local event = Game.UIEvent.Get(form:GetCacheGo(name))
    event.OnClick(event._Button, event.userData)
end

-- Within a task: presses, and waits for the script event `id` that says the press has led on.
local function pressUntil(form, name, id)
    Engine.Log("The road presses " .. name)
    Task.Await(function(done)
        local function heard()
            Event.Remove(id, heard)
            done()
        end
        Event.Add(id, heard)
        press(form, name)
    end)
    Task.Sleep(LOOK)
end

-- Runs `done` at the end, within its task, with the gallery open over the menu.
function Road.Walk(done)
    Task.Start(function()
        Task.Sleep(LOOK)
        pressUntil(Menu.form, "Globe", EID.GlobeShown)
        pressUntil(Menu.globeBar, "Fight", EID.ResultShown)
        pressUntil(require("UI/Result").form, "Back", EID.MenuShown)
        pressUntil(Menu.form, "Widgets", EID.GalleryShown)
        Engine.Log("The road is walked")
        done()
    end)
end

-- Leaves the gallery for the menu, where the road starts again.
function Road.CloseGallery()
    press(require("UI/Gallery").form, "Back")
end

return Road
