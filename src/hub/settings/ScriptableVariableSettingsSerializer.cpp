#include "hub/settings/ScriptableVariableSettingsSerializer.h"

#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

void ScriptableVariableSettingsSerializer::Describe(Type<ScriptableVariableSettingsSerializer>& type) {
    using Self = ScriptableVariableSettingsSerializer;
    type.Field("intFloatOrStringVariable", &Self::intFloatOrStringVariable)
        .Operation("Save", &Self::Save)
        .Operation("Load", &Self::Load);
}

ScriptableVariableSettingsSerializer::ScriptableVariableSettingsSerializer() {
    handlers[typeid(IntVariable)] = std::make_unique<IntSettingsHandler>();
    handlers[typeid(FloatVariable)] = std::make_unique<FloatSettingsHandler>();
    handlers[typeid(StringVariable)] = std::make_unique<StringSettingsHandler>();
}

void ScriptableVariableSettingsSerializer::Run(decltype(&ISettingsHandler::Save) operation) {
    const Asset& variable = *intFloatOrStringVariable;
    const auto handler = handlers.find(typeid(variable));
    if (handler == handlers.end()) return;
    std::invoke(operation, *handler->second, variable.Name(), intFloatOrStringVariable.As<ScriptableVariable>());
}

} // namespace Zelvo::Hub
