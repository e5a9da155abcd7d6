#include "engine/input/actions/ActionDefinition.h"

namespace Zelvo::Engine {

void ActionDefinition::Describe(Type<ActionDefinition>& type) {
    type.Field("name", &ActionDefinition::name)
        .Field("type", &ActionDefinition::type)
        .Field("id", &ActionDefinition::id)
        .Field("expectedControlType", &ActionDefinition::expectedControlType)
        .Field("processors", &ActionDefinition::processors)
        .Field("interactions", &ActionDefinition::interactions)
        .Field("initialStateCheck", &ActionDefinition::initialStateCheck)
        .Field("bindings", &ActionDefinition::bindings);
}

void ActionDefinition::ReadShorthand(const Json& node, Reader& reader) {
    Codec<std::vector<InputBinding>>::Read(bindings, node.IsText() ? Json::Array({node}) : node, reader);
}

} // namespace Zelvo::Engine
