-- One slot of the gallery's item grid: a count on the colour of the item's rarity.

local ItemSlot = {}
ItemSlot.__index = ItemSlot

local rarities = {
    Engine.Color(0.35, 0.38, 0.42, 1),
    Engine.Color(0.25, 0.50, 0.37, 1),
    Engine.Color(0.25, 0.40, 0.65, 1),
    Engine.Color(0.55, 0.33, 0.62, 1),
}

function ItemSlot.New()
    return setmetatable({}, ItemSlot)
end

function ItemSlot:UpdateIndex(list, index, go)
    local item = list[index + 1]
    go:Find("Views/Count"):GetComponent(Engine.Text).text = "×" .. item.count
    go:GetComponent(Engine.Image).color = rarities[item.rarity]
end

function ItemSlot:BindSelect(select) end

return ItemSlot
