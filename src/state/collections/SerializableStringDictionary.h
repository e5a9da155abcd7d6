#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

struct SerializableKeyPairItem {
    static void Describe(Type<SerializableKeyPairItem>& type);

    std::string key, value;
};

/// Texts by key, as a list of pairs that an author writes. The first pair of a key counts.
class SerializableStringDictionary : public ScriptableVariableOf<SharedList<SerializableKeyPairItem>> {
public:
    bool Exists(const std::string& key) const;
    /// The key itself for a miss.
    std::string GetValue(const std::string& key) const;

private:
    const SerializableKeyPairItem* Find(const std::string& key) const;
    void ReportMiss(const std::string& key) const;
};

} // namespace Zelvo::Utils::ScriptableVariables
