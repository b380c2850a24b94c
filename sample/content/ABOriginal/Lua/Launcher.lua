-- The start module: the Lua host runs it when it wakes. It brings the content up to date under a
-- progress bar, logs in, and opens the menu. With nobody to play, it walks the road by itself.

require "Core/Event"
local Task = require "Core/Task"
local Menu = require "UI/Menu"

Game.CMgrPool.Instance:Setup()
-- The UI draws over the main camera, which therefore stays for every scene.
Engine.Find("Main Camera"):KeepAcrossScenes()
local ui = Game.CMgrUI.Instance
ui:Init()
-- The sound lanes and the sample's cues; the UI's tap sound is one of them.
Game.CMgrAudio.Instance:Init()
-- Sounds stream from the cache alone, so a cache that was never filled has its cues once it is.
local hasCues = false
local function addCues()
    if not hasCues and Game.Files.FileExists(Game.CMgrRes.Instance:GetResPath("dep")) then
        Game.CMgrAudio.Instance:AddCueSheet("ABOriginal/Sound/Sample.cues")
        hasCues = true
    end
end
addCues()
-- A spark and a click wherever the screen is touched.
Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/Fx/Prefab/Tap.prefab", true, function(tap)
    Game.CMgrUI.Instance:SetClickEffect(tap)
end)
Engine.Log("The sample has started in the scene " .. Engine.Scene.active.name)

-- Each stage of the update fills its own stretch of the bar.
local STAGES = {
    download = {"下载 Downloading", 0, 0.5},
    unpack = {"解压 Unpacking", 0.5, 0.8},
    files = {"更新文件 Fetching files", 0.8, 1},
}

-- The update form: a step, a bar with its percentage, and a retry button for when a step fails.
local Launch = {}

function Launch.Show(step, share)
    Launch.form:SetText("Step", step)
    if share then
        Launch.fill.fillAmount = share
        Launch.form:SetText("Percent", string.format("%d%%", math.floor(share * 100)))
    end
end

-- Within a task. False, with the form saying why, if a step fails.
function Launch.Run()
    Launch.form:SetActive("Retry", false)
    Launch.Show("检查更新 Checking for updates…", 0)
    local shown = 0
    local updated, fetched = pcall(require "Online/Update".Run, function(stage, progress)
        local name, from, to = table.unpack(STAGES[stage])
        -- The bar never goes back, though a stage may start over.
        shown = math.max(shown, from + (to - from) * progress)
        Launch.Show(name, shown)
    end)
    if not updated then
        return Launch.Fail("更新失败 The update failed", fetched)
    end
    addCues()
    Launch.Show("已是最新 Up to date", 1)
    Engine.Log("The content is up to date: fetched " .. fetched .. " files")

    Launch.Show("登录中 Logging in…")
    local loggedIn, greeting = pcall(require "Online/Session".LogIn)
    if not loggedIn then
        return Launch.Fail("登录失败 The login failed", greeting)
    end
    Launch.Show(greeting)
    Engine.Log("Logged in: " .. greeting)
    return true, greeting
end

function Launch.Fail(what, problem)
    Engine.Log(what .. ": " .. tostring(problem))
    Launch.Show(what .. ": " .. tostring(problem))
    Launch.form:SetActive("Retry", true)
    return false
end

-- Runs the update and the login until both have worked, then opens the menu.
function Launch.Start()
    Task.Start(function()
        local done, greeting = Launch.Run()
        if not done then
            return
        end
        Task.Sleep(0.5)
        ui:Close(Launch.form.sceneObject)
        Launch.form = nil
        Menu.Open(greeting)
        Menu.PlayMusic()
        if Engine.Device.isUnattended then
            -- `done` runs within the road's task, so it may wait for the gallery to settle.
            require("Road").Walk(function()
                Task.Sleep(1.5)
                Engine.Quit(0)
            end)
        end
    end)
end

Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/UI/Update.prefab", true, function(go)
    ui:SetUIRoot(go, true)
    Launch.form = go:GetComponent(Game.UIForm)
    Launch.fill = Launch.form:GetCacheGo("Fill"):GetComponent(Engine.Image)
    Launch.form:SetClick("Retry", Launch.Start)
    Launch.form:SetState("Show")
    Launch.Start()
end)
Event.Add(EID.ConnectionLost, function()
    if Menu.form then
        Menu.form:SetText("Status", "连接中断 The connection is lost")
    end
end)
