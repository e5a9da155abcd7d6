#include "hub/RegisterTypes.h"

#include "hub/language/LanguageViewCreator.h"
#include "hub/language/RuntimeTranslatableText.h"

namespace Zelvo::Hub {

void RegisterLanguageTypes(TypeRegistry& types) {
    types.Add<LanguageStatusObject, LanguageButton, LanguageViewCreator, LanguageSelectedPrinter>()
        .Add<RarODCurrentLanguageSetter, RuntimeTranslatableText>();
}

} // namespace Zelvo::Hub
