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

/// Sets a variable to the JSON that `read` finds at `path`. A failure is only logged, and leaves the value as it is.
template <class T, class Read>
void RestoreVariable(ScriptableVariableOf<T>& variable, const std::string& path, Read read) {
    if (!Files::Exists(path)) {
        Log::Info(variable.Name() + " cannot be found");
        return;
    }
    try {
        variable.SetValue(ParseJson<T>(read()));
    } catch (const std::exception&) {
        Log::Info(variable.Name() + " cannot be loaded");
    }
}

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
        RestoreVariable(*this, FilePath(), [this] { return Files::ReadText(FilePath()); });
    }

private:
    std::string FilePath() const { return Path::Join(App().PersistentDataPath(), this->Name() + ".json"); }
};

} // namespace Zelvo::Hub
