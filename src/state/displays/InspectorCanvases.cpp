/*
 * Turns event raises and variable values into text on screen. The event canvas registers with its
 * channels on enabling and keeps a bounded log, which outlives disabling. The variable canvas
 * rebuilds its text from the set, either on a timer in OnFrame or through _watch when a variable
 * changes. SetVariableSet switches between sets and is also the path taken on enabling.
 */
#include "state/displays/InspectorCanvases.h"

namespace Zelvo::Utils::ScriptableVariables::Runtime {

void ScriptableEventInspectorCanvas::Describe(Type<ScriptableEventInspectorCanvas>& type) {
    using Self = ScriptableEventInspectorCanvas;
    type.Field("_isActive", &Self::_isActive)
        .Field("_eventsToTrack", &Self::_eventsToTrack)
        .Field("_textDisplay", &Self::_textDisplay)
        .Field("_maxEventsToShow", &Self::_maxEventsToShow)
        .Operation("UpdateText", &Self::UpdateText);
}

void ScriptableEventInspectorCanvas::OnEventRaised(Ref<ScriptableEvent> scriptableEvent, Ref<Object>) {
    // Entries beyond the limit leave from the front: with a limit of 10, the eleventh raise drops
    // the oldest. A negative limit counts as 0 and leaves the log empty.
    _eventLog.push_back(fmt::format("[{}] {}", App().GetClock().Now().Format("HH:mm:ss"), scriptableEvent->Name()));
    while (std::ssize(_eventLog) > std::max(_maxEventsToShow, 0)) _eventLog.pop_front();
    UpdateText();
}

void ScriptableEventInspectorCanvas::UpdateText() {
    _textDisplay->SetText(Join({_eventLog.begin(), _eventLog.end()}, "\n"));
}

void ScriptableEventInspectorCanvas::OnEnable() {
    if (!_isActive.Value()) return;
    for (const auto& channel : _eventsToTrack) {
        if (channel) channel->RegisterListener(this);
    }
}

void ScriptableEventInspectorCanvas::OnDisable() {
    // Ignores _isActive, which may have changed since the channels were registered.
    for (const auto& channel : _eventsToTrack) {
        if (channel) channel->UnregisterListener(this);
    }
}

void VariableInspectorCanvas::Describe(Type<VariableInspectorCanvas>& type) {
    using Self = VariableInspectorCanvas;
    type.Field("_variableSet", &Self::_variableSet)
        .Field("_textDisplay", &Self::_textDisplay)
        .Field("_usePolling", &Self::_usePolling)
        .Field("_updateInterval", &Self::_updateInterval)
        .Operation("UpdateText", &Self::UpdateText)
        .Operation("SetVariableSet", &Self::SetVariableSet);
}

void VariableInspectorCanvas::UpdateText() {
    if (!_variableSet || !_textDisplay) return;
    std::string lines;
    for (const auto& variable : _variableSet->Items()) {
        if (variable) lines += variable->Name() + " = " + variable->ValueToString() + "\n";
    }
    _textDisplay->SetText(std::move(lines));
}

void VariableInspectorCanvas::SetVariableSet(Ref<ScriptableVariableRuntimeSet> newSet) {
    // Stops watching the old variables first; otherwise their changes would go on refreshing the
    // text.
    _watch.Stop();
    _variableSet = newSet;
    if (newSet && !_usePolling && IsActiveAndEnabled()) {
        _watch.Start(newSet->Items(), {this, &VariableInspectorCanvas::UpdateText});
    }
    UpdateText();
}

void VariableInspectorCanvas::OnEnable() {
    if (!_variableSet) return Log::Warning("[VariableInspectorCanvas] No RuntimeSet asignado en " + Name());
    SetVariableSet(_variableSet);
}

void VariableInspectorCanvas::OnFrame() {
    if (!_variableSet || !_usePolling) return;
    _timer += DeltaTime();
    if (_timer < _updateInterval) return;
    UpdateText();
    // Drops the excess time: with an interval of 0.1 and frames of 0.03, the text is rebuilt at
    // 0.12, on every fourth frame.
    _timer = 0;
}

} // namespace Zelvo::Utils::ScriptableVariables::Runtime
