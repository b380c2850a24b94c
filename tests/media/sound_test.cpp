/*
 * Plays generated tones through the script-facing audio manager, and in some tests straight
 * through the mixer, and checks what is heard and which statuses are reported. The fixture writes
 * the tones, the settings and a cue sheet to a scratch folder before the manager starts. Time
 * moves in two ways: pulling frames from the mixer yields the sound for measuring level and pitch,
 * while running game frames drives delays and statuses. Later tests look at lanes, the limit on
 * voices, and how decoded sound is kept, shared and streamed.
 */
#include <algorithm>

#include "frame/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_decoder.h"
#include "platform/device/device.h"
#include "support/game_test.h"
#include "support/tones.h"

namespace tactics {
namespace {

class Sounds : public GameTest {
protected:
    // The files must be written before Init() and AddCueSheet() read them. They are stored in
    // lower case, while the script asks for "ABOriginal/Test.cues" and one cue names "Low.wav", so
    // the lookup must not depend on case. The low tone lasts 1 s at 440 Hz and the high one 5 s at
    // 1000 Hz; the waiting times below are chosen around these lengths.
    Sounds() {
        Cache("tavrel.acf", R"({"voices": 3})");
        Cache("low.wav", ToneFile(440, 1));
        Cache("high.wav", ToneFile(1000, 5));
        Cache("junk.wav", "RIFF and nothing that could be played");
        Cache("test.cues", R"({"cues": {"low": "Low.wav", "high": "high.wav", "broken": "junk.wav",
            "lost": "lost.wav", "soft": {"file": "low.wav", "volume": 0.5}}})");
        Lua(R"(Audio = Game.CMgrAudio
               audio = Audio.Instance
               audio:Init()
               audio:AddCueSheet("ABOriginal/Test.cues"))");
    }

    void Cache(const std::string& name, std::string_view content) {
        Scratch().Write("data/vexo/android/cn/ab/aboriginal/" + name, content);
    }

    static SoundFrames Hear(double seconds) {
        SoundFrames frames(std::lround(seconds * kSampleRate));
        Service<Mixer>().Pull(frames);
        return frames;
    }
    /// How loud it is after that long, where a cue at full volume gives 1.
    static float LevelAfter(double seconds) {
        // A cue at full volume peaks at 0.5, hence the doubling. The 0.005 s measured holds 2.2
        // periods of the 440 Hz tone, enough to contain its peak, and moves the sound on by that
        // much as well.
        Hear(seconds);
        return 2 * Peak(Hear(0.005));
    }

    // The type is the sound category: in these tests 1 is music, 2 effects, 3 roles and 4 fights.
    // The aid names a lane within it, and -1 means that there is no such lane.
    int Status(int type, std::string_view aid = "Normal") {
        return Eval<int>(fmt::format("audio:CheckStatus({}, '{}')", type, aid));
    }

    Handle<Component> ProvideStage() {
        const Handle<Component> stage = SceneObject::Create("Stage")->AddComponent<CueSource>();
        // Delayed plays find the object they wait on through this function; a test that does not
        // call ProvideStage() has no stage.
        Service<DelayedSoundHost>().find = [stage] { return stage; };
        return stage;
    }
};

TEST_F(Sounds, VolumesMultiply) {
    Lua("Audio.Vol_All, Audio.Vol_Effect = 0.5, 0.8 audio:PlayEffect('soft', 0.5)");
    // The cue's own 0.5, the play's 0.5, 0.5 for all and 0.8 for effects multiply to 0.1. With the
    // overall volume at 1 the same sound gives 0.2, and the music volume of 0 does not touch it.
    EXPECT_NEAR(LevelAfter(0.05), 0.1, 0.002);
    Lua("Audio.Vol_All, Audio.Vol_BGM = 1, 0");
    EXPECT_NEAR(LevelAfter(0.05), 0.2, 0.002);
    EXPECT_NEAR(Pitch(Hear(0.5)), 440, 3);
    // In Lua 0/0 is NaN. It must come out as silence and not spread into the mixed samples.
    Lua("Audio.Vol_Effect = 0/0");
    EXPECT_EQ(LevelAfter(0.05), 0);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Sounds, MusicFadesInAndOut) {
    Lua("audio:PlayBGM('high')");
    // The fade is linear over one second, so the level after 0.25 s is 0.25. Fading out, 0.75 s
    // leaves 0.25 again.
    EXPECT_NEAR(LevelAfter(0.25), 0.25, 0.01);
    Lua("audio:PlayBGM('high', 0.1) audio:StopBGM('', false)");  // neither changes anything
    EXPECT_NEAR(LevelAfter(1), 1, 0.01);
    Lua("audio:StopBGM()");
    // The status drops to 0 at once, while the music can still be heard fading.
    EXPECT_EQ(Status(1), 0);
    EXPECT_NEAR(LevelAfter(0.75), 0.25, 0.01);
    EXPECT_EQ(LevelAfter(0.3), 0);
}

TEST_F(Sounds, ALoopHasNoSeamAndAPauseToggles) {
    Lua("audio:PlayPlot('low', 1, 0, true)");
    // 3.5 s of a 1 s tone crosses its end three times. A 440 Hz sine that peaks at 0.5 moves by
    // about 0.03 from frame to frame at 44.1 or 48 kHz, so a click at a seam would exceed 0.04.
    const SoundFrames heard = Hear(3.5);
    for (size_t i = 1; i < heard.size(); ++i) {
        ASSERT_LT(std::abs(heard[i].x - heard[i - 1].x), 0.04) << i;
    }
    Lua("audio:PauseAll()");
    EXPECT_EQ(LevelAfter(0), 0);
    // Pausing a lane that is already paused lets it play on.
    Lua("audio:PausePlot('Normal')");
    EXPECT_NEAR(LevelAfter(0), 1, 0.01);
}

TEST_F(Sounds, BattleSoundsFollowTheSpeedAtTheirOwnPitch) {
    for (const double speed : {2.0, 0.5}) {
        Lua(fmt::format("Audio.Vol_Speed = {} audio:PlayFightLap('low')", speed));
        // At speed 2 the 1 s tone lasts 0.5 s: the pitch is taken over 0.45 s, the tone is still
        // loud just after, and 0.075 s later it is over. At 0.5 the same points fall at 1.8 s and
        // beyond 2 s.
        EXPECT_NEAR(Pitch(Hear(0.9 / speed)), 440, 5);
        EXPECT_GT(LevelAfter(0), 0.8);
        EXPECT_EQ(LevelAfter(0.15 / speed), 0);
    }
    Lua("Audio.Vol_Speed = 0");
    EXPECT_THAT(TakeLog(), HasSubstr("refused"));
    // The stretch is the inverse of the speed, so 2 belongs to the earlier speed of 0.5, which the
    // refused 0 left in place.
    EXPECT_EQ(CMgrAudio::Instance().Owner().GetComponentInChildren<CueSource>()->TimeStretch(), 2);
}

TEST_F(Sounds, StatusesAdvanceWithNoDeviceAndNoGameTime) {
    EXPECT_EQ(Status(3), -1);
    // With the time scale at 0 only unscaled time can move the 1 s sound on: it still plays after
    // 0.9 s and is over after 1.1 s.
    Lua("Engine.Time.timeScale = 0 audio:PlayRole('low')");
    EXPECT_EQ(Status(3), 1);
    EXPECT_EQ(Status(7), -1);
    RunSeconds(0.9);
    EXPECT_EQ(Status(3), 2);
    RunSeconds(0.2);
    EXPECT_TRUE(Eval<bool>("audio:CheckRoleStatus('Normal')"));
}

TEST_F(Sounds, ADevicePullsWhatAnotherThreadDecodes) {
    // The dummy driver must be chosen before the mixer is asked for, and both flags are off only
    // around that request. Afterwards the test neither runs frames nor pulls sound, so only the
    // device can bring the status to 3.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Device& device = Service<Device>();
    device.isHeadless = device.isClockSimulated = false;
    Service<Mixer>();
    device.isHeadless = device.isClockSimulated = true;
    Lua("Audio.Vol_Speed = 8 audio:PlayFight('') Audio.Vol_Speed = 8 audio:PlayFight('low')");
    // At eight times the speed the tone takes an eighth of a second; the bound of 2000 waits, at
    // least 20 s, only keeps a failure from hanging.
    for (int i = 0; i < 2000 && Status(4) != 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Status(4), 3);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Sounds, BadContentIsLoggedAndGivesTheErrorStatus) {
    for (const char* cue : {"broken", "lost", "unknown"}) {
        Lua(fmt::format("audio:PlayEffect('{}')", cue));
        RunFrames(2);
        EXPECT_EQ(Status(2), 4) << cue;
        EXPECT_THAT(TakeLog(), HasSubstr(cue));
    }
    // A cue may not name a file that leads out of the content folder; the sheet's entry is logged
    // instead.
    Cache("bad.cues", R"({"cues": {"a": "../../secret"}})");
    Lua("audio:AddCueSheet('ABOriginal/bad.cues') audio:AddCueSheet('none.cues')");
    EXPECT_THAT(TakeLog(), testing::AllOf(HasSubstr("outside"), HasSubstr("none.cues")));
}

TEST(SoundFiles, RatesBeyondAnyRecordingAreErrors) {
    for (const int rate : {999, 384'001, 889'462'592}) {
        Bytes file = ToneFile(440, 0.05f);
        // Bytes 24 to 27 of a WAV header hold the sampling rate, lowest byte first, so copying the
        // int as it lies in memory needs a little-endian machine.
        file.replace(24, 4, reinterpret_cast<const char*>(&rate), 4);
        const MediaFile media{"tone.wav", std::make_shared<const Bytes>(file)};
        EXPECT_THAT(
            [&] {
                // Both the opening and the first decoding are inside the lambda, so the error may
                // come from either.
                SoundDecoder decoder(media);
                SoundFrames frames;
                decoder.Append(frames);
            },
            ThrowsMessage<Error>(HasSubstr("sampling rate")))
            << rate;
    }
    SoundDecoder decoder({"tone.wav", std::make_shared<const Bytes>(ToneFile(440, 0.05f))});
    SoundFrames frames;
    while (decoder.Append(frames)) {
    }
    EXPECT_NEAR(frames.size(), 0.05 * kSampleRate, 64);
}

TEST_F(Sounds, DelayedPlaysWaitOnTheStage) {
    // The third argument is a delay in milliseconds.
    Lua("audio:PlayRole('low', 1, 100)");
    RunSeconds(0.2);
    EXPECT_EQ(Status(3), 0) << "dropped without a stage";

    const Handle<Component> stage = ProvideStage();
    Lua("Engine.Time.timeScale = 2 audio:PlayRole('low', 1, 400) audio:PlayRole('low', 1, 3000)");
    // Delays run in game time, here at double speed, so 400 and 3000 ms become 0.2 s and 1.5 s.
    // The checks fall at 0.16 s (waiting), 0.26 s (playing), 1.36 s (the 1 s tone is over) and
    // 1.56 s (the second one plays). The sound's own length is not scaled.
    for (const auto& [seconds, status] : {std::pair{0.16, 0}, {0.1, 2}, {1.1, 3}, {0.2, 2}}) {
        RunSeconds(seconds);
        EXPECT_EQ(Status(3), status) << seconds;
    }

    // A stop or an immediate play cancels only the latest play that waits; an earlier one still
    // plays, unless the lane itself is gone.
    const struct {
        const char* cancel;
        bool isEarlierHeard;
    } cases[] = {{"audio:StopFight()", true},
                 {"audio:PlayFight('')", true},
                 {"audio:ClearFightAudio()", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancel);
        Lua("Engine.Time.timeScale = 1 audio:StopAll() audio:PlayFight('low', 1, 100) "
            "audio:PlayFight('high', 1, 200)");
        Lua(c.cancel);
        RunSeconds(0.15);
        EXPECT_EQ(Status(4), c.isEarlierHeard ? 2 : -1);
        // This brings the time to 0.25 s. The high cue, due at 0.2 s, would be sounding by now if
        // the cancel had missed it.
        RunSeconds(0.1);
        const SoundFrames heard = Hear(0.1);
        EXPECT_EQ(Peak(heard) > 0, c.isEarlierHeard);
        if (c.isEarlierHeard) {
            EXPECT_NEAR(Pitch(heard), 440, 3) << "the earlier cue, not the later";
        }
    }
}

TEST_F(Sounds, ScriptsSeeTheLanesAndTheStoresBehindTheVolumes) {
    ProvideStage();
    Lua("Audio.Vol_Fight = 0.5 audio:PlayFight('low', 0.5, 100, false, 0, 0, 'a')");
    Lua("lane = Audio._CacheFightList.a");
    // The play still waits out its 100 ms, so lane.iep is running. The source's volume is already
    // 0.25, from 0.5 for fights and 0.5 for the play.
    EXPECT_TRUE(Eval<bool>(R"(lane._criAs == lane.CriAs and lane._type == 4 and lane._volume == 0.5
            and lane._name == 'low' and lane.iep.isRunning and lane._vpTimeStretch.stretches
            and Game.AudioInfo._poolId == 10000 and lane._criAs.volume == 0.25
            and Audio.vol_Fight == 0.5 and Audio._CacheBGMList.Count == 0)"));
    Lua("Audio.vol_All = 0.1 Audio.vol_Speed = 3");
    EXPECT_EQ(Eval<float>("Audio._CacheFightList.a._criAs.volume"), 0.25)
        << "a store applies nothing";
    EXPECT_EQ(Eval<float>("Audio.Vol_All * Audio.Vol_Speed"), 0.3f);
    // Assigning Vol_All, unlike vol_All, goes through the lanes to apply the volume, and there it
    // meets the category that does not exist.
    EXPECT_THAT(LuaError("lane._type = 9 Audio.Vol_All = 1"), HasSubstr("no sound category 9"));
}

TEST_F(Sounds, OverlappingPlaysTakeFreeLanesUpToEleven) {
    const SceneObject& root = CMgrAudio::Instance().Owner();
    Lua("audio:PlayFightLap('high') audio:PlayFightLap('low')");
    RunSeconds(1.1);
    // The low tone ended after 1 s, so its lane is free and is used again; the high one still
    // plays in the other.
    Lua("audio:PlayFightLap('high')");
    EXPECT_EQ(root.ChildCount(), 2);
    Lua("for i = 1, 20 do audio:PlayFightLap('high') end");
    EXPECT_EQ(root.ChildCount(), 11);
    // Samples are clipped at 1, which LevelAfter() doubles to 2.
    EXPECT_EQ(LevelAfter(0.1), 2) << "clipped";
    Lua("audio:ClearFightAudio() audio:PlayFight('')");
    // The frame lets the cleared lanes go before the children are counted; what remains is the
    // lane that PlayFight('') made.
    RunFrames(1);
    EXPECT_EQ(LevelAfter(0), 0);
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.Child(0)->Name(), "Fight_Normal");
}

TEST_F(Sounds, TheOldestVoiceOfAFullPoolGivesWay) {
    // The settings allow three voices, so the fourth play takes the voice of lane1.
    Lua("for i = 1, 4 do audio:PlayEffect('low', 1, 0, false, 0, 0, 'lane' .. i) end");
    RunFrames(1);
    EXPECT_EQ(Status(2, "lane1"), 0);
    EXPECT_EQ(Status(2, "lane2"), 2);
}

TEST_F(Sounds, WhatIsKeptOfAShortSoundGoesWithIt) {
    // As each load of a clip, or each opening of a movie, makes its sound anew.
    const std::string file = Scratch().Path("data/vexo/android/cn/ab/aboriginal/low.wav");
    std::weak_ptr<const SoundFrames> lastKept;
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        const auto sound = std::make_shared<Sound>(MediaFile{file});
        Service<Mixer>().Play(sound, {});
        Hear(1.1);
        // The last pass's Sound is gone, and its decoded frames must have gone with it. On the
        // first pass the pointer is still empty, which also counts as expired.
        EXPECT_TRUE(lastKept.expired());
        lastKept = sound->decoded;
        // The voice ended after 1 s, so it is the living Sound that keeps the frames.
        ASSERT_FALSE(lastKept.expired());
        Service<Mixer>().Play(sound, {});
        Hear(1.1);
        EXPECT_EQ(sound->decoded.lock(), lastKept.lock()) << "played again from memory";
    }
}

TEST_F(Sounds, VoicesThatStartTogetherShareOneDecoding) {
    const std::string file = Scratch().Path("data/vexo/android/cn/ab/aboriginal/low.wav");
    const auto play = [&](int voices) {
        // Each call makes its own Sound, so the second run cannot read frames kept by the first.
        const auto sound = std::make_shared<Sound>(MediaFile{file});
        for (int i = 0; i < voices; ++i) {
            Service<Mixer>().Play(sound, {});
        }
        SoundFrames heard = Hear(0.5);
        // Decoded whole with the first piece, for the other voices to read.
        EXPECT_FALSE(sound->decoded.expired());
        // Together with the 0.5 s above this outlasts the 1 s tone, so no voice is left to mix
        // into the next run.
        Hear(1);
        return heard;
    };
    const SoundFrames one = play(1);
    const SoundFrames three = play(3);
    for (size_t i = 0; i < one.size(); ++i) {
        ASSERT_NEAR(three[i].x, std::clamp(3 * one[i].x, -1.0f, 1.0f), 1e-4) << i;  // clipped
    }
}

TEST_F(Sounds, ALongSoundStreamsOnFromWhatWasDecodedAhead) {
    Lua("audio:PlayPlot('high', 1, 0, false)");
    // The 5 s tone is heard for 5.5 s. A jump between neighbouring frames would betray a bad join
    // between the part decoded ahead and the streamed rest, and the count of sounding frames a gap
    // or a repeat.
    const SoundFrames heard = Hear(5.5);
    size_t sounding = 0;
    for (size_t i = 1; i < heard.size(); ++i) {
        ASSERT_LT(std::abs(heard[i].x - heard[i - 1].x), 0.15) << i;
        sounding += heard[i].x != 0 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(sounding) / kSampleRate, 5, 0.01);
}

TEST_F(Sounds, ASpectrumShowsTheTone) {
    AddToPackage("Tone.wav", ToneFile(3000, 0.2f));
    const auto source = Spawn(R"({"components": [{"type": "AudioSource", "clip": "Tone.wav"}]})")
                            ->GetComponent<AudioSource>();
    std::vector<float> bins(128);
    RunSeconds(0.1);
    source->GetSpectrum(bins, 1);
    // 3000 Hz falls in bin 16 of 128 when each bin is 187.5 Hz wide, as at a sampling rate of 48
    // kHz; bin 24 lies far enough away to stay almost empty.
    EXPECT_NEAR(bins[16], 0.09, 0.002);
    EXPECT_LT(bins[24], 1e-4);
    // 0.3 s in all outlasts the 0.2 s tone, after which the spectrum must be zero and not the last
    // one heard.
    RunSeconds(0.2);
    source->GetSpectrum(bins, 1);
    EXPECT_THAT(bins, testing::Each(0));
}

}  // namespace
}  // namespace tactics
