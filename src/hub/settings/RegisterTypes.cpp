#include "hub/RegisterTypes.h"

#include "hub/settings/NetworkAsker.h"
#include "hub/settings/ScriptableVariableSettingsSerializer.h"
#include "hub/settings/StringBoolDictionary.h"

namespace Zelvo::Hub {

void RegisterSettingsTypes(TypeRegistry& types) {
    types.Add<NetworkAsker, ScriptableVariableSettingsSerializer, StringBoolDictionary>();
}

} // namespace Zelvo::Hub
