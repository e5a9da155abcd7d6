#pragma once

#include "state/variables/StringVariable.h"

namespace Zelvo::Utils {

struct StringToFormat;

class IStringFormatValidator {
public:
    virtual ~IStringFormatValidator() = default;
    /// Raises one of the entry's two events.
    virtual void Validate(StringToFormat& entry) = 0;
    /// Writes a corrected text to the entry's variable.
    virtual void AutoFix(StringToFormat& entry) = 0;
};

/// The base of the validator assets, with the text rules that they share with InputFieldFormatChecker.
class StringFormatValidator : public Asset, public IStringFormatValidator {
public:
    /// Each run of two or more white-space characters becomes one blank.
    static std::string RemoveExtraSpaces(std::string_view input);
    /// Puts a blank before each "S.L.", "SA", "Ltd" and the like that has none. It minds case, but not where words
    /// begin.
    static std::string AutoAddSpaceBeforeCompanySuffix(std::string_view input);
};

/// One text of a form, and how it is judged.
struct StringToFormat {
    static void Describe(Type<StringToFormat>& type);

    Ref<StringVariable> stringVariable;
    std::vector<Ref<StringFormatValidator>> formatValidators; ///< Each raises its own verdict.
    SceneEvent<> onStringFormatValid, onStringFormatNotValid;
};

class EmailStringFormatValidator : public StringFormatValidator {
public:
    static constexpr const char* InvalidMessage = "El formato introducido es incorrecto, revísalo para continuar.";

    void Validate(StringToFormat& entry) override;
    void AutoFix(StringToFormat& entry) override;

    static bool IsValidEmail(std::string_view email);
    /// Trims it, keeps only the first "@" and makes each run of dots one.
    static std::string RemoveInvalidDuplicates(std::string_view input);
};

} // namespace Zelvo::Utils
