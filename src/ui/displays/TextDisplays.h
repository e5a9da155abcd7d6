#pragma once

// Small components that put a value into a text.

#include "engine/ui/text/Text.h"
#include "state/events/ScriptableEvent.h"
#include "state/sets/RuntimeSet.h"
#include "state/variables/FloatVariable.h"

namespace Zelvo::Interfaces {

/// 02'05'' or 02:05.
enum class TimeElementTypes { Degrees, TwoPoints };

/// Shows the minutes and seconds of a length of time, without its hours or its sign.
class TimeDisplay : public Component {
public:
    static void Describe(Type<TimeDisplay>& type);

    void SetTime(TimeSpan span);
    void SetTime(float seconds) { SetTime(TimeSpan::FromSeconds(seconds)); }
    void SetTime(Ref<FloatVariable> seconds) { SetTime(seconds->Value()); }
    void Click() {}

private:
    TimeElementTypes timeElementType = TimeElementTypes::Degrees;
    Ref<Text> timeText, timeTextProUGUI; ///< Either may be none.
};

class SliderValueToText : public Component {
public:
    static void Describe(Type<SliderValueToText>& type);

    void OnSliderValueChanged(float value) { text->SetText(ToText(value)); }

private:
    Ref<Text> text;
};

} // namespace Zelvo::Interfaces

namespace ZelvoXRLibrarySubmodule::Utils::Utils_sdk::UI {

using namespace Zelvo;

/// Gives its own text the alignment of another, one frame after it is enabled or a channel is raised.
class TextConfigImitator : public Component, public IScriptableEventListener {
public:
    using Channel = ScriptableEvent;

    static void Describe(Type<TextConfigImitator>& type);

    Ref<SceneObject> MySceneObject() const override { return {}; }
    void OnEventRaised(Ref<Channel>, Ref<Object>) override;
    void Copy();

protected:
    void OnCreate() override { _myText = GetComponent<Text>(); }
    void OnEnable() override { StartRoutine(CopyNextFrame()); }
    void OnStart() override { OnCopyRequest->RegisterListener(this); }
    void OnDestroy() override;

private:
    Routine CopyNextFrame();

    Ref<Channel> OnCopyRequest;
    Ref<Text> targetText;
    bool copyAlignment = false;
    Ref<Text> _myText;
};

} // namespace ZelvoXRLibrarySubmodule::Utils::Utils_sdk::UI

namespace ZelvoLibrary::Interfaces::ScriptableComponents {

using namespace Zelvo;

/// Shows how many items a set holds. It follows additions only.
class RuntimeSetCountDisplay : public Component {
public:
    static void Describe(Type<RuntimeSetCountDisplay>& type);

protected:
    void OnCreate() override;

private:
    void ShowCount();

    Ref<Text> _textBox;
    Ref<Utils::RuntimeSets::RuntimeSet> _runtimeSet;
};

/// A marker without behaviour.
class ScriptableVariableTextDisplay : public Component {};

} // namespace ZelvoLibrary::Interfaces::ScriptableComponents
