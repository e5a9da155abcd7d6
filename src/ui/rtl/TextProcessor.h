#pragma once

#include "state/variables/StringVariable.h"
#include "ui/rtl/RtlTextUtility.h"

namespace Zelvo::Localization {

/// Puts a text of certain languages into a text component, for the TextProcessor of the same object.
class ILanguageTextProcessor {
public:
    virtual ~ILanguageTextProcessor() = default;
    virtual const std::vector<std::string>& LanguageCodes() const = 0;
    virtual void Process(const std::string& text, Ref<Text> target) = 0;
};

/// For Arabic. It leaves the shaping to the target, a ShapingText.
class RTLTextProcessor : public Component, public ILanguageTextProcessor {
public:
    static void Describe(Type<RTLTextProcessor>& type);

    const std::vector<std::string>& LanguageCodes() const override { return languageCodes; }
    void Process(const std::string& text, Ref<Text> target) override { target->SetText(text); }

private:
    std::vector<std::string> languageCodes{"ar"};
    RTLFixSettings rtlSettings; ///< Stored, but not read.
};

/// Shows a text through the processor for the current language, or as it is when there is none.
class TextProcessor : public Component {
public:
    static void Describe(Type<TextProcessor>& type);

    /// `callback` runs afterwards, and may be empty.
    void ProcessText(const std::string& text, const std::function<void()>& callback = {});

protected:
    void OnCreate() override { FindProcessors(); }

private:
    void FindProcessors();

    Ref<StringVariable> currentLanguage;
    Ref<Text> targetText; ///< Its own when none.
    OrderedMap<std::string, Ref<ILanguageTextProcessor>> _processors;
};

} // namespace Zelvo::Localization
