#include "hub/language/LanguageStatusObject.h"

#include "base/ItemAt.h"
#include "hub/launcher/LauncherSettings.h"

namespace Zelvo::Hub {

void LanguageStatusObject::Describe(Type<LanguageStatusObject>& type) {
    using Self = LanguageStatusObject;
    type.Field("languageOrderList", &Self::languageOrderList)
        .Field("languageTranslationList", &Self::languageTranslationList)
        .Field("currentLanguage", &Self::currentLanguage);
}

Ref<StringVariable> LanguageStatusObject::GetTranslatableVariable(const std::string& languageId) const {
    const std::vector<std::string>& ids = languageOrderList->Items();
    const auto found = std::ranges::find(ids, languageId);
    if (found == ids.end() || !languageTranslationList->Value()) return nullptr;
    return ItemOrEmpty(*languageTranslationList->Value(), static_cast<int>(found - ids.begin())).As<StringVariable>();
}

std::string LanguageStatusObject::GetLanguageFullName(const std::string& languageId) const {
    const Ref<StringVariable> name = GetTranslatableVariable(languageId);
    return name ? name->Text() : "";
}

void LanguageSelectedPrinter::Describe(Type<LanguageSelectedPrinter>& type) {
    using Self = LanguageSelectedPrinter;
    type.Field("languageStatusObject", &Self::languageStatusObject)
        .Field("languageText", &Self::languageText)
        .Operation("Print", &Self::Print);
}

void LanguageSelectedPrinter::Print() {
    languageText->SetText(languageStatusObject->GetLanguageFullName(languageStatusObject->currentLanguage->Text()));
}

void RarODCurrentLanguageSetter::Describe(Type<RarODCurrentLanguageSetter>& type) {
    type.Operation("Set", &RarODCurrentLanguageSetter::Set);
}

void RarODCurrentLanguageSetter::Set(Ref<StringVariable> currentLanguage) {
    LauncherSettings::SetDefaultLanguage(currentLanguage->Value());
}

} // namespace Zelvo::Hub
