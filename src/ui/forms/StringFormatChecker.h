#pragma once

#include "ui/forms/StringFormatValidator.h"

namespace Zelvo::Utils {

/// Validates or corrects the texts of a form on request. An entry without a variable or a validator is logged and
/// skipped.
class StringFormatChecker : public Component {
public:
    static void Describe(Type<StringFormatChecker>& type);

    void ValidateStringsToFormat() { ApplyToAll(&IStringFormatValidator::Validate); }
    static void ValidateStringFormat(StringToFormat& entry) { Apply(&IStringFormatValidator::Validate, entry); }
    void AutoFixStringFormat() { ApplyToAll(&IStringFormatValidator::AutoFix); }

    std::optional<std::vector<StringToFormat>> stringsToFormat{std::in_place};

private:
    using Step = void (IStringFormatValidator::*)(StringToFormat&);

    void ApplyToAll(Step step);
    static void Apply(Step step, StringToFormat& entry);
};

} // namespace Zelvo::Utils
