#pragma once

#include "state/spatial/TransformVariable.h"

namespace Zelvo::Utils {

/// On request, copies chosen coordinates and the heading of the transform in a variable to a target: scaled, limited
/// and offset, at once or smoothly.
class PositionCopyFromTransformVariable : public Component {
public:
    static void Describe(Type<PositionCopyFromTransformVariable>& type);

    // These two do nothing without an origin.
    void SetNewPosition();
    /// Sets the position, too.
    void SetNewRotation();

    void SetReferencePosition(Vector3 newReferencePosition) { referencePosition = newReferencePosition; }
    void SetPositionReferenceFromOriginTransform() { referencePosition = originVariable->Value()->Position(); }

protected:
    void OnFrame() override;

private:
    bool HasOrigin() const { return originVariable && originVariable->Value(); }
    Vector3 WorldOffset(const Transform& origin) const;

    Ref<TransformVariable> originVariable;
    Ref<TransformVariable> originRotationVariable; ///< The origin when empty.
    Ref<Transform> target;
    Vector3 offset{0, 0, 0};
    bool isOffsetGlobal = true;         ///< Otherwise it is along the origin's level right and forward.
    Vector3 referencePosition{0, 0, 0}; ///< The origin's coordinates count from here.
    Vector3 copyAxis{0, 0, 0};          ///< A factor for each axis; at 0 the target keeps its own coordinate.
    Vector3 copyRotationAxis{0, 0, 0};  ///< Factors for the origin's forward direction.
    Vector3 minValues{0, 0, 0}, maxValues{0, 0, 0};
    bool smoothChange = false;
    float lerpSpeed = 1;
    Vector3 wantedPosition{0, 0, 0}, wantedRotation{0, 0, 0}; ///< To the smooth change, zero is none.
};

} // namespace Zelvo::Utils
