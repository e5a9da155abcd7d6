#pragma once

#include "state/plugins/ValueFilePlugin.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Saves a variable's value as compact JSON. A failure is logged, and leaves the old file as it was.
template <class T>
class SerializePlugin : public ValueFilePlugin<T> {
public:
    void Execute(Ref<ScriptableVariable> variable) override {
        if (this->Take(variable)) Serialize();
    }

    virtual void Serialize() {
        Persist([](const T& value) { return ToJson(value).Dump(); });
    }

protected:
    /// Replaces the file with what `encode` makes of the value, and logs a failure in the caller's name.
    template <class Encode>
    void Persist(Encode encode, DebugManager::Caller caller = {}) {
        try {
            Files::Replace(this->Location(), encode(this->_variable->Value()));
        } catch (const std::exception& error) {
            DebugManager::Log(NameOf(this->_variable) + " cannot be persisted", {}, caller);
            DebugManager::Log(error.what(), {}, caller);
        }
    }
};

class BoolSerializePlugin : public SerializePlugin<bool> {};
class IntSerializePlugin : public SerializePlugin<int> {};
class StringSerializePlugin : public SerializePlugin<OptionalText> {};
class StringListSerializePlugin : public SerializePlugin<SharedList<std::string>> {};

} // namespace Zelvo::Utils::ScriptableVariables
