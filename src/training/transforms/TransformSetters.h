#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Lets scene events give a transform another parent.
class TransformParenter : public Component {
public:
    static void Describe(Type<TransformParenter>& type);

    void Parent(Ref<Transform> newParent) { Target().SetParent(newParent, Keep::WorldPose); }
    void ParentNotKeepingWorldPosition(Ref<Transform> newParent) { Target().SetParent(newParent, Keep::LocalPose); }
    void Unparent() { Parent(nullptr); }

private:
    Transform& Target() const { return target ? *target : GetTransform(); }

    Ref<Transform> target; ///< Its own when empty.
};

/// Keeps a target at the position of one transform and the rotation of another. Either may be empty.
class TransformSetterFromOtherObject : public Component {
public:
    static void Describe(Type<TransformSetterFromOtherObject>& type);

protected:
    void OnFrame() override;

private:
    Ref<Transform> positionOrigin, rotationOrigin, targetTransform;
    Vector3 offsetPosition{0, 0, 0};
};

/// Draws an avatar's head back as the user looks down, so that the view clears the body.
class SimpleNeck : public Component {
public:
    static void Describe(Type<SimpleNeck>& type);

protected:
    void OnAfterFrame() override;

private:
    Ref<Transform> vrCamera, headReference;
    float maxDisplacement = 0.1f;
    Vector3 initialOffset{0, 0, 0}; ///< The head's local position while the user looks level.
};

} // namespace Zelvo::Utils
