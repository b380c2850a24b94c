-- The frame of the script tests. A case runs as a coroutine, so it can wait for frames.

local cases = {}
local queue = {}

function cases.add(name, body)
    queue[#queue + 1] = {name = name, body = body}
end

function cases.wait(frames)
    for _ = 1, frames or 1 do
        coroutine.yield()
    end
end

function cases.equal(actual, expected)
    if actual ~= expected then
        error(("expected %s, got %s"):format(tostring(expected), tostring(actual)), 2)
    end
end

-- `body` must raise an error whose message holds `text`.
function cases.fails(text, body, ...)
    local succeeded, message = pcall(body, ...)
    if succeeded or not tostring(message):find(text, 1, true) then
        error(("expected an error with '%s', got: %s"):format(text, succeeded and "none" or message), 2)
    end
end

-- Runs the cases in order and quits with the verdict.
function cases.run()
    local runner = coroutine.wrap(function()
        local failures = 0
        for _, case in ipairs(queue) do
            local succeeded, message = xpcall(case.body, debug.traceback)
            if not succeeded then
                failures = failures + 1
                print(("FAILED %s: %s"):format(case.name, message))
            end
        end
        print(failures == 0 and #queue .. " cases passed" or failures .. " cases failed")
        Engine.Quit(failures == 0 and 0 or 1)
    end)
    Game.CMgrTimer.Instance:LuaAdd("cases", 0, 0, runner, nil, true, true, nil)
end

return cases
