#pragma once

#include "engine/input/actions/InputAction.h"

namespace Zelvo::Engine {

/// What a lookup does when it finds nothing: gives none, or throws InputError.
enum class IfMissing { None, Throw };

/// A named group of actions within an ActionAsset.
class ActionMap : public Tracked {
public:
    /// From an entry of an asset's "maps". Throws InputError or JsonError.
    explicit ActionMap(const Json& node);
    ActionMap(const ActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    std::vector<Ref<InputAction>> Actions() const;
    /// Those of all its actions, in the order they were written.
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    /// Names ignore case.
    Ref<InputAction> FindAction(std::string_view nameOrId, IfMissing ifMissing = IfMissing::None) const;

    /// Whether any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    void AddAction(ActionDefinition definition);

    std::string _name, _id;
    std::vector<InputBinding> _bindings;
    std::vector<std::unique_ptr<InputAction>> _actions;
};

} // namespace Zelvo::Engine
