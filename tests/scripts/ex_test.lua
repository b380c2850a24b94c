local cases = require "cases"
local equal = cases.equal

-- An EX attack started from a script, through the sample's module, on a bare battle stage that
-- the script builds: the stage and its roots, the fight and EX cameras, the movie player and its
-- quad, and three unit views without figures.
local here = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$")
package.path = package.path .. ";" .. here .. "/../../sample/content/ABOriginal/Lua/?.lua"
local Ex = require "Show/Ex"

local function Object(name, parent)
    local object = Engine.SceneObject(name)
    if parent then
        object:SetParent(parent)
    end
    return object
end

local fight = Object("Main Camera")
fight.tag = "MainCamera"
local fightCamera = fight:AddComponent(Engine.Camera)
for i = 0, 5 do
    Object("Part" .. i, fight)
end
local exCamera = Object("EXCamera"):AddComponent(Engine.Camera)
exCamera.sceneObject:SetActive(false)
Object("WhiteScene"):AddComponent(Engine.SpriteRenderer)
Object("EffectRoot")
local ui = Object("UI_Full")
local kq = Object("KQMgr")
Object("LeftRoot", kq)
Object("RightRoot", kq)
local stage = kq:AddComponent(Game.CKQBattleMgr)
stage:init()
local camera = Game.CMgrCamera.Instance
camera.FightCamera = fightCamera
camera.ExAnimationCamera = exCamera
Game.CMgrAudio.Instance:Init()
local loop = Object("Battle"):AddComponent(Game.CKQBattleLoop)
local effects = Object("Effects")
effects:AddComponent(Game.CKQEffectShowMgr)
effects:AddComponent(Game.CKQTurnEffectMgr)
local quad = Object("EXUSM")
quad:AddComponent(Engine.MoviePlayer)
quad:AddComponent(Engine.MeshRenderer)
local video = Object("Video"):AddComponent(Game.CEffectVideo)
video.EXUSM = quad

local function Unit(gameId, templateId, isLeft, column, row)
    local root = isLeft and Game.CKQBattleMgr.LeftRoot or Game.CKQBattleMgr.RightRoot
    local object = Object("Unit" .. gameId, root)
    local view = object:AddComponent(Game.CAnimation)
    local data = Object("Data" .. gameId):AddComponent(Game.CBattleRoleData)
    data.m_GameID, data.m_ID, data.IsLeft, data.PosX, data.PosY =
        gameId, templateId, isLeft, column, row
    data.MyAni, view.roleData = view, data
    view.GameID, view.thisisleft, view.PosXY = gameId, isLeft, {column, row}
    loop.AllRole:Add(gameId, data)
    if isLeft then loop.m_LeftTeam:Add(data) else loop.m_RightTeam:Add(data) end
    return view
end

local lancer = Unit(1, 101, true, 2, 1)
local brute = Unit(7, 201, false, 1, 1)
Unit(9, 202, false, 2, 2)

local function Seconds(seconds)
    cases.wait(math.floor(seconds / 0.02 + 0.5))
end

local nexts = 0
Game.CAddSkill.ExNext = function() nexts = nexts + 1 end

cases.add("an EX started from a script slows the fight, lowers the music and calls the next", function()
    cases.wait()
    Game.CKQBattleLoop.setIsFight(true)
    Game.CKQBattleMgr.SetGameSpeed(2)
    Game.CMgrAudio.Vol_BGM = 0.8
    local restore = Ex.Start(lancer, {7, 0, 9})
    equal(Engine.Time.timeScale, 1)
    equal(video._NeedFlip, false)
    Seconds(Ex.rows[101].delay + 0.1)
    equal(math.abs(Game.CMgrAudio.Vol_BGM - 0.4) < 1e-6, true)
    equal(ui.activeSelf, false)
    equal(video.Mirror.flipHorizontal, false)
    Seconds(restore - Ex.rows[101].delay - 0.2)
    equal(nexts, 0)
    Seconds(0.2)
    equal(nexts, 1)
    equal(Engine.Time.timeScale, 2)
    equal(math.abs(Game.CMgrAudio.Vol_BGM - 0.8) < 1e-6, true)
    equal(ui.activeSelf, true)
end)

cases.add("the right side's EX is mirrored while its movie plays", function()
    nexts = 0
    Ex.Start(brute, {1})
    Seconds(Ex.rows[201].delay + 0.1)
    equal(video.Mirror.flipHorizontal, true)
    Seconds(2)
    equal(video.Mirror.flipHorizontal, false)
    Seconds(3)
    equal(nexts, 1)
end)

cases.add("a malformed row or a unit that is not in the battle is an error to the script", function()
    cases.fails("end_position", lancer.New_ExAni, lancer, {7}, 2, 5, "Movie", "0", 0, "0",
        "50,40", "1", "3", "1,2", "0", "0_1,0_1", 2, 0, 0)
    cases.fails("99", lancer.New_ExAni, lancer, {99}, 2, 5, "Movie", "0", 0, "0", "50,40", "1",
        "3", "0", "0", "0_1,0_1", 2, 0, 0)
    cases.fails("no EX row", Ex.Start, Unit(20, 999, true, 3, 3), {7})
    equal(Engine.Time.timeScale, 2)
    equal(nexts, 1)
end)

cases.run()
