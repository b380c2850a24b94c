-- Lets a script read top to bottom although the client answers through callbacks.

local Task = {}

local function resume(task, ...)
    local succeeded, problem = coroutine.resume(task, ...)
    if not succeeded then
        error(debug.traceback(task, problem), 0)
    end
end

-- Runs `body` up to its first wait.
function Task.Start(body, ...)
    resume(coroutine.create(body), ...)
end

-- Within a task: calls `start(done)`, and returns what `done` is first called with.
function Task.Await(start)
    local task, results, isWaiting = coroutine.running(), nil, false
    start(function(...)
        if not results then
            results = table.pack(...)
            if isWaiting then
                resume(task)
            end
        end
    end)
    if not results then
        isWaiting = true
        coroutine.yield()
    end
    return table.unpack(results, 1, results.n)
end

local sleeps = 0

-- Of game time.
function Task.Sleep(seconds)
    sleeps = sleeps + 1
    Task.Await(function(done) Game.CMgrTimer.Instance:AddDelay("Task" .. sleeps, seconds, done) end)
end

return Task
