#pragma once

#include "engine/ui/text/Text.h"
#include "hub/Namespaces.h"
#include "state/collections/StringList.h"
#include "state/variables/ObjectVariables.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

/// The languages that the hub offers, and which of them is in use.
class LanguageStatusObject : public Asset {
public:
    static void Describe(Type<LanguageStatusObject>& type);

    // None and empty for a language that is not listed.
    Ref<StringVariable> GetTranslatableVariable(const std::string& languageId) const;
    std::string GetLanguageFullName(const std::string& languageId) const;

    Ref<StringList> languageOrderList; ///< Ids such as "es", in the order in which they are shown.
    /// For each id a StringVariable, whose name is the key of the language's name and whose value is that name.
    Ref<ObjectList> languageTranslationList;
    Ref<StringVariable> currentLanguage;
};

/// Writes the current language's name into a text, when asked to.
class LanguageSelectedPrinter : public Component {
public:
    static void Describe(Type<LanguageSelectedPrinter>& type);
    void Print();

private:
    Ref<LanguageStatusObject> languageStatusObject;
    Ref<Text> languageText;
};

/// Saves a language in the shared settings file, so that the simulations and the hub's next run start in it.
class RarODCurrentLanguageSetter : public Component {
public:
    static void Describe(Type<RarODCurrentLanguageSetter>& type);
    void Set(Ref<StringVariable> currentLanguage);
};

} // namespace Zelvo::Hub
