#pragma once

#include "engine/physics/Physics.h"

namespace Zelvo::Utils {

/// Leaves a small sphere where each object stood when it touched this one's box.
class DebugContact : public Component, public IContactListener {
public:
    static void Describe(Type<DebugContact>& type);

    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    /// Switches the box on for a tenth of a second.
    void flashCollider() { StartRoutine(Flash()); }

private:
    void OnStart() override { collider = GetComponent<BoxCollider>(); }
    void Mark(Vector3 position);
    Routine Flash();

    Color color;
    int maxPoints = 5; ///< While so many objects touch it, further ones are not marked.
    std::vector<Ref<SceneObject>> contactObjects;
    Ref<BoxCollider> collider;
};

} // namespace Zelvo::Utils
