/*
 * Plays short movies through a MoviePlayer and checks the pictures, status events and sound that
 * come out. The main fixture records the player's events in a script table, tells which picture is
 * showing by its colour, and pulls audio straight from the mixer. Tests steer the player mostly
 * from Lua, then move time on by running frames or by pulling sound, so a position can be worked
 * out to the picture. One test runs on a real clock and waits for conditions instead, and the last
 * one plays a movie from the sample content.
 */
#include "frame/content/resources.h"
#include "platform/audio/mixer.h"
#include "platform/device/device.h"
#include "platform/video/movie_player.h"
#include "support/game_test.h"
#include "support/movies.h"
#include "support/tones.h"

namespace tactics {
namespace {

constexpr int kFrameCount = 20;
// Twenty pictures at ten a second last 2 s, and picture n shows from n / 10 s. The times in the
// tests below rest on this.
constexpr int kFramesPerSecond = 10;

/// One movie for every test: ffmpeg takes its time.
const Bytes& TestMovie() {
    static const Bytes movie = MovieFile({kFrameCount, kFramesPerSecond, true});
    return movie;
}

class Movies : public GameTest {
protected:
    // The listeners are attached before the path is set, so what the player raises from then on is
    // recorded. Statuses go into the same table as the event names, as numbers, which lets
    // Events() show the order of both kinds in one string.
    Movies() {
        // Not named for what it is: the container is found by content.
        path_ = Scratch().Write("data/role.usm", TestMovie());
        player_ = SceneObject::Create("Quad")->AddComponent<MoviePlayer>();
        SetGlobal("player", player_);
        Lua(R"(events = {}
            for _, name in ipairs({"started", "firstFrameReady", "loopPointReached", "closing"}) do
                player[name]:AddListener(function() table.insert(events, name) end)
            end
            player.statusChanged:AddListener(function(status) table.insert(events, status) end))");
        player_->SetUrl(path_);
    }

    std::string Events() { return Eval<std::string>("table.concat(events, ' ')"); }

    /// The number of the picture that the texture shows, or -1 for none of the movie's.
    int ShownFrame() const {
        const Ref<Texture>& texture = player_->GetTexture();
        if (!texture) {
            return -1;
        }
        // One pixel stands for the whole picture. The three channel differences are summed and
        // must stay below 0.15, which leaves room for the loss in encoding; the first match is
        // returned, so the colours of the pictures must lie further apart than that.
        const Color shown = texture->GetPixel(32, 24);
        for (int i = 0; i < kFrameCount; ++i) {
            const Color expected = MovieFrameColor(i);
            if (std::abs(shown.r - expected.r) + std::abs(shown.g - expected.g) +
                    std::abs(shown.b - expected.b) <
                0.15f) {
                return i;
            }
        }
        return -1;
    }

    // The pull itself moves the sound on, with no game frame run: 0.5 s asks for half of
    // kSampleRate frames. Each call goes on where the last one stopped, so a call whose result is
    // dropped skips ahead.
    static SoundFrames Hear(double seconds) {
        SoundFrames frames(std::lround(seconds * kSampleRate));
        Service<Mixer>().Pull(frames);
        return frames;
    }

    std::string path_;
    Handle<MoviePlayer> player_;
};

TEST_F(Movies, PicturesKeepToTheClockThroughPausesSeeksAndSpeeds) {
    // Play() only begins the preparing. It is complete after one game frame here, and the frame
    // count, length and width are read after that.
    Lua("player:Play()");
    EXPECT_EQ(player_->Status(), MovieStatus::Preparing);
    RunFrames(1);
    EXPECT_EQ(player_->Status(), MovieStatus::Playing);
    EXPECT_EQ(player_->FrameCount(), kFrameCount);
    EXPECT_NEAR(player_->Length(), 2, 0.01);
    EXPECT_EQ(player_->Width(), 64);
    const struct {
        const char* name;
        const char* action;
        double seconds;
        int frame;
    } steps[] = {
        {"plays", "", 0.35, 3},
        {"a pause holds", "player:Pause()", 0.5, 3},
        {"plays on", "player:Play()", 0.2, 5},
        {"a seek past a key picture", "player.time = 1.23", 0.02, 12},
        {"twice the speed", "player.playbackSpeed = 2", 0.2, 16},
        {"a frozen movie", "player.playbackSpeed = 0", 0.3, 16},
        {"back to a frame", "player.frame = 7 player.playbackSpeed = 1", 0.05, 7},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Lua(step.action);
        RunSeconds(step.seconds);
        EXPECT_EQ(ShownFrame(), step.frame);
        EXPECT_EQ(Eval<int>("player.frame"), step.frame);
    }
    // From 0.75 s this runs past the end at 2 s; the last picture stays on the texture.
    RunSeconds(1.5);
    EXPECT_EQ(ShownFrame(), kFrameCount - 1);
    EXPECT_EQ(player_->Status(), MovieStatus::Ended);
    // The numbers are statuses: 1 preparing, 2 playing, 3 ended. The pause, the seeks and the
    // changes of speed add nothing to the list.
    EXPECT_EQ(Events(), "1 firstFrameReady 2 started 3 loopPointReached");
    Lua("player:Play()");
    RunFrames(2);
    EXPECT_EQ(ShownFrame(), 0) << "again from the beginning";
    RunSeconds(2.1);
    // After an end Play() goes back to the beginning, unless the position was set in between.
    Lua("player.frame = 9 player:Play()");
    RunFrames(1);
    EXPECT_EQ(ShownFrame(), 9) << "from where it was put after the end";
    // The second Close() finds nothing to close and raises nothing; 0 is the stopped status.
    Lua("events = {} player:Close() player:Close()");
    EXPECT_EQ(Events(), "0 closing");
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Movies, ScriptsHearOfEachNewStatusThroughOneCell) {
    Lua(R"(statuses = {}
        Game.Tools.SetUsmStateCell(player, function(status) table.insert(statuses, status) end)
        player:Play())");
    RunSeconds(2.1);
    // The cell is cleared before Stop(), so the 0 of the stopped status does not reach the list.
    Lua("Game.Tools.SetUsmStateCell(player, nil) player:Stop()");
    EXPECT_EQ(Eval<std::string>("table.concat(statuses, ' ')"), "1 2 3");
    EXPECT_EQ(Events(), "firstFrameReady started loopPointReached")
        << "the cell took the place of the status listener";
}

TEST_F(Movies, TheSoundFollowsThePicture) {
    Lua("player:Play()");
    RunFrames(1);
    Hear(0.2);
    EXPECT_NEAR(Pitch(Hear(0.5)), 440, 5);
    EXPECT_GT(Peak(Hear(0.1)), 0.3);
    Lua("player:Pause()");
    Hear(0.05);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
    // The 0.1 s and 0.3 s pulled next use up 0.8 s of the movie, from 1 s to 1.8 s, so the tone
    // lasts through the measurement. Plain faster playback would raise it to 880 Hz.
    Lua("player.time = 1 player.playbackSpeed = 2 player:Play()");
    Hear(0.1);
    EXPECT_NEAR(Pitch(Hear(0.3)), 440, 8) << "at its own pitch";
    Lua("player:Stop()");
    Hear(0.05);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
    EXPECT_EQ(player_->Status(), MovieStatus::Stopped);
    Lua("player.playbackSpeed = 1 player.time = 1.6 player:Play()");
    EXPECT_GT(Peak(Hear(0.3)), 0.3);
    // From 1.6 s only 0.4 s of sound is left. With this call 0.5 s has been pulled, so the next
    // piece must be silent.
    Hear(0.2);
    EXPECT_EQ(Peak(Hear(0.1)), 0) << "the sound began at 1.6 s of its 2";
}

TEST_F(Movies, ALoopingClipFromABundleEndsEachPass) {
    AddToPackage("Intro.mp4", MovieFile({.frameCount = 3}));
    const auto player = Spawn(R"({"components": [{"type": "MoviePlayer", "clip": "Intro.mp4",
        "loop": true, "playOnWake": true}]})")
                            ->GetComponent<MoviePlayer>();
    int passes = 0;
    player->loopPointReached->AddListener([&] { ++passes; });
    RunSeconds(1.05);
    EXPECT_EQ(passes, 3);
    // A looping movie raises loopPointReached at each end but does not take the Ended status.
    EXPECT_EQ(player->Status(), MovieStatus::Playing);
    EXPECT_EQ(TakeLog(), "") << "no sound is no error";
}

TEST_F(Movies, AMovieThatBeginsLateStillStartsAtItsFirstPicture) {
    player_->SetUrl(
        Scratch().Write("data/late", MovieFile({.frameCount = 6, .firstSeconds = 1.4})));
    Lua("player:Play()");
    RunFrames(1);
    EXPECT_EQ(ShownFrame(), 0);
    // Time counts from the first picture, not from the 1.4 s in the file: 0.32 s and 0.1 s make
    // 0.42 s, picture 4 of the six, and 0.2 s more passes the end.
    Lua("player.time = 0.32");
    RunSeconds(0.1);
    EXPECT_EQ(ShownFrame(), 4);
    RunSeconds(0.2);
    EXPECT_EQ(player_->Status(), MovieStatus::Ended);
}

TEST_F(Movies, ABadMovieIsLoggedAndTheGameGoesOn) {
    const std::string junk = Scratch().Write("data/junk.mp4", "ftyp and nothing that plays");
    // One file exists but holds no movie, the other does not exist; both must give the Error
    // status and a log entry with the path. The same player then shows a good movie, so an error
    // must not stick to it.
    for (const std::string& path : {junk, Scratch().Path("data/lost.usm")}) {
        SCOPED_TRACE(path);
        player_->SetUrl(path);
        Lua("player:Play()");
        RunFrames(2);
        EXPECT_EQ(player_->Status(), MovieStatus::Error);
        EXPECT_THAT(TakeLog(), HasSubstr(path));
        EXPECT_FALSE(player_->IsPrepared());
    }
    EXPECT_THAT(Events(), HasSubstr("4"));
    player_->SetUrl(path_);
    Lua("player:Play()");
    RunFrames(2);
    EXPECT_EQ(ShownFrame(), 0);
}

TEST_F(Movies, AnotherThreadDecodesUnderARealClock) {
    // On a real clock the number of frames until a picture is ready is not fixed, so the test
    // waits with RunUntil.
    Service<Device>().isClockSimulated = false;
    player_->SetUrl(path_);
    Lua("player:Prepare()");
    EXPECT_TRUE(RunUntil([&] { return player_->IsPrepared(); }));
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_EQ(player_->Status(), MovieStatus::Stopped);
    // A seek brings up its picture without Play(): 1.55 s lies in picture 15.
    Lua("player.time = 1.55");
    EXPECT_TRUE(RunUntil([&] { return ShownFrame() == 15; }));
}

class SampleMovies : public GameTest {
protected:
    SampleMovies() : GameTest(WithSample) {}
};

TEST_F(SampleMovies, TheLancersCutInPlaysFromTheCache) {
    const auto player = SceneObject::Create("EXUSM")->AddComponent<MoviePlayer>();
    player->SetUrl(CMgrRes::Instance().GetResPath("ABOriginal/Role/101/CriUsm/role.usm", true));
    player->Play();
    RunSeconds(1);
    EXPECT_EQ(player->FrameCount(), 45);
    EXPECT_EQ(player->Width(), 480);
    EXPECT_EQ(player->Status(), MovieStatus::Playing);
    // The colour is compared by its distance in RGB, with the bytes scaled to 0 to 1, because
    // encoding shifts it a little.
    const Color sun = player->GetTexture()->GetPixel(360, 270 - 120);
    EXPECT_LT(glm::distance(Vector3(sun.r, sun.g, sun.b), Vector3(0xF4, 0xD2, 0x7A) / 255.0f),
              0.1f);
    SoundFrames heard(kSampleRate / 20);
    Service<Mixer>().Pull(heard);
    EXPECT_GT(Peak(heard), 0.01) << "the rush of air";
    RunSeconds(0.6);
    EXPECT_EQ(player->Status(), MovieStatus::Ended);
    EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace tactics
