#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/xr/interactables/BaseInteractable.h"

namespace Zelvo::Engine {

/// An object that follows its first holder, with its own attach point on the holder's. If it has a rigid body, that is
/// kinematic while it is held, and at rest when it is let go.
class GrabInteractable : public BaseInteractable {
public:
    static void Describe(Type<GrabInteractable>& type);

    /// Whether a hand holds it just as it found it, with no regard to the attach point. It counts from the next grab.
    bool UsesDynamicAttach() const { return _useDynamicAttach; }
    void SetDynamicAttach(bool isDynamic) { _useDynamicAttach = isDynamic; }

    Ref<Transform> attachTransform; ///< None for its own origin.
    bool trackPosition = true, trackRotation = true;

protected:
    void ProcessInteractable(UpdatePhase phase) override;

private:
    /// Where it is held, along its own axes but in the world's units.
    struct Grip {
        Vector3 position;
        Quaternion rotation;
    };

    void NoteHoldersChanged() final;
    void FollowHolder() final;
    Grip GripAt(const Transform& point) const;

    bool _useDynamicAttach = false;
    Ref<BaseInteractor> _leader;
    std::optional<Grip> _dynamicGrip;
    Ref<Rigidbody> _suspendedBody;
};

} // namespace Zelvo::Engine
