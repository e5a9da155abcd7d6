/*
 * Keeps settings as one JSON object that is read on first use and written back by Save only after
 * a change. Every access takes the mutex and loads first, and a file that could be neither read
 * nor set aside is never overwritten.
 */
#include "engine/scene/application/Preferences.h"

#include "base/files/Files.h"
#include "base/text/Parse.h"
#include "engine/scene/application/DamagedFiles.h"
#include "engine/scene/application/Log.h"

#include <fmt/format.h>

namespace Zelvo::Engine {

Preferences::Preferences(std::string path) : _path(std::move(path)) {}

void Preferences::LoadOnce() const {
    // Marked as loaded before the attempt, so a failed read is not repeated at each access. The
    // caller holds the mutex.
    if (std::exchange(_isLoaded, true)) return;
    try {
        if (Files::Exists(_path)) Load();
    } catch (const FileError& error) {
        _mayOverwrite = false;
        Log::Error(fmt::format("The preferences cannot be read, and will not be saved: {}", error.what()));
    }
}

void Preferences::Load() const {
    try {
        Json stored = Json::Parse(Files::ReadText(_path, LargestFile));
        if (!stored.IsObject()) throw JsonError("expected an object");
        // Assigned only once the whole file has parsed as an object, so damage leaves the values
        // as they were.
        _values = std::move(stored);
    } catch (const std::exception& error) {
        // A failing disk says nothing about the contents, so the file stays in place and LoadOnce
        // bars saving.
        if (!IsDamage(error)) throw;
        _mayOverwrite = SetAsideDamaged(_path, error.what());
    }
}

std::string Preferences::GetText(std::string_view key, std::string fallback) const {
    const Json value = Get(key);
    return value.IsText() ? value.Scalar() : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json value = Get(key);
    // The text "5" is not a number and gives the fallback, as does a number that ParseInt cannot
    // take.
    return value.IsNumber() ? ParseInt(value.Scalar()).value_or(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json value = Get(key);
    return value.IsNumber() ? ParseFloat(value.Scalar()).value_or(fallback) : fallback;
}

bool Preferences::Has(std::string_view key) const { return !Get(key).IsNull(); }

void Preferences::Remove(std::string_view key) {
    const std::scoped_lock lock(_mutex);
    LoadOnce();
    // Or-ing keeps an earlier unsaved change marked when this key was not there.
    _hasChanged |= std::erase_if(_values.Members(), [&](const Json::Member& member) { return member.key == key; }) > 0;
}

bool Preferences::Save() {
    const std::scoped_lock lock(_mutex);
    // Checked first, so having nothing to save counts as success even where overwriting is barred.
    if (!_hasChanged) return true;
    if (!_mayOverwrite) return false;
    try {
        Files::Replace(_path, _values.Dump(JsonStyle::Indented), Files::Access::OwnerOnly);
        _hasChanged = false;
    } catch (const FileError& error) {
        Log::Error(fmt::format("The preferences were not saved: {}", error.what()));
    }
    // After a failed write the change stays marked, and the next Save tries again.
    return !_hasChanged;
}

Json Preferences::Get(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    LoadOnce();
    const Json* value = _values.Find(key);
    // A copy, so the caller can use it after the lock is released.
    return value ? *value : Json();
}

void Preferences::Set(std::string key, Json value) {
    const std::scoped_lock lock(_mutex);
    // Without this, a later first load would replace the value set here.
    LoadOnce();
    _values.Set(std::move(key), std::move(value));
    _hasChanged = true;
}

} // namespace Zelvo::Engine
