#include "hub/settings/StringBoolDictionary.h"

namespace Zelvo::Hub {

void StringBoolDictionary::Describe(Type<StringBoolDictionary>& type) {
    type.Field("Value", &StringBoolDictionary::Value);
}

bool StringBoolDictionary::GetValue(const std::string& key, bool defaultReturn) const {
    if (const bool* value = Value.Find(key)) return *value;
    Log::Warning("No entry found for " + key + ", please refresh dictionary");
    return defaultReturn;
}

} // namespace Zelvo::Hub
