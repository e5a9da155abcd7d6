#pragma once

#include "engine/ui/controls/InputField.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils {

/// Branches on whether a pattern matches anywhere in a text. A bad pattern is logged as an error, and matches nothing.
class RegexChecker : public Component {
public:
    static void Describe(Type<RegexChecker>& type);

    /// Raises no event.
    bool CheckValue(const std::string& value) const;
    void CheckValue() { (CheckValue(GetValueToCheck()) ? OnCheckSuccess : OnCheckFail).Invoke(); }

    // For authors: these log the result instead.
    void TestPattern(const std::string& testValue) const;
    void TestPattern() const { TestPattern(GetValueToCheck()); }
    void TestPatternUsingTextToTest() const { TestPattern(textToTest); }

    virtual std::string GetValueToCheck() const = 0;

    SceneEvent<> OnCheckSuccess, OnCheckFail;

protected:
    /// For the source's change event.
    void HandleChange();

private:
    std::string regexPattern, textToTest;
    bool DispatchOnChange = false;
    std::string valueToCheck; ///< As of the last change, for inspection.
};

/// Checks a variable. None reads as the empty text.
class RegexCheckerStringVariable : public RegexChecker {
public:
    static void Describe(Type<RegexCheckerStringVariable>& type);

    std::string GetValueToCheck() const override { return target->Text(); }

private:
    void OnStart() override { target->OnValueChanged.Add(this, &RegexCheckerStringVariable::HandleChange); }

    Ref<StringVariable> target;
};

/// Checks what is typed into a field.
class RegexCheckerTextInputField : public RegexChecker {
public:
    static void Describe(Type<RegexCheckerTextInputField>& type);

    std::string GetValueToCheck() const override { return target->GetText(); }

private:
    void OnStart() override { target->OnValueChanged.Add(this, &RegexCheckerTextInputField::HandleChange); }

    Ref<InputField> target;
};

} // namespace Zelvo::Utils
