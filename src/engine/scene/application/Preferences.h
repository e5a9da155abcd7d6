#pragma once

#include "base/json/Json.h"

#include <mutex>

namespace Zelvo::Engine {

/// A small store of texts and numbers that lasts between runs, in a file that only its owner can read. It is saved on
/// request and at quit. A key that is missing, or holds another kind of value, reads as the fallback. Thread-safe.
class Preferences {
public:
    /// A file that is damaged is set aside under another name; one that cannot be read is never overwritten.
    explicit Preferences(std::string path);

    std::string GetText(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetText(std::string key, std::string value) { Set(std::move(key), std::move(value)); }
    void SetInt(std::string key, int value) { Set(std::move(key), value); }
    void SetFloat(std::string key, float value) { Set(std::move(key), value); }

    bool Has(std::string_view key) const;
    void Remove(std::string_view key);

    /// Replaces the file all at once. A failure is logged, gives false and leaves the earlier file.
    bool Save();

private:
    void Load();
    Json Get(std::string_view key) const;
    void Set(std::string key, Json value);

    mutable std::recursive_mutex _mutex;
    std::string _path;
    Json _values = Json::Object();
    bool _hasChanged = false;
    bool _mayOverwrite = true;
};

} // namespace Zelvo::Engine
