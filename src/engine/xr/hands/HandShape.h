#pragma once

#include "engine/xr/hands/HandJoints.h"

namespace Zelvo::Engine {

/// A range within which one measure of one finger must lie. See HandJoints for the measures.
struct FingerCondition {
    enum class Measure { Curl, Pinch };

    static void Describe(Type<FingerCondition>& type);
    bool Holds(const HandJoints& joints) const;

    Finger finger = Finger::Index;
    Measure measure = Measure::Curl;
    float min = 0, max = 1;
};

/// What the fingers do, whichever way the hand is turned.
class HandShape : public Asset {
public:
    static void Describe(Type<HandShape>& type) { type.Field("conditions", &HandShape::conditions); }

    /// False for a hand that is not tracked.
    bool CheckConditions(const HandJoints& joints) const;

    std::vector<FingerCondition> conditions;
};

/// The way that a hand must be turned: one of its axes towards a target, or else along a direction of the room.
struct RelativeOrientation {
    static void Describe(Type<RelativeOrientation>& type);
    bool Holds(const HandJoints& joints) const;

    Vector3 handAxis{0, -1, 0}; ///< In the wrist's frame; the default leaves the palm.
    bool facesTarget = false;   ///< It never holds while there is no target.
    Vector3 direction{0, 1, 0};
    float toleranceDegrees = 45;
    Ref<Transform> targetTransform; ///< Set at run time, since an asset cannot name an object of a scene.
};

/// A hand shape, held in a certain way.
class HandPose : public Asset {
public:
    static void Describe(Type<HandPose>& type);

    /// False without a shape.
    bool CheckConditions(const HandJoints& joints) const;

    Ref<HandShape> handShape;
    std::optional<RelativeOrientation> relativeOrientation;
};

} // namespace Zelvo::Engine
