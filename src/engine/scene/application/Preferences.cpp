#include "engine/scene/application/Preferences.h"

#include "base/Guid.h"
#include "base/files/Files.h"
#include "base/text/Parse.h"
#include "engine/scene/application/Log.h"

#include <fmt/format.h>

namespace Zelvo::Engine {

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    try {
        if (Files::Exists(_path)) Load();
    } catch (const FileError& error) {
        _mayOverwrite = false;
        Log::Error(fmt::format("The preferences cannot be read, and will not be saved: {}", error.what()));
    }
}

void Preferences::Load() {
    try {
        Json stored = Json::Parse(Files::ReadText(_path));
        if (!stored.IsObject()) throw JsonError("expected an object");
        _values = std::move(stored);
    } catch (const JsonError&) {
        const std::string aside = fmt::format("{}.damaged-{}", _path, Guid::New().ToString());
        Files::Move(_path, aside);
        Log::Warning("The preferences were damaged, and have been set aside as " + aside);
    }
}

std::string Preferences::GetText(std::string_view key, std::string fallback) const {
    const Json value = Get(key);
    return value.IsText() ? value.Scalar() : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json value = Get(key);
    return value.IsNumber() ? ParseInt(value.Scalar()).value_or(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json value = Get(key);
    return value.IsNumber() ? ParseFloat(value.Scalar()).value_or(fallback) : fallback;
}

bool Preferences::Has(std::string_view key) const { return !Get(key).IsNull(); }

void Preferences::Remove(std::string_view key) {
    const std::scoped_lock lock(_mutex);
    _hasChanged |= std::erase_if(_values.Members(), [&](const Json::Member& member) { return member.key == key; }) > 0;
}

bool Preferences::Save() {
    const std::scoped_lock lock(_mutex);
    if (!_hasChanged) return true;
    if (!_mayOverwrite) return false;
    try {
        Files::Replace(_path, _values.Dump(JsonStyle::Indented), Files::Access::OwnerOnly);
        _hasChanged = false;
    } catch (const FileError& error) {
        Log::Error(fmt::format("The preferences were not saved: {}", error.what()));
    }
    return !_hasChanged;
}

Json Preferences::Get(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    const Json* value = _values.Find(key);
    return value ? *value : Json();
}

void Preferences::Set(std::string key, Json value) {
    const std::scoped_lock lock(_mutex);
    _values.Set(std::move(key), std::move(value));
    _hasChanged = true;
}

} // namespace Zelvo::Engine
