-- The start module: the Lua host runs it when it wakes.

require "Core/Event"
local Task = require "Core/Task"
local Menu = require "UI/Menu"

Game.CMgrPool.Instance:Setup()
-- The UI draws over the main camera, which therefore stays for every scene.
Engine.Find("Main Camera"):KeepAcrossScenes()
Game.CMgrUI.Instance:Init()
-- The sound lanes and the sample's cues; the UI's tap sound is one of them.
Game.CMgrAudio.Instance:Init()
local function addCues()
    Game.CMgrAudio.Instance:AddCueSheet("ABOriginal/Sound/Sample.cues")
end
-- Bundles come from the server when the cache lacks them, but sounds stream from the cache alone:
-- one that was never filled is filled while the menu shows, and the music begins once it is.
local isCacheFilled = Game.Files.FileExists(Game.CMgrRes.Instance:GetResPath("dep"))
if isCacheFilled then
    addCues()
end
-- A spark and a click wherever the screen is touched.
Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/Fx/Prefab/Tap.prefab", true, function(tap)
    Game.CMgrUI.Instance:SetClickEffect(tap)
end)
Engine.Log("The sample has started in the scene " .. Engine.Scene.active.name)
Menu.Open()
if isCacheFilled then
    Menu.PlayMusic()
else
    Task.Start(function()
        local updated, problem = pcall(require "Online/Update".Run, function() end)
        if not updated then
            Engine.Log("The content could not be brought up to date: " .. tostring(problem))
        end
        addCues()
        Menu.PlayMusic()
        Engine.Log("The content cache is filled at frame " .. Engine.Time.frame)
    end)
end
