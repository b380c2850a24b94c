local cases = require "cases"
local equal, fails = cases.equal, cases.fails

local function text(name)
    local object = Engine.SceneObject(name)
    return object, object:AddComponent(Engine.Text)
end

cases.add("a countdown keeps pace with the simulated clock", function()
    local object, label = text("Countdown")
    local count = object:AddComponent(Game.TextCd)
    count:SetRemain(5, Game.TextCd.EMode.Per)
    equal(label.text, "0:05")
    cases.wait(105)  -- the text is written about once a second
    equal(label.text, "0:03")
    count:Finish("over")
    equal(label.text, "over")
end)

cases.add("stamps turn into texts and bad ones are errors", function()
    local holder = Engine.SceneObject("Stamps")
    holder:AddComponent(Game.UITimeStamp)
    cases.wait()
    local stamps = Game.UITimeStamp.Instance
    equal(stamps:GetTargetTimeStamp("1000", 1), "61000")
    equal(stamps:GetTargetTimeStamp("soon", 1), "0")
    fails("number", stamps.GetDateByTimestamp, stamps, "soon")
    local _, label = text("Left")
    local ahead = stamps:GetTargetTimeStamp(stamps:GetTodayTimeStampByHM(0, 0), 3 * 24 * 60)
    stamps:StartTextCountDown(ahead, label.sceneObject, "left")
    cases.wait(2)
    assert(label.text:match("^%d%d:%d%d:%d%d$"), label.text)
    stamps:RemoveCountDownText("left")
    equal(stamps.CountDownDic.Count, 0)
end)

cases.add("a rolling number set from a script rolls to it", function()
    local row = Engine.SceneObject("Row")
    row:SetActive(false)
    local _, source = text("Source")
    local digit = Engine.SceneObject("Digit")
    digit:SetParent(row)
    local roll = row:AddComponent(Game.UIRoll_Score)
    roll._targetText = source
    roll._template = digit:AddComponent(Engine.Text)
    roll._numberCount = 4
    row:SetActive(true)
    roll.number = 321
    cases.wait(80)  -- some twenty steps of 0.05 s
    equal(roll._curNumber, 321)
    equal(roll._numbers[0].text .. roll._numbers[1].text .. roll._numbers[2].text, "123")
end)

cases.run()
