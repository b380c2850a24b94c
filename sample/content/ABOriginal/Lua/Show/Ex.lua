-- The EX attacks of the sample's units: one row of texts per unit template, as the effect table
-- keeps EX rows, and the call that stages one on the attacker's view.
--
--   Ex.Register(id)          registers every row in the effect table (ids id, id + 1, ...), which
--                            also caches the rows' 3D effect templates; once per battle, after the
--                            effect table exists and before the first EX
--   Ex.Start(view, hitIds)   stages the EX of the view's unit template on that view; hitIds are
--                            game ids, the main target first; returns the seconds until the
--                            restore, at which Game.CAddSkill.ExNext is called when it is set
--   Ex.ShowHead(id)          flashes the unit's portrait on the EX portrait cut-in, if the screen
--                            has one (Ex.Start does it too)
--
-- A row's times are seconds from the movie's start: the EX camera opens `delay` - 0.8 s after the
-- call and the movie starts `delay` s after it; the main target stands on the 3D effect's hit
-- anchor from `showDelay` to `hideDelay`; everything comes back at `length`.

local Ex = {}

Ex.rows = {
    -- The Lancer, on the left: the cut-in, then a burst of light on the target.
    [101] = {
        delay = 1.6, length = 4.3,
        movie = "Movie", sound = "charge", soundDelay = 6,
        startingPosition = "62,40,0", showDelay = "1.6", hideDelay = "4.0",
        effectPosition = "20,-52,170",
        animation = "Ex_Burst;0;AtkPos;HitPos;0;1",
        schedule = "0_1.5,1.5_1.2_0.5_2.6",
        mirrored = false,
        occupation = 2, head = {40, -110},
    },
    -- The Brute, on the right: the same staging seen mirrored, so that it strikes to the left.
    [201] = {
        delay = 1.6, length = 4.3,
        movie = "Movie", sound = "explosion", soundDelay = 10,
        startingPosition = "38,40,0", showDelay = "1.6", hideDelay = "4.0",
        effectPosition = "-20,-52,170",
        animation = "Ex_Burst;0;AtkPos;HitPos;0;1",
        schedule = "0_1.5,1.5_1.2_0.5_2.6",
        mirrored = true,
        occupation = 3, head = {60, -80},
    },
}

-- The template ids in a fixed order, so that effect ids stay the same from run to run.
local function TemplateIds()
    local ids = {}
    for templateId in pairs(Ex.rows) do
        ids[#ids + 1] = templateId
    end
    table.sort(ids)
    return ids
end

function Ex.Register(firstId)
    local Mgr = Game.CKQEffectShowMgr
    for i, templateId in ipairs(TemplateIds()) do
        local r = Ex.rows[templateId]
        Mgr.Creat_Id_Data(firstId + i - 1, 2, r.length, r.movie, r.schedule, 0, r.animation, 0,
            r.sound, 0, "0", r.startingPosition, r.showDelay, r.hideDelay, r.effectPosition, 0, 0,
            0, "0", 0, "1,1", 0, nil)
    end
end

function Ex.ShowHead(templateId)
    local r = Ex.rows[templateId]
    local portrait = Game.EXHead.Instance
    if r and portrait then
        portrait:ShowExHead(tostring(templateId), r.occupation, r.head[1], r.head[2])
    end
end

function Ex.Start(view, hitIds)
    local templateId = view.roleData.m_ID
    local r = Ex.rows[templateId]
    if not r then
        error(("unit template %s has no EX row"):format(tostring(templateId)), 2)
    end
    view:New_ExAni(hitIds, r.delay, r.length, r.movie, r.sound, r.soundDelay, "0",
        r.startingPosition, r.showDelay, r.hideDelay, r.effectPosition, r.animation, r.schedule,
        2, 0, 0)
    Ex.ShowHead(templateId)
    -- New_ExAni readies the player unmirrored; the flag is read when the movie starts.
    Game.CEffectVideo.Instance._NeedFlip = r.mirrored
    return r.delay + r.length
end

return Ex
