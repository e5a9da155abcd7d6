#pragma once

#include "state/collections/StringDictionary.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Localization {

/// The base of components that translate when they are enabled, and again at each change of the dictionary.
/// A key is a text variable, whose asset name is the translation's id.
class Translatable : public Component {
public:
    static void Describe(Type<Translatable>& type);

    virtual void Translate() = 0;
    /// Loads the current language at once, if no dictionary is set.
    void FindTranslationDictionary();
    /// The dictionary's keys, for an author to choose from; none while it holds no texts.
    std::optional<std::vector<std::string>> DictionaryEntry() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Warns, and gives false, when the key or the dictionary is missing.
    bool CanTranslate(Ref<StringVariable> key) const;
    void WarnOfMissingKey() const;
    void WarnOfMissingDictionary(const std::string& keyName) const;
    /// Empty for no key.
    std::string TranslationOf(Ref<StringVariable> key) const {
        return key ? _translationDictionary->GetValue(key->Name()) : "";
    }

    Ref<StringDictionary> _translationDictionary;
};

/// None for a dictionary that is missing or holds no texts.
std::optional<std::vector<std::string>> KeysOf(Ref<StringDictionary> dictionary);

/// Keeps a key's translation in the key variable's own value, from its start on.
class ScriptableTranslatableVariable : public Translatable {
public:
    static void Describe(Type<ScriptableTranslatableVariable>& type);

    void Translate() override;

protected:
    void OnStart() override { Translatable::OnEnable(); }
    void OnEnable() override {}
    void OnDisable() override {}

private:
    Ref<StringVariable> _translationKey;
};

/// An author's note of which key belongs to which text.
struct TranslatableObject {
    static void Describe(Type<TranslatableObject>& type);

    std::string translationKey;
    Ref<SceneObject> sceneObjectText;
};

class TranslatableTextConfigurator : public Component {
public:
    static void Describe(Type<TranslatableTextConfigurator>& type) {
        type.Field("translatables", &TranslatableTextConfigurator::translatables);
    }

    std::vector<TranslatableObject> translatables;
};

} // namespace Zelvo::Localization
