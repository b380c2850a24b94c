-- Scripts have no tick of their own: they add timers, and tweens for what moves.
local timers = Game.CMgrTimer.Instance

-- Per-frame work: a repeating timer with no period and no count runs at every frame until it is
-- cancelled. A progress function after the callback would be handed the seconds elapsed.
local frames = 0
timers:AddRepeat("every frame", 0, 0, function() frames = frames + 1 end)

-- A count of 3: three calls, one a period, then the timer is gone and its name free again.
local beats = {}
timers:AddRepeat("beat", 0.5, 3, function() beats[#beats + 1] = Engine.Time.time end)

-- A tween moves a field to its end over game time; its ease shapes the way there.
local box = Engine.SceneObject("Box")
local arrived = false
Engine.Tween.To(box, "localPosition", Engine.Vector3(4, 0, 0), 1)
    :SetEase(Engine.Ease.OutQuad)
    :OnComplete(function() arrived = true end)

-- A routine of the script's own: a coroutine that a per-frame timer resumes until it ends.
local function Routine(body)
    local routine = coroutine.wrap(function() body() return true end)
    local name = tostring(routine)
    timers:AddRepeat(name, 0, 0, function()
        if routine() then
            timers:Cancel(name)
        end
    end)
end
local function Wait(seconds)
    local until_ = Engine.Time.time + seconds
    repeat coroutine.yield() until Engine.Time.time >= until_
end

Routine(function()
    Wait(0.25)
    assert(frames > 0 and #beats == 0, "no beat before half a second")
    assert(box.localPosition.x > 0 and not arrived, "the box is on its way")
    Wait(1.5)
    assert(#beats == 3 and not timers:IsTimerExist("beat"), #beats .. " beats")
    assert(arrived and math.abs(box.localPosition.x - 4) < 1e-4, "the box arrived")
    timers:Cancel("every frame")
    Engine.Quit(0)
end)
