#pragma once

#include "state/plugins/ValueFilePlugin.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Loads a variable from JSON, by an ordinary write. A missing or damaged file is logged, and the value stays; a
/// damaged one is set aside, so that its bytes are kept and the next save makes it anew.
template <class T>
class DeserializePlugin : public ValueFilePlugin<T> {
public:
    static void Describe(Type<DeserializePlugin>& type) {
        type.template Base<ValueFilePlugin<T>>().Operation("Deserialize", &DeserializePlugin::Deserialize);
    }

    void Execute(Ref<ScriptableVariable> variable) override {
        if (this->Take(variable)) Deserialize();
    }

    /// Into the variable that it was last given.
    void Deserialize() {
        const auto variable = this->_variable;
        std::string location;
        try {
            location = this->Location();
            if (!Files::Exists(location)) return DebugManager::Log(NameOf(variable) + " cannot be found");
            variable->SetValue(ParseJson<T>(Files::ReadSharedText(location, this->LargestFile)));
        } catch (const std::exception& error) {
            DebugManager::Log(NameOf(variable) + " cannot be loaded");
            if (IsDamage(error)) SetAsideDamaged(location, error.what());
        }
    }
};

class BoolDeserializePlugin : public DeserializePlugin<bool> {};
class IntDeserializePlugin : public DeserializePlugin<int> {};
class StringDeserializePlugin : public DeserializePlugin<OptionalText> {};
class StringListDeserializePlugin : public DeserializePlugin<SharedList<std::string>> {};

} // namespace Zelvo::Utils::ScriptableVariables
