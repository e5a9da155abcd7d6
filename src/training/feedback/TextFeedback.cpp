/*
 * Turns a translated text into a timed subtitle. The action looks up the translation and derives
 * its reading time; the display writes the labels, or leaves that to a wired call, and then sets
 * up scrolling and fades the panel.
 */
#include "training/feedback/TextFeedback.h"

#include "base/text/Utf16.h"

namespace Zelvo::Utils::Feedback {

void TextFeedbackAction::Describe(Type<TextFeedbackAction>& type) {
    type.Field("textAsset", &TextFeedbackAction::textAsset)
        .Field("_translationDictionary", &TextFeedbackAction::_translationDictionary)
        .Property("TranslatedText", &TextFeedbackAction::TranslatedText);
}

float TextFeedbackAction::GetDuration() {
    // Must come first, since the length below is that of the current translation.
    Refresh();
    // Whole words only: 64 UTF-16 units make 12 words and so 4 seconds, while a text of fewer than
    // 5 units gets 0.
    const int words = Utf16Length(_translatedText) / 5;
    return static_cast<float>(words) / 3;
}

void TextFeedbackDisplay::Describe(Type<TextFeedbackDisplay>& type) {
    type.Field("autoScrollText", &TextFeedbackDisplay::autoScrollText)
        .Field("uiFader", &TextFeedbackDisplay::uiFader)
        .Field("uiText", &TextFeedbackDisplay::uiText)
        .Field("uiRichText", &TextFeedbackDisplay::uiRichText)
        .Field("OnProcessText", &TextFeedbackDisplay::OnProcessText)
        .Property("IsScreenActive", &TextFeedbackDisplay::IsScreenActive);
}

void TextFeedbackDisplay::OnEnable() {
    // Hides the panel without a fade, and the flag must agree or the next SetScreenActive(true)
    // would be ignored.
    uiFader->SetInvisible();
    _isScreenActive = false;
}

void TextFeedbackDisplay::Show(TextFeedbackAction& action, FeedbackTiming timing) {
    text = action.TranslatedText();
    if (!OnProcessText.Wired().empty()) {
        // The continuation may run later, so it holds a Ref that it can test in case the display
        // is gone by then.
        return OnProcessText.Invoke(text, [self = Ref(this), timing] {
            if (self) self->Apply(timing);
        });
    }
    for (const Ref<Text>& label : {uiText, uiRichText}) {
        if (label) label->SetText(text);
    }
    Apply(timing);
}

void TextFeedbackDisplay::Stop(bool isForced) {
    // After an unforced stop the panel stays for a subtitle that may follow; Hide fades it out if
    // none does.
    if (isForced) SetScreenActive(false);
}

void TextFeedbackDisplay::Hold(bool isHeld) {
    if (autoScrollText && _isScreenActive) autoScrollText->PauseScroll(isHeld);
}

void TextFeedbackDisplay::Apply(FeedbackTiming timing) {
    if (autoScrollText) {
        autoScrollText->waitTimeToStart = timing.waitToStart;
        autoScrollText->waitTimeAtFinish = timing.waitToFinish;
        autoScrollText->scrollSeconds = timing.duration;
        autoScrollText->ResetScrollView();
    }
    SetScreenActive(!text.empty());
}

void TextFeedbackDisplay::SetScreenActive(bool isActive) {
    // Without this test, a second subtitle in a row would start the fade-in again.
    if (std::exchange(_isScreenActive, isActive) == isActive) return;
    StartRoutine(isActive ? uiFader->InteruptAndFadeIn() : uiFader->InteruptAndFadeOut());
}

} // namespace Zelvo::Utils::Feedback
