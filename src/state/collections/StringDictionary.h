#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Texts by key, filled at run time. A miss gives the key itself, so that there is always something to show.
class StringDictionary : public ScriptableVariableOf<std::shared_ptr<OrderedMap<std::string, std::string>>> {
public:
    using Dictionary = OrderedMap<std::string, std::string>;

    static void Describe(Type<StringDictionary>& type);

    std::string GetValue(const std::string& key) const;
    /// A key that is none is a miss.
    OptionalText GetValue(const std::same_as<OptionalText> auto& key) const {
        if (key) return GetValue(*key);
        ReportMiss("");
        return key;
    }

    /// True saves the texts and maps each key to itself; false brings back what was last saved.
    void SwitchKeyValue(bool showKeys);

private:
    void ReportMiss(const std::string& key) const;

    Held oldDictionary;
};

} // namespace Zelvo::Utils::ScriptableVariables
