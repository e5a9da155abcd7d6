/*
 * Holds the text rules for company names and email addresses, as static functions on plain
 * strings. The email validator applies them to a form entry: Validate reads the variable and
 * raises a verdict, while AutoFix writes a corrected text back without judging it.
 */
#include "ui/forms/StringFormatValidator.h"

#include "base/text/Regex.h"

namespace Zelvo::Utils {

std::string StringFormatValidator::RemoveExtraSpaces(std::string_view input) {
    return Regex(R"(\s{2,})").Replace(input, " ");
}

std::string StringFormatValidator::AutoAddSpaceBeforeCompanySuffix(std::string_view input) {
    std::string text(input);
    // Dotted forms come before their plain ones. "FooLtd." gets its blank from "Ltd.", and "Ltd"
    // then finds it there and adds no second.
    for (const char* suffix : {"S.L.", "SL", "S.A.", "SA", "Ltd.", "Ltd", "Inc.", "Inc"}) {
        // Matches an empty place, so nothing is replaced but a blank put in. The quoting keeps the
        // dots of a suffix literal.
        text = Regex(fmt::format(R"((?<!\s)(?=\Q{}\E))", suffix)).Replace(text, " ");
    }
    return text;
}

void StringToFormat::Describe(Type<StringToFormat>& type) {
    type.Field("stringVariable", &StringToFormat::stringVariable)
        .Field("formatValidators", &StringToFormat::formatValidators)
        .Field("onStringFormatValid", &StringToFormat::onStringFormatValid)
        .Field("onStringFormatNotValid", &StringToFormat::onStringFormatNotValid);
}

void EmailStringFormatValidator::Validate(StringToFormat& entry) {
    const bool isValid = IsValidEmail(entry.stringVariable->Text());
    Log::Info(isValid ? "El formato introducido es correcto." : InvalidMessage);
    (isValid ? entry.onStringFormatValid : entry.onStringFormatNotValid).Invoke();
}

void EmailStringFormatValidator::AutoFix(StringToFormat& entry) {
    entry.stringVariable->SetValue(RemoveInvalidDuplicates(entry.stringVariable->Text()));
}

bool EmailStringFormatValidator::IsValidEmail(std::string_view email) {
    // Asks for a single "@" and, after it, a dot with text on both sides. The \z also refuses a
    // final line break.
    return Regex(R"(^[^@\s]+@[^@\s]+\.[^@\s]+\z)").IsMatch(email);
}

std::string EmailStringFormatValidator::RemoveInvalidDuplicates(std::string_view input) {
    std::string text = Trim(input);
    // Without an "@" only the trimming and the dot rule apply. Otherwise "p@q@r" becomes "p@qr".
    if (const std::size_t at = text.find('@'); at != std::string::npos) {
        text = text.substr(0, at + 1) + ReplaceAll(text.substr(at + 1), "@", "");
    }
    return Regex(R"(\.{2,})").Replace(text, ".");
}

} // namespace Zelvo::Utils
