#include "ui/rtl/TextProcessor.h"

namespace Zelvo::Localization {

void RTLTextProcessor::Describe(Type<RTLTextProcessor>& type) {
    type.Field("languageCodes", &RTLTextProcessor::languageCodes).Field("rtlSettings", &RTLTextProcessor::rtlSettings);
}

void TextProcessor::Describe(Type<TextProcessor>& type) {
    type.Field("currentLanguage", &TextProcessor::currentLanguage)
        .Field("targetText", &TextProcessor::targetText)
        .Operation("ProcessText", &TextProcessor::ProcessText)
        .Operation("ProcessText", [](TextProcessor& self, const std::string& text) { self.ProcessText(text); });
}

void TextProcessor::ProcessText(const std::string& text, const std::function<void()>& callback) {
    if (!targetText) FindProcessors(); // called while its object has never been active
    const std::string language = currentLanguage ? currentLanguage->Text() : "";
    if (const auto* processor = _processors.Find(language)) {
        DebugManager::Log("Custom processor found for language " + language);
        (*processor)->Process(text, targetText);
    } else {
        DebugManager::Log("No custom processor found for language " + language + ", using default text assignment.");
        targetText->SetText(text);
    }
    if (callback) callback();
}

void TextProcessor::FindProcessors() {
    if (!targetText) targetText = GetComponent<Text>();
    for (const Ref<ILanguageTextProcessor>& processor : GetComponents<ILanguageTextProcessor>()) {
        for (const std::string& code : processor->LanguageCodes()) _processors.Set(code, processor);
    }
}

} // namespace Zelvo::Localization
