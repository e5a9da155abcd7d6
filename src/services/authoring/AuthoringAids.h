#pragma once

// Small helpers for those who build scenes. None takes part in an application's logic.

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// A note on a scene object.
class Comments : public Component {
public:
    static void Describe(Type<Comments>& type) { type.Field("text", &Comments::text); }

    std::string text;
};

/// Logs what another component's class describes: its fields, properties and operations.
class ComponentFieldsDebug : public Component {
public:
    static void Describe(Type<ComponentFieldsDebug>& type);

    /// A field whose name begins with an underscore is listed as private.
    void PrintDetailsToConsole() const;

private:
    Ref<Component> targetScript;
};

/// Gives the objects of one hierarchy the names of another, pairing children by their order.
class HierarchyRenamer : public Component {
public:
    static void Describe(Type<HierarchyRenamer>& type);

    void Rename() const { RenameChildren(referenceRoot, targetRoot); }
    static void RenameChildren(Ref<Transform> referenceNode, Ref<Transform> targetNode);

private:
    Ref<Transform> referenceRoot, targetRoot;
};

} // namespace Zelvo::Utils
