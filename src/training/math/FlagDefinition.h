#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Flags {

/// Names for bit flags.
class FlagDefinition : public Asset {
public:
    static void Describe(Type<FlagDefinition>& type) {
        type.Field("flagNames", &FlagDefinition::flagNames)
            .Field("namespaceName", &FlagDefinition::namespaceName)
            .Field("generatedCode", &FlagDefinition::generatedCode);
    }

    /// One for each name: 1, 2, 4... The 32nd is the sign bit, and the 33rd is 1 again.
    std::vector<int> GetValues() const {
        std::vector<int> values;
        values.reserve(flagNames.size());
        for (std::size_t i = 0; i < flagNames.size(); ++i) values.push_back(static_cast<int>(1U << i % 32));
        return values;
    }

    std::vector<std::string> flagNames;
    // For authoring tools.
    std::string namespaceName = "Zelvo.Utils.Flags";
    std::string generatedCode;
};

} // namespace Zelvo::Utils::Flags
