-- The sample's menu: a form with start, battle, teams, lists, widgets, globe and quit buttons. The
-- globe leads to a battle, and a battle's result back here.

local Menu = {}

local ui = Game.CMgrUI.Instance

-- Once its cues are there. Music that plays already is left as it is.
function Menu.PlayMusic()
    Game.CMgrAudio.Instance:PlayBGM("menu", 1, 0, true)
end

-- The form goes below the UI root, which lives across scenes. `status` is shown below the buttons.
function Menu.Open(status)
    -- Battle scenes turn the main camera off, and finds see only active objects.
    Menu.camera = Engine.Find("Main Camera")
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/UI/Menu.prefab", true, function(go)
        ui:SetUIRoot(go, true)
        local form = go:GetComponent(Game.UIForm)
        Menu.form = form
        Menu.hero = go:Find("Hero")
        if status then
            form:SetText("Status", status)
        end
        form:SetFunc(function(state)
            Engine.Log("The menu has played " .. state)
            Event.Go(EID.MenuShown)
        end)
        form:SetState("Show")
        form:SetClick("Start", Menu.Start)
        form:SetClick("Quit", function() Engine.Quit(0) end)
        form:SetClick("Battle", function() Menu.Battle() end)
        form:SetClick("Lists", function() require("UI/Lists").Open() end)
        form:SetClick("Teams", Menu.Teams)
        form:SetClick("Widgets", Menu.Gallery)
        form:SetClick("Globe", Menu.Globe)
        Game.CMgrTimer.Instance:AddDelay("MenuBalls", 0.5, function() Menu.FlyBalls(go) end)
    end)
end

-- Sparks fly from the start button to the title, and burst where they land.
function Menu.FlyBalls(go)
    local from = go:Find("Panel/Start").position
    local to = go:Find("Panel/Title").position
    Game.CMgrFx.Instance:ShowBallFx("MenuBall", "MenuLand", from, to, 4, nil,
        function() Engine.Log("The menu's sparks have landed") end, 3)
end

-- Goes to the field by way of the loading screen.
function Menu.Start()
    -- The hero swings once and goes back to standing.
    Game.CMgrSpine.Instance:SetSpineAnimation(Menu.hero, "attack", false)
    Menu.form:SetText("Status", "载入中 Loading…")
    Game.CMgrScene.Instance:Load("Field", function(loaded)
        Engine.Log(loaded and "The menu has entered the field" or "The field could not be had")
        Menu.form:SetText("Status", loaded and "已进入战场 Entered the field" or "载入失败 Failed")
        Menu.form:SetText("Title", "第一章 · Chapter One")
    end)
end

-- The developers' panel of test teams over the menu, which starts out with the sample's teams.
-- Every kind of test battle plays the teams that the panel's grids show on the sample's one stage;
-- they are stored in the settings "leftdata" and "rightdata" as the panel's Save does.
function Menu.Teams()
    local Teams = require "Battle/Teams"
    local sampleTeams = require("Battle/SampleBattle").teams
    for side, key in pairs {left = "leftdata", right = "rightdata"} do
        if Engine.Settings.GetString(key, "") == "" then
            Engine.Settings.SetString(key, Teams.ToText(sampleTeams[side]))
        end
    end
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/Battle/UI/TeamSetup.prefab", true, function(go)
        ui:SetUIRoot(go, true)
        local panel = go:GetComponent(Game.TestSave)
        local editor = go:Find("SlotEditor")
        Game.UIEvent.Get(go:Find("Back")).OnClick = function()
            Engine.Destroy(go)
            Engine.Log("The teams panel is closed")
        end
        -- What the slot editor shows is kept only by its Save.
        Game.UIEvent.Get(editor:Find("Cancel")).OnClick = function()
            editor:SetActive(false)
        end
        local function start(kind)
            return function()
                panel:OnSaveClick()
                local texts = {left = Engine.Settings.GetString("leftdata", ""),
                    right = Engine.Settings.GetString("rightdata", "")}
                local teams = {}
                for _, side in ipairs {"left", "right"} do
                    local units, wrong = Teams.FromText(texts[side])
                    if not units then
                        Engine.Log(("The %s team cannot play: %s"):format(side, wrong))
                        go:Find("Title"):GetComponent(Engine.Text).text =
                            ("测试队伍 Test teams: the %s team %s"):format(side, wrong)
                        return
                    end
                    teams[side] = units
                end
                Engine.Log(("A %s battle of %s against %s"):format(kind, texts.left, texts.right))
                Engine.Destroy(go)
                Menu.Battle(teams)
            end
        end
        panel:SetFuc_StartPvp(start("PvP"))
        panel:SetFuc_StartPve(start("PvE"))
        panel:SetFuc_StartPvb1(start("boss 1"))
        panel:SetFuc_StartPvb2(start("boss 2"))
        panel:SetFuc_StartPvb3(start("boss 3"))
        Engine.Log("The teams panel is open")
    end)
end

-- Goes by way of the loading screen to a scene of the stage's bundle, whose module `show` sets it
-- up. The scene is let in after the loading screen's callback, so the set-up waits a moment.
-- `shown`, if given, runs once it is.
local function openBundledScene(scene, show, shown)
    Menu.form:SetText("Status", "载入中 Loading…")
    -- The menu's music stops before a battle scene opens.
    Game.CMgrAudio.Instance:StopBGM("", false)
    Game.CMgrScene.Instance:LoadABScene(scene, function(loaded)
        if not loaded then
            Menu.form:SetText("Status", "载入失败 Failed")
            return
        end
        Menu.form.sceneObject:SetActive(false)
        Game.CMgrTimer.Instance:AddDelay("Show" .. scene, 0.1, function()
            require(show).Show()
            if shown then
                shown()
            end
        end)
    end)
end

-- Goes to the battle stage, whose end brings up the result. `teams` are the sample's unless given.
function Menu.Battle(teams)
    local Stage = require "Battle/Stage"
    Stage.teams = teams
    Stage.onEnd = function(winner)
        Stage.onEnd, Stage.teams = nil, nil
        require("UI/Result").Open(winner, Menu.Return)
    end
    openBundledScene("Stage", "Battle/Stage")
end

-- Over the globe: back to the menu, or on to the battle. Like the result, it stands in the globe's
-- scene, since the UI root goes dark with the main camera.
local function openGlobeBar()
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/UI/GlobeBar.prefab", true, function(go)
        local bar = go:GetComponent(Game.UIForm)
        Menu.globeBar = bar
        local function leave(onward)
            return function()
                Menu.globeBar = nil
                ui:Close(go)
                onward()
            end
        end
        bar:SetClick("Fight", leave(Menu.Battle))
        bar:SetClick("Back", leave(Menu.Return))
        Event.Go(EID.GlobeShown)
    end)
end

-- Goes to the chapter globe.
function Menu.Globe()
    openBundledScene("Globe", "Battle/Globe", openGlobeBar)
end

-- What a battle scene leaves behind: the stage's state, and the cameras that the camera manager
-- keeps across scene loads, which would go on drawing under the menu.
local function leaveBattleScene()
    if Engine.Scene.active.name == "Stage" then
        Game.CKQBattleMgr.Instance:CelarRoot()
    end
    local camera = Game.CMgrCamera.Instance
    for _, kept in ipairs {camera.FightCamera, camera.ExCamera, camera.ExAnimationCamera} do
        if kept and kept.sceneObject ~= Menu.camera then
            Engine.Destroy(kept.sceneObject)
        end
    end
end

-- Back from a battle scene, by way of the loading screen to a scene of its own.
function Menu.Return()
    leaveBattleScene()
    Menu.camera:SetActive(true)
    Game.CMgrScene.Instance:Load("Home", function(loaded)
        Engine.Log(loaded and "The menu is back" or "The menu's scene could not be had")
        Menu.form.sceneObject:SetActive(true)
        Menu.form:SetText("Status", "请选择 Choose")
        Menu.form:SetState("Show")
        Menu.PlayMusic()
    end)
end

-- The widget gallery over the menu; `Event.Go(EID.GalleryShown)` says that it is open.
function Menu.Gallery()
    require("UI/Gallery").Open(function() Event.Go(EID.GalleryShown) end)
end

return Menu
