/*
 * Runs the real application in a scratch folder and gives tests control of its time, content,
 * scripts and log. The constructor sets default options, lets the caller adjust them, then creates
 * and starts the application. RunSeconds and RunUntil both advance it through RunFrames. Files
 * that a test adds are written to the scratch folder, and content goes on to the application's
 * cache through PackContent.
 */
#include "support/sandbox.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "frame/content/resources.h"
#include "pack/packer.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/core/file.h"
#include "platform/core/json.h"
#include "platform/core/number.h"
#include "platform/device/device.h"
#include "platform/render/graphics.h"
#include "platform/scene/instantiate.h"
#include "servers/servers.h"
#include "support/project_paths.h"

namespace tactics {
namespace {

namespace fs = std::filesystem;

// Merges into the target: files of the same name are replaced, and others already there stay.
void CopyFolder(const std::string& from, const std::string& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

ScratchFolder::ScratchFolder() : root_(fs::temp_directory_path() / "tactics-Test-XXXXXX") {
    // mkdtemp replaces the X's in place, so root_ then holds the real name.
    if (!mkdtemp(root_.data())) {
        throw Error("cannot make a scratch folder");
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed deletion there instead of throwing from the
    // destructor.
    fs::remove_all(root_, ignored);
}

std::string ScratchFolder::Path(std::string_view relative) const {
    return relative.empty() ? root_ : fmt::format("{}/{}", root_, relative);
}

std::string ScratchFolder::Write(std::string_view relative, std::string_view content) const {
    std::string path = Path(relative);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

Sandbox::Sandbox(const std::function<void(Options&)>& adjust) {
    // Drops errors counted earlier, which GameTest::TearDown would otherwise charge to this test.
    TakeUncaughtCount();
    SetLogFilter(LogLevel::Information);
    SetLogSink([this](LogLevel level, std::string_view line) {
        // Lines may come from other threads while the test reads the log.
        const std::lock_guard lock(logMutex_);
        log_.emplace_back(level, line);
    });
    Options options;
    options.packagePath = scratch_.Path("app");
    options.dataPath = scratch_.Path("data");
    options.scriptPath = scratch_.Write("start.lua", "");
    options.isHeadless = true;
    options.step = kFrameSeconds;
    // The defaults come first because an adjusting function may read them: WithSample fills the
    // folders that packagePath and dataPath already name.
    if (adjust) {
        adjust(options);
    }
    application_ = std::make_unique<Application>(options);
    application_->Start();
}

Sandbox::~Sandbox() {
    // The application ends while the sink still works, so its last lines are kept. The sink holds
    // a pointer to this sandbox and must be gone before the log is.
    application_.reset();
    SetLogSink(nullptr);
}

void Sandbox::WithSample(Options& options) {
    WithSampleServers(options);
    // As an update leaves it: every file, their version list and the first package's hash.
    CopyFolder(BuildPath("sample/server/1"), options.dataPath);
    const std::string cache = JoinPath(options.dataPath, "vexo/android/cn/ab/");
    fs::copy_file(cache + "ver", cache + "localVer");
    ReplaceFile(cache + "localpatch",
                Json::Parse(ReadFile(cache + "patchhash")).Find("hash")->Text());
}

void Sandbox::WithSampleServers(Options& options) {
    // One pair for the whole program; each sandbox has a package of its own.
    static const SampleServers servers(BuildPath("sample/server"));
    servers.MakePackage(BuildPath("sample/app"), options.packagePath);
}

void Sandbox::WithGl(Options& options, int width, int height) {
    options.isHeadless = false;
    options.isOffscreen = true;
    options.width = width;
    options.height = height;
}

Color Sandbox::Pixel(int x, int y) {
    return Service<Graphics>().ScreenTexture()->ReadPixels()->GetPixel(x, y);
}

void Sandbox::SaveScreenshot(std::string_view name) {
    Service<Graphics>().SaveScreenshot(BuildPath(fmt::format("screenshots/{}.png", name)));
}

void Sandbox::RunFrames(int count, double secondsEach) {
    for (int i = 0; i < count; ++i) {
        World::Current().RunFrame(secondsEach);
    }
}

void Sandbox::RunSeconds(double seconds, double secondsEach) {
    // Rounds to whole frames, so a quotient just under a whole number does not lose one: 0.5 s at
    // 0.02 s makes 25 frames.
    RunFrames(RoundToInt(seconds / secondsEach), secondsEach);
}

bool Sandbox::RunUntil(const std::function<bool()>& condition, double realSeconds,
                       double secondsEach) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before the first frame, so one that already holds costs no frame.
    // The limit counts real time, however much time the frames simulate.
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        RunFrames(1, secondsEach);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

std::string Sandbox::LuaError(std::string_view chunk) {
    try {
        Lua(chunk);
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

void Sandbox::AddToPackage(std::string_view path, std::string_view content) {
    scratch_.Write(fmt::format("app/{}", path), content);
}

void Sandbox::AddContent(std::string_view path, std::string_view content) {
    scratch_.Write(fmt::format("content/{}", path), content);
}

void Sandbox::PackContent(bool fillCache) {
    const std::string version =
        tactics::PackContent(scratch_.Path("content"), scratch_.Path("server"));
    if (fillCache) {
        CopyFolder(version, Service<Device>().persistentDataPath);
    }
    // The dependency information held so far belongs to the content before this pack, so it is
    // dropped even if the cache is left alone.
    CMgrRes::Instance().depInfo = nullptr;
}

Handle<SceneObject> Sandbox::Spawn(std::string_view templateJson) {
    // The counter gives each spawned template a path of its own in this sandbox.
    const std::string path = fmt::format("Spawned{}.prefab", ++spawnCount_);
    const Bytes bytes(templateJson);
    const Ref<Asset> loaded = Template::Load({Service<Package>(), path, bytes});
    const Handle<SceneObject> original = RootOf(loaded.As<Template>());
    Handle<SceneObject> copy = Instantiate(*original);
    // The copy bears the template's name, whatever Instantiate called it, so tests can look it up
    // by that.
    copy->SetName(original->Name());
    return copy;
}

std::string Sandbox::TakeLog(LogLevel level) {
    const std::lock_guard lock(logMutex_);
    std::string lines;
    // Empties the whole log, so lines below the asked level are discarded too and a later call
    // cannot get them.
    for (const auto& [lineLevel, line] : std::exchange(log_, {})) {
        if (lineLevel >= level) {
            lines += line + "\n";
        }
    }
    return lines;
}

}  // namespace tactics
