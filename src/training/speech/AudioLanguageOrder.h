#pragma once

#include "state/collections/StringList.h"

namespace ZelvoXRTemplate::Utils {

using namespace Zelvo;

/// The audio languages in order of preference.
class AudioLanguageOrder : public Asset {
public:
    static void Describe(Type<AudioLanguageOrder>& type) {
        type.Field("orderLanguage", &AudioLanguageOrder::orderLanguage)
            .Field("orders", &AudioLanguageOrder::orders)
            .Operation("SetOrderLanguage", &AudioLanguageOrder::SetOrderLanguage);
    }

    /// Hands the variable this very list, so that doing it again is no change.
    void SetOrderLanguage() { orderLanguage->SetValue(orders); }

private:
    Ref<StringList> orderLanguage;
    SharedList<std::string> orders = std::make_shared<std::vector<std::string>>();
};

} // namespace ZelvoXRTemplate::Utils
