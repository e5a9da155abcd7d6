#include "state/displays/ScriptableVariableToText.h"

namespace Zelvo::Utils::ScriptableVariables {

void FloatVariableToText::Describe(Type<FloatVariableToText>& type) {
    type.Base<ScriptableVariableToText>()
        .Field("roundToInt", &FloatVariableToText::roundToInt)
        .Field("roundToFloat", &FloatVariableToText::roundToFloat)
        .Field("floatPrecision", &FloatVariableToText::floatPrecision)
        .Field("useCultureInfo", &FloatVariableToText::useCultureInfo);
}

void FloatVariableToText::UpdateText() {
    const float value = _scriptableVariable->Value();
    if (roundToInt) {
        text->SetText(ToText(RoundToInt(value)));
    } else {
        text->SetText(roundToFloat ? ToFixed(value, floatPrecision) : ToText(value));
    }
}

void FloatVariableToTimeText::Describe(Type<FloatVariableToTimeText>& type) {
    type.Base<ScriptableVariableToText>().Field("formatText", &FloatVariableToTimeText::formatText);
}

std::string FloatVariableToTimeText::FormatFloatVariableToTimer() const {
    const float seconds = _scriptableVariable->Value();
    return FormatPositional(formatText, {FloorToInt(seconds / 60), FloorToInt(std::fmod(seconds, 60.0f))});
}

} // namespace Zelvo::Utils::ScriptableVariables
