#pragma once

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "hub/Namespaces.h"
#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Hub {

/// Hands a variable's value to `write` as JSON. A failure is only logged.
template <class T, class Write>
void PersistVariable(const ScriptableVariableOf<T>& variable, Write write) {
    try {
        write(ToJson(variable.Value()).Dump());
    } catch (const std::exception& error) {
        Log::Info(variable.Name() + " cannot be persisted");
        Log::Info(error.what());
    }
}

/// What Restore does with a file that is damaged.
enum class WhenDamaged { Leave, SetAside };

/// Sets a variable to the JSON that `read` finds at `path`. A failure is only logged, and leaves the value as it is; a
/// damaged file is set aside too, with a warning, when `whenDamaged` says so.
template <class T, class Read>
void RestoreVariable(ScriptableVariableOf<T>& variable, const std::string& path, Read read,
                     WhenDamaged whenDamaged = WhenDamaged::SetAside) {
    if (!Files::Exists(path)) {
        Log::Info(variable.Name() + " cannot be found");
        return;
    }
    try {
        variable.SetValue(ParseJson<T>(read()));
    } catch (const std::exception& error) {
        Log::Info(variable.Name() + " cannot be loaded");
        if (whenDamaged == WhenDamaged::SetAside && IsDamage(error)) SetAsideDamaged(path, error.what());
    }
}

/// The most that the file of one variable is read to.
inline constexpr std::int64_t LargestVariableFile = std::int64_t{4} << 20;

/// A variable that can keep its value in "<its name>.json" in the persistent folder.
template <class T>
class SerializableVariable : public ScriptableVariableOf<T> {
public:
    static void Describe(Type<SerializableVariable>& type) {
        type.template Base<ScriptableVariableOf<T>>()
            .Operation("Serialize", &SerializableVariable::Serialize)
            .Operation("Deserialize", &SerializableVariable::Deserialize);
    }

    void Serialize() const {
        PersistVariable(*this, [this](const std::string& json) { Files::Replace(FilePath(), json); });
    }
    void Deserialize() {
        RestoreVariable(*this, FilePath(), [this] { return Files::ReadText(FilePath(), LargestVariableFile); });
    }

private:
    std::string FilePath() const { return Path::Join(App().PersistentDataPath(), this->Name() + ".json"); }
};

} // namespace Zelvo::Hub
