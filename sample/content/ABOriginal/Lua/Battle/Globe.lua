-- The chapter globe: a marker for each chapter on a globe that a drag turns. A tap on a marker
-- picks that chapter, names it, and draws a line to it from the corner.

local Globe = {}

local UI = Game.CKQUIMgr

-- Each chapter: id, name, latitude and longitude. Longitude 180 faces the camera.
Globe.chapters = {
    {1, "荒原 Wastes", 12, 160}, {2, "港口 Harbour", 38, 196}, {3, "森林 Forest", -18, 188},
    {4, "高塔 Tower", 52, 148}, {5, "峡谷 Canyon", -4, 214}, {6, "冰原 Ice", -42, 160},
}

-- The line starts at the corner mark, whose middle is this point of the screen.
Globe.lineStart = {160, 120}

function Globe.Show()
    local menuCamera = Engine.Find("Main Camera")
    if menuCamera then
        menuCamera:SetActive(false)
    end
    local view = Engine.Find("GlobeView")
    UI.SetGlobe(view:GetComponent(Engine.RawImage))
    UI.ClearChapterGo()
    Globe.markers = {}
    for _, chapter in ipairs(Globe.chapters) do
        local id = chapter[1]
        Globe.markers[tostring(id)] = UI.CreatChapterGo(tostring(id), chapter[3], chapter[4], id)
    end
    Globe.picked = Engine.Find("Picked"):GetComponent(Engine.Text)
    local ui = Engine.Find("GlobeUI")
    Globe.line = ui:Find("Line"):GetComponent(Engine.RectTransform)
    -- The corner mark, where lines to picked chapters start; there is none before a pick.
    Globe.lineStartMark = ui:Find("Start")
    -- The globe comes round to face its chapters.
    UI.SetGlobe_Z(40)
    UI.SetGlobe_Z_Dt(-40, 1.2)
    local drag = view:GetComponent(Game.UIDrag)
    drag:SetDrag(function(delta) UI.SetGlobe_Z(-delta.x * 0.25) end)
    drag:SetClick(Globe.Pick)
    Engine.Log("The globe is set")
end

-- What a tap on the globe does.
function Globe.Pick()
    local id = UI.ClickGlobe()
    if id == "0" then
        return
    end
    for _, chapter in ipairs(Globe.chapters) do
        if tostring(chapter[1]) == id then
            Globe.picked.text = string.format("第%s章 Chapter %s · %s", id, id, chapter[2])
        end
    end
    local at = UI.GlobeCamera:WorldToScreenPoint(Globe.markers[id].position)
    -- Back to the start before the line is drawn again.
    UI.SetUIPos(Globe.line, Globe.lineStart[1], Globe.lineStart[2], 0)
    Globe.lineStartMark:SetActive(true)
    UI.SetLine(Globe.line, 3, Globe.lineStart[1], Globe.lineStart[2], at.x, at.y)
    Engine.Log("The chapter " .. id .. " is picked")
end

return Globe
