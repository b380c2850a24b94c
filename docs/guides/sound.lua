-- Cue sheets name sounds; lanes play them. This script makes its own sheet, so any --data serves.

-- The content cache keeps its files below vexo/android/cn/ab of the data folder, in lower case:
-- "ABOriginal/Guide/Guide.cues" is aboriginal/guide/guide.cues there.
local folder = Engine.Device.persistentDataPath .. "/vexo/android/cn/ab/aboriginal/guide/"
os.execute("mkdir -p '" .. folder .. "'")
local function Write(name, bytes)
    local file = assert(io.open(folder .. name, "wb"))
    file:write(bytes)
    file:close()
end
-- Half a second of a 440 Hz tone: a mono 16-bit WAV at 22050 Hz.
local samples = {}
for i = 0, 11024 do
    local level = math.floor(8000 * math.sin(i * 2 * math.pi * 440 / 22050))
    samples[#samples + 1] = string.pack("<i2", level)
end
local data = table.concat(samples)
Write("beep.wav", string.pack("<c4I4c4c4I4I2I2I4I4I2I2c4I4", "RIFF", 36 + #data, "WAVE", "fmt ", 16,
    1, 1, 22050, 44100, 2, 16, "data", #data) .. data)
Write("guide.cues", '{"cues": {"beep": "beep.wav", "soft": {"file": "beep.wav", "volume": 0.5}}}')

local audio = Game.CMgrAudio.Instance
audio:Init()                                     -- before anything else
audio:AddCueSheet("ABOriginal/Guide/Guide.cues")

-- Categories: 1 music (BGM), 2 effects, 3 voices (Role), 4 battle sounds (Fight), 5 story (Plot).
-- A lane is a category and a name, "Normal" unless another is given. The arguments after the cue
-- are volume, delay and fades in milliseconds: a delay waits on the battle stage (CKQBattleMgr),
-- and without one the play is dropped with an error in the log.
audio:PlayEffect("beep", 1, 0, false, 0, 0, "ui")
audio:PlayEffect("soft", 1, 0, false, 0, 0, "quiet")

-- CheckStatus(category, lane): 0 stopped, 1 preparing, 2 playing, 3 ended, 4 error, and -1 for a
-- lane never used or a category outside 1 to 5.
local EFFECT = 2
local seen = {}
Game.CMgrTimer.Instance:AddRepeat("listen", 0, 0, function()
    seen[#seen + 1] = audio:CheckStatus(EFFECT, "ui") .. audio:CheckStatus(EFFECT, "quiet")
end)
Game.CMgrTimer.Instance:AddDelay("check", 1.5, function()
    Game.CMgrTimer.Instance:Cancel("listen")
    local heard = table.concat(seen, " ")
    assert(heard:find("2"), "the beep played: " .. heard)
    assert(seen[#seen] == "33", "both have ended: " .. seen[#seen])
    assert(audio:CheckStatus(EFFECT, "never") == -1)
    Engine.Quit(0)
end)
