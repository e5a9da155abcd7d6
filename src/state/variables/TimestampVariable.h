#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A local date and time, as text.
class TimestampVariable : public ScriptableVariableOf<OptionalText> {
public:
    static constexpr std::string_view Pattern = "yyyy-MM-dd HH:mm:ss.fff";

    static void Describe(Type<TimestampVariable>& type);

    void SetCurrentDateTime();
    /// Writes the empty text in place of one that does not fit Pattern. It hides the base's write, which, like every
    /// other, checks nothing.
    void SetValue(OptionalText value);

    std::string Format; ///< A note for authors; it does not change Pattern.
};

} // namespace Zelvo::Utils::ScriptableVariables
