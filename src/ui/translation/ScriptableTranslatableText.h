#pragma once

#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "ui/rtl/RtlLabelWriter.h"
#include "ui/translation/Translatable.h"

namespace Zelvo::Localization {

/// A Translatable that writes a text component.
class TranslatableLabel : public Translatable {
public:
    static void Describe(Type<TranslatableLabel>& type) {
        type.Base<Translatable>().Field("_myText", &TranslatableLabel::_myText);
    }

protected:
    /// The one that was given, or else its own; may be none.
    Ref<Text> Label() { return _myText ? _myText : _myText = GetComponent<Text>(); }

private:
    Ref<Text> _myText;
};

/// Shows the translation of one key. Arabic is shaped and aligned to the right.
class ScriptableTranslatableText : public TranslatableLabel, public RtlLabelWriter {
public:
    static void Describe(Type<ScriptableTranslatableText>& type);

    Ref<StringVariable> TranslationKey() const { return _translationKey; }
    /// Translates at once.
    void SetTranslationKey(Ref<StringVariable> key);
    void Translate() override;
    void SetSelectedDictionaryEntry(std::string dictionaryEntry) {
        _selectedDictionaryEntry = std::move(dictionaryEntry);
    }

private:
    std::string _selectedDictionaryEntry; ///< For authoring tools.
    Ref<StringVariable> _translationKey;
};

/// A value between the translations of two keys, either of which may be none. It does not follow the value's changes.
class TranslatableTextAroundValue : public TranslatableLabel {
public:
    static void Describe(Type<TranslatableTextAroundValue>& type);

    // Setting either translates at once.
    Ref<StringVariable> FirstTranslationKey() const { return _translationKeyFirstPart; }
    void SetFirstTranslationKey(Ref<StringVariable> key);
    Ref<StringVariable> SecondTranslationKey() const { return _translationKeySecondPart; }
    void SetSecondTranslationKey(Ref<StringVariable> key);
    void Translate() override;

protected:
    virtual std::string GetParameterValueToText() const = 0;

private:
    std::string _selectedDictionaryEntryFirstPart, _selectedDictionaryEntrySecondPart; ///< For authoring tools.
    bool _addSpaceAfterFirstPart = true, _addSpaceBeforeSecondPart = true;
    Ref<StringVariable> _translationKeyFirstPart, _translationKeySecondPart;
};

/// T is the kind of variable that holds the value.
template <class T>
class ScriptableTranslatableTextScriptableVariableParameter : public TranslatableTextAroundValue {
public:
    static void Describe(Type<ScriptableTranslatableTextScriptableVariableParameter>& type) {
        type.template Base<TranslatableTextAroundValue>().Field(
            "parameter", &ScriptableTranslatableTextScriptableVariableParameter::parameter);
    }

protected:
    std::string GetParameterValueToText() const override { return parameter ? ToText(parameter->Value()) : ""; }

private:
    Ref<T> parameter;
};

class ScriptableTranslatableTextFloatParameter
    : public ScriptableTranslatableTextScriptableVariableParameter<FloatVariable> {};
class ScriptableTranslatableTextIntParameter
    : public ScriptableTranslatableTextScriptableVariableParameter<IntVariable> {};
class ScriptableTranslatableTextStringParameter
    : public ScriptableTranslatableTextScriptableVariableParameter<StringVariable> {};

} // namespace Zelvo::Localization
