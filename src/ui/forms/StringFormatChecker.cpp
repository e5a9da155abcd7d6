/*
 * Runs one validator operation over a list of form texts. The public methods choose validation or
 * correction as a member pointer, which ApplyToAll carries to each entry and Apply to each of its
 * validators.
 */
#include "ui/forms/StringFormatChecker.h"

namespace Zelvo::Utils {

void StringFormatChecker::Describe(Type<StringFormatChecker>& type) {
    type.Field("stringsToFormat", &StringFormatChecker::stringsToFormat)
        .Operation("ValidateStringsToFormat", &StringFormatChecker::ValidateStringsToFormat)
        .Operation("AutoFixStringFormat", &StringFormatChecker::AutoFixStringFormat);
}

void StringFormatChecker::ApplyToAll(Step step) {
    // A list that is absent is an error; an empty one passes silently.
    if (!stringsToFormat) return DebugManager::LogError("No strings to format assigned.");
    for (StringToFormat& entry : *stringsToFormat) Apply(step, entry);
}

void StringFormatChecker::Apply(Step step, StringToFormat& entry) {
    if (!entry.stringVariable) return DebugManager::LogError("String Variable is not assigned.");
    if (entry.formatValidators.empty()) return DebugManager::LogError("Format Validator is not assigned.");
    // In list order, on the same entry, so each correction starts from the text the one before it
    // left.
    for (const Ref<StringFormatValidator>& validator : entry.formatValidators) ((*validator).*step)(entry);
}

} // namespace Zelvo::Utils
