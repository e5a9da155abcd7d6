#include "hub/settings/SettingsHandlers.h"

#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

void IntSettingsHandler::Save(const std::string& name, Ref<ScriptableVariable> variable) const {
    App().GetPreferences().SetInt(name, variable.As<IntVariable>()->Value());
    App().GetPreferences().Save();
}

void IntSettingsHandler::Load(const std::string& name, Ref<ScriptableVariable> variable) const {
    variable.As<IntVariable>()->SetValue(App().GetPreferences().GetInt(name));
}

void FloatSettingsHandler::Save(const std::string& name, Ref<ScriptableVariable> variable) const {
    App().GetPreferences().SetFloat(name, variable.As<FloatVariable>()->Value());
    App().GetPreferences().Save();
}

void FloatSettingsHandler::Load(const std::string& name, Ref<ScriptableVariable> variable) const {
    variable.As<FloatVariable>()->SetValue(App().GetPreferences().GetFloat(name));
}

void StringSettingsHandler::Save(const std::string& name, Ref<ScriptableVariable> variable) const {
    App().GetPreferences().SetText(name, variable.As<StringVariable>()->Text());
    App().GetPreferences().Save();
}

void StringSettingsHandler::Load(const std::string& name, Ref<ScriptableVariable> variable) const {
    variable.As<StringVariable>()->SetValue(App().GetPreferences().GetText(name));
}

} // namespace Zelvo::Hub
