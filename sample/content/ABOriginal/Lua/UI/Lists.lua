-- A form that shows the lists: a list of heroes and a grid of items drawn by template modules,
-- and an endless strip of cards that snaps one card a drag.

local Lists = {}

local names = {"青龙 Azure", "白虎 White Tiger", "朱雀 Vermilion", "玄武 Black Tortoise",
               "麒麟 Qilin", "凤凰 Phoenix"}

local function Heroes(count)
    local heroes = {}
    for i = 1, count do
        heroes[i] = {name = names[(i - 1) % #names + 1] .. " " .. i, level = (i * 7) % 60 + 1}
    end
    return heroes
end

local function Items(count)
    local items = {}
    for i = 1, count do
        items[i] = {count = (i * 13) % 99 + 1, rarity = (i * 3) % 4 + 1}
    end
    return items
end

function Lists.Open(onOpen)
    Game.CMgrRes.Instance:LoadPrefabLua("ABOriginal/UI/Lists.prefab", true, function(go)
        Game.CMgrUI.Instance:SetUIRoot(go, true)
        local form = go:GetComponent(Game.UIForm)
        Lists.form = form
        form:SetClick("Back", function() Game.CMgrUI.Instance:Close(go) end)
        local heroes = go:Find("Heroes"):GetComponent(Game.ScrollAdapterHolder)
        heroes:BindItemFun(function(index) form:SetText("Status", "选中 Chose " .. index) end)
        heroes:SetLuaTable(Heroes(500))
        go:Find("Items"):GetComponent(Game.ScrollAdapterGridHolder):SetLuaTable(Items(200))
        local cards = go:Find("Cards"):GetComponent(Game.UILoopList)
        cards:SetLuaCellEvent(function(cell, index)
            cell.sceneObject:Find("Label"):GetComponent(Engine.Text).text = "No." .. index
        end)
        cards:RefillCells(0)
        form:SetText("Status", "500 heroes, 200 items, cards without end")
        if onOpen then onOpen(go) end
    end)
end

return Lists
