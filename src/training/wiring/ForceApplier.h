#pragma once

#include "engine/physics/Rigidbody.h"

namespace Zelvo::Utils::Physics {

/// Pushes the rigid body beside it, on request.
class ForceApplier : public Component {
public:
    static void Describe(Type<ForceApplier>& type);

    void ApplyForce();

private:
    void OnCreate() override { _objectToMove = GetComponent<Rigidbody>(); }

    float _force = 0;
    ForceMode _forceMode = ForceMode::Force;
    Ref<Transform> _direction; ///< The push runs from it to the world's origin, and grows with that distance.
    Ref<Rigidbody> _objectToMove;
};

} // namespace Zelvo::Utils::Physics
