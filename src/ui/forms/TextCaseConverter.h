/*
 * Holds the steps that keep a text in one case, and two components that apply them to an input
 * field and to a string variable. The base reaches the text through GetText and SetText alone.
 * While enabled, each subclass has UpdateCase called by the change event of its source.
 */
#pragma once

#include "engine/ui/controls/InputField.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Interfaces {

/// ToCapitalizedFirst leaves the text as it is.
enum class Case { ToUpperCase, ToLowerCase, ToTitleCase, ToCapitalizedFirst };

/// Keeps some text in one case and, unless they are allowed, free of double blanks.
class TextCaseConverter : public Component {
public:
    static void Describe(Type<TextCaseConverter>& type);

    // Replaces the whole text. UpdateCase may call it twice in one run, for the blanks and for the
    // case.
    virtual void SetText(std::string text) = 0;
    virtual std::string GetText() const = 0;

    void UpdateCase();
    void ConvertToUpperCase() { SetText(ToUpper(GetText())); }
    void ConvertToLowerCase() { SetText(ToLower(GetText())); }
    void ConvertToTitleCase() { SetText(ToTitleCase(GetText())); }
    // UpdateCase has already dealt with the blanks by the time it gets here, so just the letters
    // stay as they are.
    void ConvertToCapitalizedFirst() {}

private:
    Case toCase = Case::ToUpperCase;
    bool allowMultipleSpaces = false;
};

class InputTextCaseConverter : public TextCaseConverter {
public:
    static void Describe(Type<InputTextCaseConverter>& type);

    void SetText(std::string text) override { _input->SetText(std::move(text)); }
    std::string GetText() const override { return _input->GetText(); }

protected:
    // Needs _input to be set by now. OnDisable removes the same handler, so a disabled component
    // leaves the text alone.
    void OnEnable() override { _input->OnValueChanged.Add(this, &TextCaseConverter::UpdateCase); }
    void OnDisable() override;

private:
    Ref<InputField> _input;
};

class StringVaribleTextCaseConverter : public TextCaseConverter {
public:
    static void Describe(Type<StringVaribleTextCaseConverter>& type);

    /// A variable that holds none keeps it.
    void SetText(std::string text) override;
    std::string GetText() const override { return _stringVariable->Text(); }

protected:
    void OnEnable() override { _stringVariable->OnValueChanged.Add(this, &TextCaseConverter::UpdateCase); }
    void OnDisable() override { _stringVariable->OnValueChanged.Remove(this, &TextCaseConverter::UpdateCase); }

private:
    Ref<StringVariable> _stringVariable;
};

} // namespace Zelvo::Interfaces
