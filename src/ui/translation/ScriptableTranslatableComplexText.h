#pragma once

#include "state/variables/BoolVariable.h"
#include "ui/translation/ScriptableTranslatableText.h"

namespace Zelvo::Localization {

/// One part of a complex text. This base is only its suffix.
class CustomTextAsset {
public:
    static void Describe(Type<CustomTextAsset>& type) { type.Field("suffix", &CustomTextAsset::suffix); }
    virtual ~CustomTextAsset() = default;

    virtual std::string TextIn(const StringDictionary&) const { return ""; }
    virtual void SubscribeOnChange(const Callback<>&) {}
    virtual void UnsubscribeOnChange(const Callback<>&) {}

    std::string suffix;
};

/// The value of a variable of kind T, which it follows; nothing when that is none.
template <class T>
class VariableTextAsset : public CustomTextAsset {
public:
    static void Describe(Type<VariableTextAsset>& type) {
        type.template Base<CustomTextAsset>().Field("Variable", &VariableTextAsset::Variable);
    }

    std::string TextIn(const StringDictionary&) const override { return Variable ? ToText(Variable->Value()) : ""; }
    void SubscribeOnChange(const Callback<>& call) override {
        if (Variable) Variable->OnValueChanged.Add(call);
    }
    void UnsubscribeOnChange(const Callback<>& call) override {
        if (Variable) Variable->OnValueChanged.Remove(call);
    }

    Ref<T> Variable;
};

class IntTextAsset : public VariableTextAsset<IntVariable> {};
class FloatTextAsset : public VariableTextAsset<FloatVariable> {};
class BoolTextAsset : public VariableTextAsset<BoolVariable> {};

/// The translation of a key, or the value of a text variable.
class StringTextAsset : public VariableTextAsset<StringVariable> {
public:
    static void Describe(Type<StringTextAsset>& type);

    std::string TextIn(const StringDictionary& dictionary) const override;
    void SubscribeOnChange(const Callback<>& call) override;
    std::vector<std::string> DictionaryEntry() const {
        return KeysOf(_translationDictionary).value_or(std::vector<std::string>());
    }

    bool needsTranslation = true;

private:
    // For authoring tools.
    std::string _selectedDictionaryEntry;
    Ref<StringDictionary> _translationDictionary;
};

/// A text joined from translations and values. A backslash and an n in it make a line break.
class ScriptableTranslatableComplexText : public TranslatableLabel {
public:
    static void Describe(Type<ScriptableTranslatableComplexText>& type);

    void Translate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<CustomTextAsset>> textAssetList;
};

} // namespace Zelvo::Localization
