#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Transforms {

/// Turns an object to the direction from an origin to a destination.
class LookAt : public Component {
public:
    static void Describe(Type<LookAt>& type);

    Ref<Transform> origin, destination, objectToRotate;
    SceneEvent<> OnLookAtDone; ///< At the first turn after each enabling.

protected:
    void OnEnable() override { lookAtDone = false; }
    void OnFrame() override;

private:
    bool lookAtOnce = false;
    Vector3 enabledVectorAxis{1, 1, 1}; ///< Factors for the direction: (1, 0, 1) keeps the object upright.
    bool lookAtDone = false;
};

} // namespace Zelvo::Utils::Transforms
