#pragma once

#include "state/plugins/ValueFilePlugin.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Saves a variable's value as compact JSON. A failure is logged, and leaves the old file as it was.
template <class T>
class SerializePlugin : public ValueFilePlugin<T> {
public:
    static void Describe(Type<SerializePlugin>& type) {
        type.template Base<ValueFilePlugin<T>>()
            .Field("_access", &SerializePlugin::_access)
            .Operation("Serialize", &SerializePlugin::Serialize);
    }

    void Execute(Ref<ScriptableVariable> variable) override {
        if (this->Take(variable)) Serialize();
    }

    /// Of the variable that it was last given. A file there that is damaged is set aside first, so that its bytes are
    /// kept.
    virtual void Serialize() {
        try {
            SetAsideIfDamaged(this->Location(), this->LargestFile);
        } catch (const std::invalid_argument&) { // NOLINT(bugprone-empty-catch): Persist says so
        }
        Persist([](const T& value) { return ToJson(value).Dump(); });
    }

protected:
    /// Replaces the file with what `encode` makes of the value, and logs a failure in the caller's name.
    template <class Encode>
    void Persist(Encode encode, DebugManager::Caller caller = {}) {
        try {
            Files::Replace(this->Location(), encode(this->_variable->Value()), _access);
        } catch (const std::exception& error) {
            DebugManager::Log(NameOf(this->_variable) + " cannot be persisted", {}, caller);
            DebugManager::Log(error.what(), {}, caller);
        }
    }

private:
    Files::Access _access = Files::Access::Default; ///< OwnerOnly for a value that may be a secret.
};

class BoolSerializePlugin : public SerializePlugin<bool> {};
class IntSerializePlugin : public SerializePlugin<int> {};
class StringSerializePlugin : public SerializePlugin<OptionalText> {};
class StringListSerializePlugin : public SerializePlugin<SharedList<std::string>> {};

} // namespace Zelvo::Utils::ScriptableVariables
