#pragma once

#include "engine/input/actions/ActionAsset.h"

namespace Zelvo::Engine {

/// A stored field that names an action of an asset, or none: `asset:Input/Default#Map/Action`.
struct ActionReference {
    /// Does nothing when it names none.
    void SetEnabled(bool enabled) const {
        if (action) enabled ? action->Enable() : action->Disable();
    }

    Ref<ActionAsset> asset;
    Ref<InputAction> action;
};

template <>
struct Codec<ActionReference> {
    static void Read(ActionReference& reference, const Json& node, Reader& reader);
    static Json Write(const ActionReference& reference);
    static void Visit(ActionReference& reference, ReferenceVisitor& visitor) { VisitValue(reference.asset, visitor); }
};

/// A stored field that is written as an ActionReference or as an action of its own, and may be empty. Copies made in
/// code share the action.
class ActionProperty {
public:
    ActionProperty() = default;
    explicit ActionProperty(ActionReference reference) : _reference(reference) {}
    explicit ActionProperty(ActionDefinition own) : _own(std::make_shared<InputAction>(std::move(own))) {}

    /// None when it is empty.
    Ref<InputAction> Action() const { return _own ? Ref(_own.get()) : _reference.action; }
    /// Nothing when it is empty.
    InputValue Value() const { return Action() ? Action()->Value() : InputValue(); }
    bool IsPressed() const { return Action() && Action()->IsPressed(); }

    /// Enables or disables an action of its own. That of an asset is for the asset's keeper to switch.
    void SetOwnEnabled(bool enabled) const;

private:
    friend struct Codec<ActionProperty>;

    ActionReference _reference;
    std::shared_ptr<InputAction> _own;
};

template <>
struct Codec<ActionProperty> {
    static void Read(ActionProperty& property, const Json& node, Reader& reader);
    static Json Write(const ActionProperty& property);
    static void Copy(ActionProperty& to, const ActionProperty& from);
    static void Visit(ActionProperty& property, ReferenceVisitor& visitor) { VisitValue(property._reference, visitor); }
};

} // namespace Zelvo::Engine
