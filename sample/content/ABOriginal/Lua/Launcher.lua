-- The start module: the Lua host runs it when it wakes.

require "Core/Event"

Game.CMgrPool.Instance:Setup()
-- The UI draws over the main camera, which therefore stays for every scene.
Engine.Find("Main Camera"):KeepAcrossScenes()
Game.CMgrUI.Instance:Init()
Engine.Log("The sample has started in the scene " .. Engine.Scene.active.name)
require "UI/Menu".Open()
