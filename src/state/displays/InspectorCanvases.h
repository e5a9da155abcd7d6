#pragma once

// Components that show shared state inside the running application.

#include "engine/ui/text/Text.h"
#include "state/events/ScriptableEvent.h"
#include "state/listeners/VariableWatch.h"
#include "state/references/ScriptableReference.h"
#include "state/sets/AssetSets.h"

namespace Zelvo::Utils::ScriptableVariables::Runtime {

/// Lists the latest raises of some channels with their times, oldest first.
class ScriptableEventInspectorCanvas : public Component, public IScriptableEventListener {
public:
    static void Describe(Type<ScriptableEventInspectorCanvas>& type);

    Ref<SceneObject> MySceneObject() const override { return Owner(); }
    void OnEventRaised(Ref<ScriptableEvent> scriptableEvent, Ref<Object> sender) override;
    void UpdateText();

private:
    void OnEnable() override;
    void OnDisable() override;

    BoolReference _isActive; ///< Read when the component is enabled.
    std::vector<Ref<ScriptableEvent>> _eventsToTrack;
    Ref<Text> _textDisplay;
    int _maxEventsToShow = 10;
    std::deque<std::string> _eventLog;
};

/// Lists the variables of a set with their values.
class VariableInspectorCanvas : public Component {
public:
    static void Describe(Type<VariableInspectorCanvas>& type);

    void UpdateText();
    /// None leaves the text as it is.
    void SetVariableSet(Ref<ScriptableVariableRuntimeSet> newSet);

private:
    void OnEnable() override;
    void OnDisable() override { _watch.Stop(); }
    void OnFrame() override;

    Ref<ScriptableVariableRuntimeSet> _variableSet;
    Ref<Text> _textDisplay;
    /// Otherwise it follows the changes of the variables that the set held when it was given, or at enabling.
    bool _usePolling = true;
    float _updateInterval = 0.1f; ///< Scaled seconds.
    float _timer = 0;
    VariableWatch _watch;
};

} // namespace Zelvo::Utils::ScriptableVariables::Runtime
