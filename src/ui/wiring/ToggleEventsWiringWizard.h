#pragma once

#include "state/relays/EventExecution.h"
#include "ui/toggles/ToggleRelays.h"

namespace Zelvo::Utils::UI {

/// A toggle, and the object on which an authoring tool generated its ToggleEvents.
struct ToggleWiring {
    static void Describe(Type<ToggleWiring>& type);

    Ref<Toggle> toggle;
    Ref<SceneObject> toggleEventsObject;
};

/// A button, and the object on which an authoring tool generated its EventExecution.
struct ButtonWiring {
    static void Describe(Type<ButtonWiring>& type);

    Ref<Button> button;
    Ref<SceneObject> eventExecutionObject;
};

/// Checks, whenever it is edited, that generated wiring is still as it was generated.
class ToggleEventsWiringWizard : public Component {
public:
    static void Describe(Type<ToggleEventsWiringWizard>& type);

    /// One line for each problem.
    std::string BuildValidationReport() const;

    static Ref<ToggleEvents> FindWiredToggleEvents(const Toggle& toggle);
    static Ref<SceneEvents::EventExecution> FindWiredEventExecution(const Button& button);

    /// The target of the first wired call of that name, if it is a T.
    template <class T, class... Args>
    static Ref<T> FindWiredComponent(const SceneEvent<Args...>& event, std::string_view methodName) {
        const auto call = std::ranges::find(event.Wired(), methodName, &WiredCall::OperationName);
        return call == event.Wired().end() ? nullptr : call->Target().template As<T>();
    }

protected:
    void OnValuesEdited() override { _validationMessage = BuildValidationReport(); }

private:
    bool IsRegistered(Ref<SceneObject> generated) const;

    Ref<Transform> _hierarchyRoot, _actionsContainer;
    std::vector<ToggleWiring> _toggleWirings;
    std::vector<ButtonWiring> _buttonWirings;
    std::string _validationMessage;
};

} // namespace Zelvo::Utils::UI
