#pragma once

#include "engine/ui/text/Text.h"
#include "state/collections/StringDictionary.h"
#include "state/variables/StringVariable.h"
#include "training/feedback/FeedbackChannels.h"
#include "ui/displays/AutoScrollText.h"
#include "ui/fading/UIFader.h"

namespace Zelvo::Utils::Feedback {

/// A subtitle, which lasts as long as it takes to read.
class TextFeedbackAction : public Component, public IFeedbackAction {
public:
    static void Describe(Type<TextFeedbackAction>& type);

    /// Three words a second, a word being five characters.
    float GetDuration() override;
    void Refresh() override { _translatedText = _translationDictionary->GetValue(NameOf(textAsset)); }
    /// As of the last request.
    const std::string& TranslatedText() const { return _translatedText; }

    Ref<StringVariable> textAsset; ///< Its name is the translation key.

private:
    std::string _translatedText;
    Ref<StringDictionary> _translationDictionary;
};

/// The subtitle panel. It stays in from one subtitle to the next, and fades out when the queue runs empty after one.
class TextFeedbackDisplay : public FeedbackDisplayOf<TextFeedbackAction> {
public:
    static void Describe(Type<TextFeedbackDisplay>& type);

    /// Whether the panel is faded in, or on its way there.
    bool IsScreenActive() const { return _isScreenActive; }

    /// A call wired here writes the label in the display's place, and then runs the continuation.
    SceneEvent<std::string, std::function<void()>> OnProcessText;

private:
    void OnEnable() override;
    void Show(TextFeedbackAction& action, FeedbackTiming timing) override;
    void Stop(bool isForced) override;
    void Hold(bool isHeld) override;
    void Hide() override { SetScreenActive(false); }

    void Apply(FeedbackTiming timing);
    void SetScreenActive(bool isActive);

    Ref<UI::UIFader> uiFader;
    // Each of these may be missing.
    Ref<UI::AutoScrollText> autoScrollText;
    Ref<Text> uiText, uiRichText;

    std::string text;
    bool _isScreenActive = false;
};

} // namespace Zelvo::Utils::Feedback
