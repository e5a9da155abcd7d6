#pragma once

#include "base/json/Json.h"

#include <cstdint>
#include <mutex>

namespace Zelvo::Engine {

/// A small store of texts and numbers that lasts between runs, in a file that only its owner can read. It is saved on
/// request and at quit. A key that is missing, or holds another kind of value, reads as the fallback. Thread-safe.
class Preferences {
public:
    /// The most that the file is read to: a few settings take far less.
    static constexpr std::int64_t LargestFile = std::int64_t{4} << 20;

    /// The file is read at the first use, when the log has its listeners. One that is damaged, or larger than
    /// LargestFile, is set aside under another name; one that cannot be read is never overwritten.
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
    void LoadOnce() const;
    void Load() const;
    Json Get(std::string_view key) const;
    void Set(std::string key, Json value);

    mutable std::recursive_mutex _mutex;
    std::string _path;
    // Read at the first use.
    mutable Json _values = Json::Object();
    mutable bool _mayOverwrite = true;
    mutable bool _isLoaded = false;
    bool _hasChanged = false;
};

} // namespace Zelvo::Engine
