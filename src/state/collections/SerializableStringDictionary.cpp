/*
 * Looks up texts by a linear search through a shared list of pairs, with warnings only if
 * _debugToConsole is set.
 */
#include "state/collections/SerializableStringDictionary.h"

namespace Zelvo::Utils::ScriptableVariables {

void SerializableKeyPairItem::Describe(Type<SerializableKeyPairItem>& type) {
    type.Field("key", &SerializableKeyPairItem::key).Field("value", &SerializableKeyPairItem::value);
}

bool SerializableStringDictionary::Exists(const std::string& key) const {
    // Only a missing list is reported; a key that an existing list lacks is answered with a silent
    // false.
    if (!Value()) ReportMiss(key);
    return Find(key) != nullptr;
}

std::string SerializableStringDictionary::GetValue(const std::string& key) const {
    // A pair with an empty value is a hit and gives the empty text, not the key.
    if (const SerializableKeyPairItem* pair = Find(key)) return pair->value;
    ReportMiss(key);
    return key;
}

// The result points into the list, so it must be used before the list changes.
const SerializableKeyPairItem* SerializableStringDictionary::Find(const std::string& key) const {
    if (!Value()) return nullptr;
    const auto found = std::ranges::find(*Value(), key, &SerializableKeyPairItem::key);
    return found == Value()->end() ? nullptr : &*found;
}

void SerializableStringDictionary::ReportMiss(const std::string& key) const {
    if (_debugToConsole) DebugManager::LogWarning("No entry found for " + key + ", please refresh dictionary");
}

} // namespace Zelvo::Utils::ScriptableVariables
