/*
 * Names the members of a binding for the type description and tests a binding against a mask. An
 * empty member of the mask asks for nothing, so an empty mask matches every binding.
 */
#include "engine/input/bindings/InputBinding.h"

namespace Zelvo::Engine {

void InputBinding::Describe(Type<InputBinding>& type) {
    type.Field("name", &InputBinding::name)
        .Field("id", &InputBinding::id)
        .Field("path", &InputBinding::path)
        .Field("interactions", &InputBinding::interactions)
        .Field("processors", &InputBinding::processors)
        .Field("groups", &InputBinding::groups)
        .Field("action", &InputBinding::action)
        .Field("isComposite", &InputBinding::isComposite)
        .Field("isPartOfComposite", &InputBinding::isPartOfComposite);
}

bool InputBinding::Matches(const InputBinding& mask) const {
    for (const auto field : {&InputBinding::name, &InputBinding::id, &InputBinding::path, &InputBinding::action}) {
        if (!(mask.*field).empty() && !EqualsIgnoreCase(mask.*field, this->*field)) return false;
    }
    return mask.groups.empty() || std::ranges::any_of(Split(mask.groups, ";"), [&](const std::string& group) {
               // The added semicolons make only whole names count: ";Game;" is not in ";Gamepad;".
               // One shared group is enough.
               return ContainsIgnoreCase(";" + groups + ";", ";" + group + ";");
           });
}

} // namespace Zelvo::Engine
