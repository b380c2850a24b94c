#pragma once

#include <map>
#include <string>

#include "platform/core/json.h"

namespace tactics {

/// Small values that outlast a run, in "settings.json" of the persistent data folder. A service.
/// Every change is written at once. A value of another type than the one asked for counts as
/// absent.
class Settings {
public:
    Settings();

    bool Has(const std::string& key) const { return values_.contains(key); }
    std::string GetText(const std::string& key, std::string fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;

    void Set(const std::string& key, Json value);
    void Remove(const std::string& key);

private:
    using Values = std::map<std::string, Json>;

    const Json& Get(const std::string& key) const;
    void Commit(Values values);

    std::string path_;
    Values values_;
};

}  // namespace tactics
