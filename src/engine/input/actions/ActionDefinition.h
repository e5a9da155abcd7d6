#pragma once

#include "engine/input/bindings/InputBinding.h"

namespace Zelvo::Engine {

/// How an action answers to the bindings that name no interaction.
enum class ActionType {
    Value,       ///< Follows the control that is moved furthest: performs at each change, and cancels at rest.
    Button,      ///< Performs when the first control is pressed, and cancels when the last is let go.
    PassThrough, ///< Performs at each change of any control, also back to rest.
};

/// An action as it is written. A scene file may give one path, or a list of bindings, for a button.
struct ActionDefinition {
    static void Describe(Type<ActionDefinition>& type);
    void ReadShorthand(const Json& node, Reader& reader);

    std::string name;
    ActionType type = ActionType::Button;
    std::string id;
    std::string expectedControlType;
    std::string processors;   ///< They follow those of each binding.
    std::string interactions; ///< They join those of each binding.
    /// Whether a control that is already moved when the action is enabled counts. For a Value it always does.
    bool initialStateCheck = false;
    std::vector<InputBinding> bindings;
};

} // namespace Zelvo::Engine
