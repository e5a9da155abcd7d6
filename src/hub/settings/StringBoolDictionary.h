#pragma once

#include "hub/Namespaces.h"

namespace Zelvo::Hub {

/// A yes or a no for each of some names.
class StringBoolDictionary : public Asset {
public:
    static void Describe(Type<StringBoolDictionary>& type);

    bool ExistKey(const std::string& key) const { return Value.Contains(key); }
    /// Warns about a key that is missing.
    bool GetValue(const std::string& key, bool defaultReturn) const;

    OrderedMap<std::string, bool> Value;
};

} // namespace Zelvo::Hub
