#include "engine/input/actions/ActionMap.h"

namespace Zelvo::Engine {

ActionMap::ActionMap(const Json& node) : _name(node["name"].Scalar()), _id(node["id"].Scalar()) {
    if (_name.empty()) throw InputError("A map has no name");
    Reader reader;
    std::vector<ActionDefinition> definitions;
    Codec<std::vector<ActionDefinition>>::Read(definitions, node["actions"], reader);
    Codec<std::vector<InputBinding>>::Read(_bindings, node["bindings"], reader);

    for (ActionDefinition& definition : definitions) AddAction(std::move(definition));
    for (const InputBinding& binding : _bindings) FindAction(binding.action, IfMissing::Throw);
}

void ActionMap::AddAction(ActionDefinition definition) {
    const std::string name = definition.name;
    try {
        if (name.empty() || FindAction(name)) throw InputError("It needs a name of its own");
        std::ranges::copy_if(_bindings, std::back_inserter(definition.bindings), [&](const InputBinding& binding) {
            return EqualsIgnoreCase(binding.action, name) || binding.action == definition.id;
        });
        _actions.push_back(std::make_unique<InputAction>(std::move(definition)));
    } catch (const InputError& error) {
        throw InputError(fmt::format("Action '{}/{}': {}", _name, name, error.what()));
    }
}

std::vector<Ref<InputAction>> ActionMap::Actions() const {
    std::vector<Ref<InputAction>> actions;
    actions.reserve(_actions.size());
    for (const auto& action : _actions) actions.emplace_back(*action);
    return actions;
}

Ref<InputAction> ActionMap::FindAction(std::string_view nameOrId, IfMissing ifMissing) const {
    for (const auto& action : _actions) {
        const bool hasId = !nameOrId.empty() && action->Definition().id == nameOrId;
        if (hasId || EqualsIgnoreCase(action->Name(), nameOrId)) return *action;
    }
    if (ifMissing == IfMissing::Throw) throw InputError(fmt::format("No action '{}' in the map '{}'", nameOrId, _name));
    return {};
}

bool ActionMap::IsEnabled() const { return std::ranges::any_of(_actions, &InputAction::IsEnabled); }

void ActionMap::Enable() {
    for (const auto& action : _actions) action->Enable();
}

void ActionMap::Disable() {
    for (const Ref<InputAction>& action : Actions()) {
        if (action) action->Disable();
    }
}

} // namespace Zelvo::Engine
