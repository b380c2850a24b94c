#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "frame/host/lua_host.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace tactics {

/// A folder that is deleted with this.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string Path(std::string_view relative = "") const;
    /// Creates missing folders, and returns the file's full path.
    std::string Write(std::string_view relative, std::string_view content) const;

private:
    std::string root_;
};

/// The real application in a scratch folder, with an empty scene and a Lua host that has run no
/// script. Frames pass only when asked for. For tests and benchmarks alike.
class Sandbox {
public:
    static constexpr double kFrameSeconds = 0.02;

    /// Headless, with the scratch folder's "app" and "data". `adjust` may change that.
    explicit Sandbox(const std::function<void(Options&)>& adjust = nullptr);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// As `adjust`: the built sample's package, which names the sample's servers, and a cache that
    /// holds all its content.
    static void WithSample(Options& options);
    /// The same with an empty cache, as on a new machine.
    static void WithSampleServers(Options& options);

    /// Within `adjust`: really draws, on a screen of that size that needs no display.
    static void WithGl(Options& options, int width, int height);

    void RunFrames(int count, double secondsEach = kFrameSeconds);
    void RunSeconds(double seconds, double secondsEach = kFrameSeconds);
    /// Also lets real time pass, for other threads. False if it still fails after `realSeconds`,
    /// which is generous because drawn frames under the sanitizers are slow on a busy machine.
    bool RunUntil(const std::function<bool()>& condition, double realSeconds = 120,
                  double secondsEach = kFrameSeconds);

    void Lua(std::string_view chunk) { RunChunk(chunk); }
    template <class T>
    T Eval(std::string_view expression) {
        return RunChunk(fmt::format("return {}", expression)).at(0).As<T>();
    }
    template <class T>
    void SetGlobal(std::string_view name, const T& value) {
        CMgrLua::Instance().luaEvn->Globals().Set(name, value);
    }
    /// The message of the error that the chunk raises; empty if it raises none.
    std::string LuaError(std::string_view chunk);

    /// A file of the application package: AddToPackage("Resources/Box.prefab", "{}").
    void AddToPackage(std::string_view path, std::string_view content);
    /// A file of the content; it reaches the cache with the next PackContent.
    void AddContent(std::string_view path, std::string_view content);
    /// Packs into the scratch folder's "server" and, unless told not to, fills the cache from it.
    void PackContent(bool fillCache = true);
    /// A live copy of the template with this text, whose references are paths in the package.
    Handle<SceneObject> Spawn(std::string_view templateJson);

    /// Of the last frame, from the bottom left. Each call reads the whole screen back.
    static Color Pixel(int x, int y);
    /// For a person to look at: the last frame as "screenshots/<name>.png" in the build folder.
    static void SaveScreenshot(std::string_view name);

    /// The lines logged at `level` or above since this was last asked, one a line.
    std::string TakeLog(LogLevel level = LogLevel::Warning);

    const ScratchFolder& Scratch() const { return scratch_; }

private:
    ScratchFolder scratch_;
    std::mutex logMutex_;
    std::vector<std::pair<LogLevel, std::string>> log_;
    int spawnCount_ = 0;
    std::unique_ptr<Application> application_;
};

}  // namespace tactics
