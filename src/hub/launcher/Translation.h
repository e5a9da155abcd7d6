#pragma once

#include "hub/Namespaces.h"

namespace Zelvo::Database::DataModels {

/// One text of a language, as the launcher's database holds it.
struct Translation {
    static void Describe(Type<Translation>& type) {
        type.Field("TranslationId", &Translation::TranslationId).Field("Text", &Translation::Text);
    }

    OptionalText TranslationId, Text;
};

} // namespace Zelvo::Database::DataModels
