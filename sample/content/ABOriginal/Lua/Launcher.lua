-- The start module: the Lua host runs it when it wakes.

require "Core/Event"

Game.CMgrPool.Instance:Setup()
Engine.Log("The sample has started in the scene " .. Engine.Scene.active.name)
