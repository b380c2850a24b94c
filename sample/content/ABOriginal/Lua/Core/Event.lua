-- The globals through which the client raises script events: Event.Go(EID.Name, ...).

-- An event's id is its name, so the client may raise ones that nothing here listens to.
EID = setmetatable({}, {__index = function(_, name) return name end})

Event = {}

local listeners = {}

function Event.Add(id, listener)
    listeners[id] = listeners[id] or {}
    table.insert(listeners[id], listener)
end

function Event.Remove(id, listener)
    for index, known in ipairs(listeners[id] or {}) do
        if known == listener then
            table.remove(listeners[id], index)
            return
        end
    end
end

function Event.Go(id, ...)
    -- Over a copy: a listener may add or remove others.
    for _, listener in ipairs({table.unpack(listeners[id] or {})}) do
        listener(...)
    end
end
