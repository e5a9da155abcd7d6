#pragma once

#include "hub/settings/SettingsHandlers.h"

#include <typeindex>

namespace Zelvo::Hub {

/// Keeps a variable in the preferences, under the variable's name. It must be exactly an IntVariable, a FloatVariable
/// or a StringVariable: any other, also one derived from those, is silently skipped.
class ScriptableVariableSettingsSerializer : public Component {
public:
    static void Describe(Type<ScriptableVariableSettingsSerializer>& type);
    ScriptableVariableSettingsSerializer();

    void Save() { Run(&ISettingsHandler::Save); }
    void Load() { Run(&ISettingsHandler::Load); }

private:
    void Run(decltype(&ISettingsHandler::Save) operation);

    Ref<Asset> intFloatOrStringVariable;
    std::map<std::type_index, std::unique_ptr<ISettingsHandler>> handlers;
};

} // namespace Zelvo::Hub
