-- The sample's staged machine cut-scene: the Lancer's special strike on the Brute, with the
-- pilot's portrait first, both machines' HP and a skip button.
--
--   Cutscene.Play(onFinish [, onSkip [, sceneName]])
--       hides the scene `sceneName` (by default the battle stage's) and plays the cut-scene in its
--       place; onFinish() is called once when it ends, however it ends, and onSkip() before it when
--       the player skips. The hidden scene comes back at the end, also when the show cannot be
--       built. Returns at once.
--   Cutscene.Skip()   skips a cut-scene that is playing, as the skip box's confirm button does
--   Cutscene.show     the show string that Play stages; a driver may change its fields
--
-- Every template that the show string names is loaded from the bundles into the cut-scene
-- manager's cache before a show, and released when it ends.

local Cutscene = {}

local role = "ABOriginal/Battle/Role/"

Cutscene.templates = {
    "ABOriginal/Battle/Scene/UI_Root.prefab",
    "ABOriginal/Battle/Scene/s_bat_ay_0001.prefab",
    role .. "cs_lancer.prefab",
    role .. "cs_pilot.prefab",
    role .. "cs_brute_hurt.prefab",
    role .. "camlight/cs_cam_atk.prefab",
    role .. "camlight/cs_cam_def.prefab",
}

-- The 29 fields in their order.
Cutscene.fields = {
    robotAtkPath = "cs_lancer", pilotAtkPath = "cs_pilot", robotDefPath = "cs_brute_hurt",
    -- defdmg is taken off at each of the strike's two hits: 400 in all.
    atkIndex = 1, atkdmg = 0, defdmg = 200, atkMaxHp = 900, defMaxHp = 1000,
    robotAtkName = "Lancer", pilotAtkName = "Rin", robotDefName = "Brute", pilotDefName = "Gor",
    isPlayer = true, atkcurMaxHp = 900, defcurMaxHp = 700, lhStage = 1,
    robotAtkIcon = "lancer", pilotAtkIcon = "rin", robotDefIcon = "brute", pilotDefIcon = "gor",
    atkperformanceScene = "s_bat_ay_0001", defperformanceScene = "", atkWay = 1, atkMoveType = 0,
    IsCapitulate = false, atkCamera = "cs_cam_atk", defCamera = "cs_cam_def",
    IsAtkFly = false, IsDefFly = false,
}

local order = {
    "robotAtkPath", "pilotAtkPath", "robotDefPath", "atkIndex", "atkdmg", "defdmg", "atkMaxHp",
    "defMaxHp", "robotAtkName", "pilotAtkName", "robotDefName", "pilotDefName", "isPlayer",
    "atkcurMaxHp", "defcurMaxHp", "lhStage", "robotAtkIcon", "pilotAtkIcon", "robotDefIcon",
    "pilotDefIcon", "atkperformanceScene", "defperformanceScene", "atkWay", "atkMoveType",
    "IsCapitulate", "atkCamera", "defCamera", "IsAtkFly", "IsDefFly",
}

-- The show string of the fields above.
function Cutscene.ShowString()
    local texts = {}
    for i, name in ipairs(order) do
        texts[i] = tostring(Cutscene.fields[name])
    end
    return table.concat(texts, "|")
end

local StrikeType = {AoYi = 1}
local CutType = {ZhuJue = 1}
local AttackType = {AoYi = 1}

-- Loads whatever the cache lacks as a hidden copy kept across scenes. A cached template that has
-- been destroyed keeps its key until the cache is emptied, so then everything is loaded anew.
local function Prepare(manager)
    local cached = manager._CachePrefabs
    for _, path in ipairs(Cutscene.templates) do
        if cached:ContainsKey(path) and not Engine.Exists(cached[path]) then
            manager:UnLoad()
            break
        end
    end
    for _, path in ipairs(Cutscene.templates) do
        if not Engine.Exists(cached[path]) then
            Game.CMgrRes.Instance:LoadPrefabLua(path, true, function(copy)
                copy:KeepAcrossScenes()
                manager:AddCachePrefab(path, copy)
            end)
        end
        if not Engine.Exists(cached[path]) then
            error(("the cut-scene's template %s is not in the bundles"):format(path), 3)
        end
    end
end

function Cutscene.Play(onFinish, onSkip, sceneName)
    local manager = Game.GorvandelShowManager.Instance
    Prepare(manager)
    if not sceneName then
        local stage = Engine.Find("KQMgr")
        if not stage then
            error("Cutscene.Play needs the battle stage, or the name of the scene to hide", 2)
        end
        sceneName = stage.scene.name
    end
    -- Once it has ended, the templates, the stage, the machines and the scene's record go until
    -- the next show makes them again. The manager lives across scene loads and keeps a scene it
    -- has hidden by name: left there, the first battle's would stand for every later one, which
    -- would then never be hidden. A show that could not be built calls back with the scene's menus
    -- still hidden and what it had built still there: the same release clears it, and the menus
    -- are shown again.
    local function Finished()
        manager:UnLoad()
        for _, hidden in ipairs({manager.m_h1 or false, manager.m_h2 or false}) do
            if hidden and Engine.Exists(hidden) then
                hidden:SetActive(true)
            end
        end
        if onFinish then
            onFinish()
        end
    end
    manager:Ready(Finished, sceneName, nil, onSkip)
    manager:Show(StrikeType.AoYi, CutType.ZhuJue, AttackType.AoYi, Cutscene.ShowString(), "")
end

function Cutscene.Skip()
    Game.GorvandelShowManager.Instance:SkipCutscene()
end

return Cutscene
