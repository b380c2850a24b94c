-- The start module: the Lua host runs it when it wakes.

require "Core/Event"

Game.CMgrPool.Instance:Setup()
-- The UI draws over the main camera, which therefore stays for every scene.
Engine.Find("Main Camera"):KeepAcrossScenes()
Game.CMgrUI.Instance:Init()
-- The sound lanes and the sample's cues; the UI's tap sound is one of them.
Game.CMgrAudio.Instance:Init()
Game.CMgrAudio.Instance:AddCueSheet("ABOriginal/Sound/Sample.cues")
-- A spark and a click wherever the screen is touched.
Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/Fx/Prefab/Tap.prefab", true, function(tap)
    Game.CMgrUI.Instance:SetClickEffect(tap)
end)
Engine.Log("The sample has started in the scene " .. Engine.Scene.active.name)
require "UI/Menu".Open()
