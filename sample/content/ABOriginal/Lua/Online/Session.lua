-- Logs in with the publisher and then with the game server.

local Task = require "Core/Task"
local pb = require "pb"

local Session = {userId = 0}

local net, sdk = Game.CMgrNet.Instance, Game.CMgrSdk.Instance
local LOGIN, HEARTBEAT = 1, 1000
local waiting, lastTag = {}, 0

local function onReceive(_, tag, _, body)
    local done = waiting[tag]
    waiting[tag] = nil
    if done then
        done(body)
    end
end

-- Within a task: sends game.<name>Request and returns the game.<name>Reply.
function Session.Ask(id, name, request)
    lastTag = lastTag + 1
    local body = Task.Await(function(done)
        waiting[lastTag] = done
        net:SendReq(id, lastTag, Session.userId, pb.encode("game." .. name .. "Request", request), done)
    end)
    return body and pb.decode("game." .. name .. "Reply", body) or error("the connection is lost", 0)
end

local function publisherAccount()
    sdk:Init()
    assert(Task.Await(function(done) sdk:BriskoInit(done) end) == 0, "the publisher's SDK does not start")
    local code, account = Task.Await(function(done) sdk:BriskoLogin(true, done) end)
    assert(code == 0, "the publisher refuses the login")
    Task.Await(function(done)
        sdk:RegisterTapTapCall(done)
        sdk:StartTapTapCheck(account)
    end)
    return account
end

-- Within a task. Returns the server's greeting; a failure is an error.
function Session.LogIn()
    pb.load(Game.CMgrRes.Instance:Load("ABOriginal/Protocol/game.pb.bytes").bytes)
    local account = publisherAccount()
    local gate = assert(Task.Await(function(done) net:HttpGet(Game.CMgrHot.Instance:GetUrl() .. "/gate", done) end))
    assert(Task.Await(function(done) net:ConnectServer(gate, done) end), "the game server does not answer")
    net:RegisterReceive(onReceive)

    local reply = Session.Ask(LOGIN, "Login", {account = account})
    assert(reply.userId ~= 0, "the game server refuses the login")
    Session.userId, Session.greeting = reply.userId, reply.greeting
    net:CreateLocalTime(reply.serverTime)
    net:OpenHeartbeat(HEARTBEAT, 0, reply.userId, "", function() Event.Go(EID.ConnectionLost) end)
    sdk:BriskoRoleLauncher(tostring(reply.userId), account, "1", "1", "Sample", "0", "0")
    return reply.greeting
end

return Session
