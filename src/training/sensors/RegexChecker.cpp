/*
 * Checks a text from a variable or an input field against a pattern. The source's change event
 * leads to HandleChange, which records the text and, if DispatchOnChange is set, raises the
 * success or fail event.
 */
#include "training/sensors/RegexChecker.h"

#include "base/text/Regex.h"

namespace Zelvo::Utils {

void RegexChecker::Describe(Type<RegexChecker>& type) {
    type.Field("regexPattern", &RegexChecker::regexPattern)
        .Field("textToTest", &RegexChecker::textToTest)
        .Field("OnCheckSuccess", &RegexChecker::OnCheckSuccess)
        .Field("OnCheckFail", &RegexChecker::OnCheckFail)
        .Field("DispatchOnChange", &RegexChecker::DispatchOnChange)
        .Field("valueToCheck", &RegexChecker::valueToCheck)
        .Operation("CheckValue", Overload<>(&RegexChecker::CheckValue))
        .Operation("TestPattern", Overload<>(&RegexChecker::TestPattern))
        .Operation("TestPattern", Overload<const std::string&>(&RegexChecker::TestPattern))
        .Operation("TestPatternUsingTextToTest", &RegexChecker::TestPatternUsingTextToTest);
}

bool RegexChecker::CheckValue(const std::string& value) const {
    try {
        // The pattern is compiled anew in each call, so a changed pattern counts at once.
        return Regex(regexPattern).IsMatch(value);
    } catch (const RegexError& error) {
        Log::Error(error.what(), this);
        // A bad pattern thus leads to OnCheckFail, just as a mismatch does.
        return false;
    }
}

void RegexChecker::TestPattern(const std::string& testValue) const {
    // A bad pattern logs two errors: its own from CheckValue, then this one.
    CheckValue(testValue) ? Log::Info("The pattern match.") : Log::Error("The pattern NO match.");
}

void RegexChecker::HandleChange() {
    valueToCheck = GetValueToCheck();
    // This reads the source again and does not use valueToCheck.
    if (DispatchOnChange) CheckValue();
}

void RegexCheckerStringVariable::Describe(Type<RegexCheckerStringVariable>& type) {
    type.Base<RegexChecker>().Field("target", &RegexCheckerStringVariable::target);
}

void RegexCheckerTextInputField::Describe(Type<RegexCheckerTextInputField>& type) {
    type.Base<RegexChecker>().Field("target", &RegexCheckerTextInputField::target);
}

} // namespace Zelvo::Utils
