/*
 * Gives texts by key from a shared map, which SwitchKeyValue can exchange for one that shows the
 * keys themselves.
 */
#include "state/collections/StringDictionary.h"

namespace Zelvo::Utils::ScriptableVariables {

void StringDictionary::Describe(Type<StringDictionary>& type) {
    type.Base<ScriptableVariableOf<Held>>().Operation("SwitchKeyValue", &StringDictionary::SwitchKeyValue);
}

std::string StringDictionary::GetValue(const std::string& key) const {
    if (const std::string* text = Value() ? Value()->Find(key) : nullptr) return *text;
    ReportMiss(key);
    return key;
}

void StringDictionary::SwitchKeyValue(bool showKeys) {
    if (!showKeys) {
        // With nothing saved yet, the held map stays in place.
        if (oldDictionary) SetValue(oldDictionary);
        return;
    }
    // A copy, so later edits to the formerly held map do not reach it. With no map held, an empty
    // one is saved.
    oldDictionary = std::make_shared<Dictionary>(Value() ? *Value() : Dictionary());
    const auto keys = std::make_shared<Dictionary>();
    // A pair "ok": "Fine" becomes "ok": "ok".
    for (const auto& [key, text] : *oldDictionary) keys->Set(key, key);
    SetValue(keys);
}

void StringDictionary::ReportMiss(const std::string& key) const {
    if (_debugToConsole) DebugManager::LogWarning("No entry found for " + key + ", please refresh dictionary");
}

} // namespace Zelvo::Utils::ScriptableVariables
