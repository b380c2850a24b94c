/*
 * Builds the running program from its options: classes are described, the device's settings and
 * paths filled in, the configuration read, and then the screen, graphics, input and window set up.
 * Start puts the first content into the world, and Run drives the frames until an exit status or
 * the frame limit ends them. The layers meet in shared services, so the constructor's order
 * matters: what later steps read from the Device has to be there first.
 */
#include "app/application.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "battle_rules/bindings.h"
#include "battle_stage/bindings.h"
#include "battle_stage/stage/battle_manager.h"
#include "connectivity/bindings.h"
#include "connectivity/update/hot_update.h"
#include "frame/bindings.h"
#include "frame/content/resources.h"
#include "frame/host/lua_host.h"
#include "platform/assets/package.h"
#include "platform/assets/scene_loading.h"
#include "platform/bindings.h"
#include "platform/core/log.h"
#include "platform/device/calendar.h"
#include "platform/device/device.h"
#include "platform/input/window_input.h"
#include "platform/render/gl/gl_gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/layers.h"
#include "platform/scene/time.h"
#include "presentation/bindings.h"
#include "widgets/bindings.h"

namespace tactics {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<int, const char*> kGameLayers[] = {
    {8, "Role"},
    {9, "Hud"},
    {10, "BG"},
    {11, "PostEffect"},
};

std::string FullPath(const std::string& path) {
    // weakly_canonical accepts a path whose end does not exist yet, as the data folder may not
    // before the first run. It can keep a final slash, which is dropped below: "/tmp/new/" becomes
    // "/tmp/new", while "/" stays.
    const std::string full = fs::weakly_canonical(fs::absolute(path));
    return full.size() > 1 && full.ends_with('/') ? full.substr(0, full.size() - 1) : full;
}

void ReadConfiguration(Device& device) {
    // A package without app.json is accepted and leaves the configuration as it was.
    if (const std::optional<Bytes> text = Service<Package>().ReadBytes("app.json")) {
        try {
            device.configuration = Json(Json::Parse(*text).Members());
        } catch (const Error& error) {
            throw Error("app.json: {}", error.what());
        }
    }
}

/// Holds frames to the target rate and measures them.
class RealClock {
public:
    /// Waits until the next frame is due, and returns the seconds since the last one.
    double NextFrame(int framesPerSecond) {
        // A rate of 0 or less means no waiting. At 50 frames a second the next frame is due 20 ms
        // after the last one; if that moment has passed, the sleep returns at once.
        if (framesPerSecond > 0) {
            std::this_thread::sleep_until(last_ + Seconds(1.0 / framesPerSecond));
        }
        const Clock::time_point now = Clock::now();
        // The new start is the actual time, not the due time, so a late frame is not made up for
        // by shorter ones. After a frame of 70 ms this returns 0.07.
        return Seconds(now - std::exchange(last_, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Clock::time_point last_ = Clock::now();
};

}  // namespace

void DescribeEverything() {
    // The list of classes is itself the mark that this has run, so a second Application in the
    // process adds nothing.
    if (!AllClasses().empty()) {
        return;
    }
    Registry engine("Engine");
    DescribePlatform(engine);

    Registry game("Game");
    game.Statics("");
    DescribeFrame(game);
    DescribeBattleRules(game);
    DescribeBattleStage(game);
    DescribePresentation(game);
    DescribeConnectivity(game);
    DescribeWidgets(game);
}

Application::Application(Options options) : options_(std::move(options)) {
    DescribeEverything();
    Device& device = Service<Device>();
    device.packagePath = options_.packagePath.empty() ? "" : FullPath(options_.packagePath);
    device.persistentDataPath = FullPath(options_.dataPath);
    device.isHeadless = options_.isHeadless;
    device.isUnattended = options_.isUnattended;
    device.isClockSimulated = options_.step.has_value();
    if (device.isClockSimulated) {
        // The date keeps pace with the simulated clock from the moment the run began.
        const int64_t start = Service<Calendar>().Now();
        // start was read from the calendar before its clock is replaced, and is in milliseconds:
        // 2.5 simulated seconds later the date is start + 2500.
        Service<Calendar>().SetClock(
            [start] { return start + static_cast<int64_t>(Time::PreciseReal() * 1000); });
    }
    fs::create_directories(device.persistentDataPath);
    ReadConfiguration(device);
    Service<ContentServer>().assetUrl = &ConfiguredAssetUrl;
    ConnectBattleStage();
    for (const auto& [layer, name] : kGameLayers) {
        NameLayer(layer, name);
    }
    Service<Screen>().Resize(options_.width, options_.height);
    // These two take part in every frame, ahead of whatever else joins their phases.
    Service<Graphics>();
    Service<Input>();
    if (!options_.isHeadless) {
        OpenWindow();
    }
}

void Application::OpenWindow() {
    const bool isShown = !options_.isOffscreen && Window::HasDisplay();
    // A frame limit counts even when it is 0, since only its presence is tested.
    const bool endsByItself =
        options_.frameLimit || !options_.scriptPath.empty() || !options_.screenshotPath.empty();
    // With no display, a run is drawn unseen only if one of those options is given; otherwise it
    // would go on with nobody able to see it.
    if (!isShown && !options_.isOffscreen && !endsByItself) {
        throw Error(
            "there is no display: set DISPLAY, run with --headless, or draw unseen with "
            "--frames N --screenshot FILE");
    }
    window_.emplace("tactics", options_.width, options_.height, isShown);
    Service<Graphics>().SetGpu(NewGlGpu(*window_));
    // A hidden window gets no input source, since nobody can use it.
    if (isShown) {
        Service<Input>().SetSource(NewWindowInput(*window_));
    }
}

void Application::Start() {
    // A script takes the place of the first scene, so "firstScene" is not even looked up.
    if (!options_.scriptPath.empty()) {
        SceneObject::Create("Mgr_Lua")->AddComponent<CMgrLua>(
            [this](CMgrLua& host) { host.startFile = options_.scriptPath; });
        return;
    }
    const Json* named = Service<Device>().configuration.Find("firstScene");
    const std::string scene = named ? named->Text() : "start";
    if (!LoadScene(scene)) {
        throw Error("the package has no usable first scene \"{}\"", scene);
    }
}

int Application::Run() {
    const Device& device = Service<Device>();
    RealClock clock;
    // The device is held by reference, so an exit status set during a frame ends the loop before
    // the next one.
    while (!device.exitStatus && Time::Frame() < options_.frameLimit.value_or(INT32_MAX)) {
        // With a fixed step the real clock is never asked, so nothing waits.
        world_.RunFrame(options_.step ? *options_.step : clock.NextFrame(device.targetFrameRate));
    }
    if (!options_.screenshotPath.empty()) {
        Service<Graphics>().SaveScreenshot(FullPath(options_.screenshotPath));
    }
    const int status = device.exitStatus.value_or(0);
    // Uncaught errors turn a status of 0 into 1, but a status that already tells of a failure,
    // such as 3, is kept.
    return status == 0 && TakeUncaughtCount() > 0 ? 1 : status;
}

}  // namespace tactics
