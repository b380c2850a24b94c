#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

// What the fuzz targets share: the input as text, split into fields, and a headless client.

namespace tactics::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The input's lines; those past `count` stay in the last one.
inline std::vector<std::string> Fields(std::string_view text, size_t count) {
    std::vector<std::string> fields;
    while (fields.size() + 1 < count) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            break;
        }
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.emplace_back(text);
    fields.resize(count);
    return fields;
}

/// Removes the folder when the process exits, for what lives as long as the process does, such as
/// a sandbox that is never deleted.
inline void RemoveAtExit(const std::string& folder) {
    // Never deleted, so that it outlasts the handler that removes the folders.
    static std::vector<std::string>* const folders = [] {
        auto* made = new std::vector<std::string>;
        std::atexit([] {
            for (const std::string& each : *folders) {
                std::error_code ignored;
                std::filesystem::remove_all(each, ignored);
            }
        });
        return made;
    }();
    folders->push_back(folder);
}

/// A folder of the process's own, removed at its exit.
inline const std::string& Scratch() {
    static const std::string* const root = [] {
        auto* path =
            new std::string(std::filesystem::temp_directory_path() / "tactics-fuzz-XXXXXX");
        if (!mkdtemp(path->data())) {
            std::abort();
        }
        RemoveAtExit(*path);
        return path;
    }();
    return *root;
}

/// A headless client with an empty package, once a process, with its log dropped: a bad input is
/// expected to be logged. An error that goes uncaught ends the run.
inline void StartClient() {
    // Never deleted: the world lasts until the process ends.
    [[maybe_unused]] static Application* const client = [] {
        SetLogSink([](LogLevel, std::string_view) {});
        Options options;
        options.packagePath = Scratch() + "/app";
        options.dataPath = Scratch() + "/data";
        options.scriptPath = Scratch() + "/start.lua";
        std::filesystem::create_directories(options.packagePath);
        std::FILE* script = std::fopen(options.scriptPath.c_str(), "w");
        std::fclose(script);
        options.isHeadless = true;
        options.step = 1.0 / 30;
        auto* application = new Application(options);
        application->Start();
        return application;
    }();
}

inline void ExpectNothingUncaught() {
    if (TakeUncaughtCount() != 0) {
        std::abort();
    }
}

}  // namespace tactics::fuzz
