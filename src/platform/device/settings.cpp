/*
 * Holds the settings in a map and mirrors the whole of it to one JSON file. The constructor loads
 * the file; Set and Remove change a copy and pass it to Commit, the one place that writes.
 */
#include "platform/device/settings.h"

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"

namespace tactics {

// The path is worked out once, so the Device must have its persistentDataPath before this service
// is built.
Settings::Settings() : path_(JoinPath(Service<Device>().persistentDataPath, "settings.json")) {
    const std::optional<Bytes> text = TryReadFile(path_);
    if (!text) {
        return;
    }
    try {
        const Json stored = Json::Parse(*text);
        for (const auto& [key, value] : stored.Members()) {
            values_[key] = value;
        }
    } catch (const Error& error) {
        LogWarning("{} is damaged and starts afresh: {}", path_, error.what());
    }
}

const Json& Settings::Get(const std::string& key) const {
    // Static, because a reference to it is returned.
    static const Json kAbsent;
    const auto found = values_.find(key);
    return found == values_.end() ? kAbsent : found->second;
}

std::string Settings::GetText(const std::string& key, std::string fallback) const {
    return Get(key).IsText() ? std::string(Get(key).Text()) : std::move(fallback);
}

int Settings::GetInt(const std::string& key, int fallback) const {
    return Get(key).IsInteger() ? Get(key).Int() : fallback;
}

float Settings::GetFloat(const std::string& key, float fallback) const {
    return Get(key).IsNumber() ? Get(key).Float() : fallback;
}

void Settings::Set(const std::string& key, Json value) {
    Values changed = values_;
    changed[key] = std::move(value);
    Commit(std::move(changed));
}

void Settings::Remove(const std::string& key) {
    Values changed = values_;
    // Removing an absent key writes nothing.
    if (changed.erase(key) > 0) {
        Commit(std::move(changed));
    }
}

void Settings::Commit(Values values) {
    Json::MemberList members;
    for (const auto& [key, value] : values) {
        members.push_back({key, value});
    }
    // The file comes first: if writing throws, values_ still holds the old settings.
    ReplaceFile(path_, Json(std::move(members)).ToText());
    values_ = std::move(values);
}

}  // namespace tactics
