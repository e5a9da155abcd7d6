#include "state/actions/BoolActions.h"

namespace Zelvo::Utils::ScriptableVariables {

void BoolVariableActions::Describe(Type<BoolVariableActions>& type) {
    type.Base<BoolDispatcher>()
        .Field("_boolVariable", &BoolVariableActions::_boolVariable)
        .Field("_dispatchOnCreate", &BoolVariableActions::_dispatchOnCreate)
        .Field("_dispatchOnStart", &BoolVariableActions::_dispatchOnStart)
        .Field("_comments", &BoolVariableActions::_comments)
        .Operation("ExecuteActions", &BoolVariableActions::ExecuteActions);
}

void BoolVariableActions::OnCreate() {
    if (_dispatchOnChange) _boolVariable->OnValueChanged.Add(this, &BoolVariableActions::ExecuteActions);
    if (_dispatchOnCreate) ExecuteActions();
}

void BoolVariableActions::OnStart() {
    if (_dispatchOnStart) ExecuteActions();
}

void BoolVariableActions::Send(const BoolEvent& event, bool value) {
    DebugManager::Log(fmt::format("{} invoking events for {} with: {}", Name(), _boolVariable->Name(), ToText(value)),
                      Owner());
    event.Invoke(value);
}

} // namespace Zelvo::Utils::ScriptableVariables
