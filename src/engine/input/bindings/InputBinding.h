#pragma once

#include "engine/input/devices/InputDevice.h"

namespace Zelvo::Engine {

/// One line of an action's wiring: a control path, the head of a composite, or one of the parts that follow a head.
/// A scene file may give a path in its place.
struct InputBinding {
    static void Describe(Type<InputBinding>& type);
    void ReadShorthand(const Json& node, Reader&) { path = node.AsText(); }

    /// Whether it agrees with the mask in each of name, id, path and action that the mask gives, and shares a group
    /// with it if it gives any.
    bool Matches(const InputBinding& mask) const;
    bool operator==(const InputBinding&) const = default;

    std::string name; ///< For a part, which part it is.
    std::string id;
    std::string path; ///< For a head, the kind of composite.
    std::string interactions;
    std::string processors;
    std::string groups; ///< Separated by semicolons.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

/// Narrows what actions listen to. Each member that is none leaves everything in.
struct BindingFilter {
    std::optional<InputBinding> mask;
    std::optional<std::vector<Ref<InputDevice>>> devices;
};

} // namespace Zelvo::Engine
