/*
 * Passes the changes of a list of typed variables on to scene events. Enabling adds one handler to
 * the OnValueChangedTo of the listed variables, and disabling walks the same list to remove it. In
 * between, a change runs the handler, which invokes the three events one after the other. The
 * small classes at the end fix the value type and leave all behaviour to the template.
 */
#pragma once

#include "state/logging/ExecutionDebugLog.h"
#include "state/variables/GraphicsVariables.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A scene event in a record of its own. A scene file may leave out the `innerEvent` and give the calls directly.
template <class... Args>
struct WrappedEvent {
    static void Describe(Type<WrappedEvent>& type) { type.Field("innerEvent", &WrappedEvent::innerEvent); }
    // Reads the whole node straight into innerEvent, so calls given directly end up where the
    // "innerEvent" key would have put them.
    void ReadShorthand(const Json& node, Reader& reader) { Codec<SceneEvent<Args...>>::Read(innerEvent, node, reader); }

    SceneEvent<Args...> innerEvent;
};

/// While enabled, repeats each change of its variables in three shapes: the value, the variable, and both.
template <class T>
class VariableListener : public Component {
public:
    using EventT = WrappedEvent<T>;
    using EventSender = WrappedEvent<Ref<ScriptableVariable>>;
    using EventTSender = WrappedEvent<Ref<ScriptableVariable>, T>;

    static void Describe(Type<VariableListener>& type) {
        type.Field("variableList", &VariableListener::variableList)
            .Field("OnValueChangedSendValue", &VariableListener::OnValueChangedSendValue)
            .Field("OnValueChangedSendOrigin", &VariableListener::OnValueChangedSendOrigin)
            .Field("OnValueChangedSendAll", &VariableListener::OnValueChangedSendAll)
            .Field("debugToConsole", &VariableListener::debugToConsole)
            .Field("_debugLog", &VariableListener::_debugLog);
    }

    std::vector<Ref<ScriptableVariableOf<T>>> variableList; ///< Change it only while the component is disabled.
    EventT OnValueChangedSendValue;
    EventSender OnValueChangedSendOrigin;
    EventTSender OnValueChangedSendAll;
    bool debugToConsole = false;

protected:
    void OnEnable() override {
        for (const auto& variable : variableList) {
            if (debugToConsole) DebugManager::Log(Name() + " subscribing to " + variable->Name(), Owner());
            variable->OnValueChangedTo.Add(this, &VariableListener::HandleValueChangedTo);
        }
    }

    // Relies on the list being the one that OnEnable walked: a variable taken out in the meantime
    // would keep its subscription to this component.
    void OnDisable() override {
        for (const auto& variable : variableList) {
            // An entry that is empty by now has nothing left to unsubscribe from.
            if (!variable) continue;
            if (debugToConsole) DebugManager::Log(Name() + " unsubscribing to " + variable->Name(), Owner());
            variable->OnValueChangedTo.Remove(this, &VariableListener::HandleValueChangedTo);
        }
    }

private:
    void HandleValueChangedTo(Ref<ScriptableVariable> variable, T toValue) {
        if (debugToConsole) {
            // An empty value is logged as "null" and does not reach ValueText.
            DebugManager::Log(fmt::format("{} handle OnValueChangeTo -> [{}, {}]", Name(), variable->Name(),
                                          IsNone(toValue) ? "null" : ValueText(toValue)),
                              Owner());
        }
        // Receivers of the value run first, then those of the variable, then those of both. All
        // get the value that came with the change, even if an earlier receiver has set the
        // variable again by then.
        OnValueChangedSendValue.innerEvent.Invoke(toValue);
        OnValueChangedSendOrigin.innerEvent.Invoke(variable);
        OnValueChangedSendAll.innerEvent.Invoke(variable, toValue);
    }

    ExecutionDebugLog _debugLog;
};

class BoolVariableListener : public VariableListener<bool> {};
class FloatVariableListener : public VariableListener<float> {};
class IntVariableListener : public VariableListener<int> {};
class MaterialVariableListener : public VariableListener<Ref<Material>> {};
class MeshVariableListener : public VariableListener<Ref<Mesh>> {};
class StringVariableListener : public VariableListener<OptionalText> {};
class TransformVariableListener : public VariableListener<Ref<Transform>> {};
class Vector3VariableListener : public VariableListener<Vector3> {};

} // namespace Zelvo::Utils::ScriptableVariables
