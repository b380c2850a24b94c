-- One hero of the gallery's list: its name and level, on a row of alternating shades.

local HeroCard = {}
HeroCard.__index = HeroCard

local shades = {Engine.Color(0.18, 0.23, 0.32, 1), Engine.Color(0.22, 0.28, 0.38, 1)}

function HeroCard.New()
    return setmetatable({}, HeroCard)
end

function HeroCard:UpdateIndex(list, index, go)
    local hero = list[index + 1]
    go:Find("Name"):GetComponent(Engine.Text).text = hero.name
    go:Find("Level"):GetComponent(Engine.Text).text = "Lv." .. hero.level
    go:GetComponent(Engine.Image).color = shades[index % 2 + 1]
end

function HeroCard:BindSelect(select)
    self.select = select
end

return HeroCard
