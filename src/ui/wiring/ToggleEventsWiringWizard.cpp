/*
 * Compares recorded pairs of control and generated object with the calls now wired in the
 * control's event, and reports the differences as text. BuildValidationReport passes each pair to
 * ProblemOf with the finder for its type, then looks for children of the container that neither
 * list names. It changes no wiring; OnValuesEdited stores the text in _validationMessage.
 */
#include "ui/wiring/ToggleEventsWiringWizard.h"

namespace Zelvo::Utils::UI {
namespace {

/// Empty when all is well.
template <class Control, class Generated>
std::string ProblemOf(Ref<Control> control, Ref<SceneObject> generated, Ref<Generated> (*findWired)(const Control&)) {
    // The generated object has not been tested yet at this point, so its name is taken through
    // NameOf and not from the reference itself.
    if (!control) {
        return fmt::format("{}: el {} original fue eliminado tras la generación", NameOf(generated),
                           TypeOf<Control>().Name());
    }
    if (!generated)
        return fmt::format("{}: el objeto {} generado fue eliminado", control->Name(), TypeOf<Generated>().Name());
    // The wired target must be the very component on the generated object. Testing `wired` first
    // matters: a missing call and a missing component are both null, and would otherwise compare
    // equal and pass as well wired.
    if (const auto wired = findWired(*control); wired && wired == generated->GetComponent<Generated>()) return "";
    return fmt::format("{}: no referencia a {} (recableado manual o componente eliminado)", control->Name(),
                       generated->Name());
}

} // namespace

void ToggleWiring::Describe(Type<ToggleWiring>& type) {
    type.Field("toggle", &ToggleWiring::toggle).Field("toggleEventsObject", &ToggleWiring::toggleEventsObject);
}

void ButtonWiring::Describe(Type<ButtonWiring>& type) {
    type.Field("button", &ButtonWiring::button).Field("eventExecutionObject", &ButtonWiring::eventExecutionObject);
}

void ToggleEventsWiringWizard::Describe(Type<ToggleEventsWiringWizard>& type) {
    type.Field("_hierarchyRoot", &ToggleEventsWiringWizard::_hierarchyRoot)
        .Field("_actionsContainer", &ToggleEventsWiringWizard::_actionsContainer)
        .Field("_toggleWirings", &ToggleEventsWiringWizard::_toggleWirings)
        .Field("_buttonWirings", &ToggleEventsWiringWizard::_buttonWirings)
        .Field("_validationMessage", &ToggleEventsWiringWizard::_validationMessage);
}

std::string ToggleEventsWiringWizard::BuildValidationReport() const {
    // Without both references nothing is checked, and the result looks the same as a report with
    // no problems.
    if (!_hierarchyRoot || !_actionsContainer) return "";
    std::vector<std::string> lines;
    lines.reserve(_toggleWirings.size() + _buttonWirings.size());
    for (const auto& [toggle, generated] : _toggleWirings)
        lines.push_back(ProblemOf(toggle, generated, &FindWiredToggleEvents));
    for (const auto& [button, generated] : _buttonWirings)
        lines.push_back(ProblemOf(button, generated, &FindWiredEventExecution));
    for (const Ref<Transform>& child : _actionsContainer->Children()) {
        if (IsRegistered(child->Owner())) continue;
        lines.push_back(child->Name() + ": hijo de Actions Container no registrado en las listas internas");
    }
    // Pairs that are in order have added empty lines. Of three pairs with one broken, a single
    // line remains, and Join puts no blank lines around it.
    std::erase(lines, "");
    return Join(lines, "\n");
}

Ref<ToggleEvents> ToggleEventsWiringWizard::FindWiredToggleEvents(const Toggle& toggle) {
    // The text must equal the operation name kept in the wired call; otherwise nothing is found
    // and the pair is reported as not wired.
    return FindWiredComponent<ToggleEvents>(toggle.OnValueChanged, "HandleValueChange");
}

Ref<SceneEvents::EventExecution> ToggleEventsWiringWizard::FindWiredEventExecution(const Button& button) {
    return FindWiredComponent<SceneEvents::EventExecution>(button.OnClick, "InvokeAllEvents");
}

bool ToggleEventsWiringWizard::IsRegistered(Ref<SceneObject> generated) const {
    // Being in either list is enough, whatever the type of the control.
    return std::ranges::count(_toggleWirings, generated, &ToggleWiring::toggleEventsObject) > 0 ||
           std::ranges::count(_buttonWirings, generated, &ButtonWiring::eventExecutionObject) > 0;
}

} // namespace Zelvo::Utils::UI
