#include "ui/displays/TextDisplays.h"

namespace Zelvo::Interfaces {

void TimeDisplay::Describe(Type<TimeDisplay>& type) {
    type.Field("timeElementType", &TimeDisplay::timeElementType)
        .Field("timeText", &TimeDisplay::timeText)
        .Field("timeTextProUGUI", &TimeDisplay::timeTextProUGUI)
        .Operation("SetTime", Overload<TimeSpan>(&TimeDisplay::SetTime))
        .Operation("SetTime", Overload<float>(&TimeDisplay::SetTime))
        .Operation("SetTime", Overload<Ref<FloatVariable>>(&TimeDisplay::SetTime))
        .Operation("Click", &TimeDisplay::Click);
}

void TimeDisplay::SetTime(TimeSpan span) {
    const DateTime withinHour = DateTime() + TimeSpan{std::abs(span.ticks % TimeSpan::FromHours(1).ticks)};
    for (const Ref<Text>& text : {timeText, timeTextProUGUI}) {
        if (text) text->SetText(withinHour.Format(timeElementType == TimeElementTypes::Degrees ? "mm'ss''" : "mm:ss"));
    }
}

void SliderValueToText::Describe(Type<SliderValueToText>& type) {
    type.Field("text", &SliderValueToText::text)
        .Operation("OnSliderValueChanged", &SliderValueToText::OnSliderValueChanged);
}

} // namespace Zelvo::Interfaces

namespace ZelvoXRLibrarySubmodule::Utils::Utils_sdk::UI {

void TextConfigImitator::Describe(Type<TextConfigImitator>& type) {
    type.Field("OnCopyRequest", &TextConfigImitator::OnCopyRequest)
        .Field("targetText", &TextConfigImitator::targetText)
        .Field("copyAlignment", &TextConfigImitator::copyAlignment)
        .Operation("Copy", &TextConfigImitator::Copy);
}

void TextConfigImitator::OnEventRaised(Ref<Channel>, Ref<Object>) {
    // A hidden text copies when it is shown again.
    if (Owner().IsActiveInScene()) StartRoutine(CopyNextFrame());
}

void TextConfigImitator::Copy() {
    if (!copyAlignment) return;
    _myText->SetHorizontalAlignment(targetText->GetHorizontalAlignment());
    _myText->SetVerticalAlignment(targetText->GetVerticalAlignment());
}

void TextConfigImitator::OnDestroy() {
    if (OnCopyRequest) OnCopyRequest->UnregisterListener(this);
}

Routine TextConfigImitator::CopyNextFrame() {
    co_await NextFrame();
    Copy();
}

} // namespace ZelvoXRLibrarySubmodule::Utils::Utils_sdk::UI

namespace ZelvoLibrary::Interfaces::ScriptableComponents {

void RuntimeSetCountDisplay::Describe(Type<RuntimeSetCountDisplay>& type) {
    type.Field("_textBox", &RuntimeSetCountDisplay::_textBox)
        .Field("_runtimeSet", &RuntimeSetCountDisplay::_runtimeSet);
}

void RuntimeSetCountDisplay::OnCreate() {
    ShowCount();
    _runtimeSet->OnItemAdded.Add(this, &RuntimeSetCountDisplay::ShowCount);
}

void RuntimeSetCountDisplay::ShowCount() { _textBox->SetText(ToText(_runtimeSet->ItemCount())); }

} // namespace ZelvoLibrary::Interfaces::ScriptableComponents
