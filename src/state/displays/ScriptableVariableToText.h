#pragma once

#include "engine/ui/text/Text.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Shows a variable of the class T in a text element, and keeps that up to date while it is enabled.
template <class T>
class ScriptableVariableToText : public Component {
public:
    static void Describe(Type<ScriptableVariableToText>& type) {
        type.Field("_scriptableVariable", &ScriptableVariableToText::_scriptableVariable)
            .Field("text", &ScriptableVariableToText::text)
            .Property("ScriptableVariable", &ScriptableVariableToText::GetScriptableVariable)
            .Operation("UpdateText", &ScriptableVariableToText::UpdateText);
    }

    Ref<T> GetScriptableVariable() const { return _scriptableVariable; }
    virtual void UpdateText() = 0;

protected:
    void OnCreate() override {
        if (!text) text = GetComponent<Text>();
    }
    void OnEnable() override {
        _scriptableVariable->Subscribe(this, {this, &ScriptableVariableToText::UpdateText});
        UpdateText();
    }
    void OnDisable() override {
        if (_scriptableVariable) _scriptableVariable->Unsubscribe(this, {this, &ScriptableVariableToText::UpdateText});
    }

    Ref<T> _scriptableVariable;
    Ref<Text> text; ///< None is the one on its own object.
};

/// Shows an integer as it is.
class IntVariableToText : public ScriptableVariableToText<IntVariable> {
public:
    void UpdateText() override { text->SetText(ToText(_scriptableVariable->Value())); }
};

/// Shows a text as it is, and none as nothing.
class StringVariableToText : public ScriptableVariableToText<StringVariable> {
public:
    void UpdateText() override { text->SetText(_scriptableVariable->Text()); }
};

/// Shows a float rounded to an integer, with so many decimals, or as it is.
class FloatVariableToText : public ScriptableVariableToText<FloatVariable> {
public:
    static void Describe(Type<FloatVariableToText>& type);

    void UpdateText() override;

    bool roundToInt = false; ///< Wins over `roundToFloat`.
    bool roundToFloat = false;
    int floatPrecision = 2;
    bool useCultureInfo = false; ///< The one culture that it can choose is the invariant one, so the text is the same.
};

/// Shows seconds as minutes and seconds.
class FloatVariableToTimeText : public ScriptableVariableToText<FloatVariable> {
public:
    static void Describe(Type<FloatVariableToTimeText>& type);

    void UpdateText() override { text->SetText(FormatFloatVariableToTimer()); }
    std::string FormatFloatVariableToTimer() const;

    std::string formatText = "{0:00}:{1:00}"; ///< For FormatPositional, with the minutes and the seconds.
};

} // namespace Zelvo::Utils::ScriptableVariables
