#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// PositionAndOrientationSetter for scenes. To teleport the player, the object is the main camera and the parent its
/// rig. Each operation logs the first field that it misses, and then does nothing.
class PositionAndOrientationSetterActions : public Component {
public:
    static void Describe(Type<PositionAndOrientationSetterActions>& type);

    Ref<Transform> TargetObject() const { return _targetObject; }
    Ref<Transform> TargetObjectParent() const { return _targetObjectParent; }
    Ref<Transform> TargetPlace() const { return _targetPlace; }
    void SetTargetObject(Ref<Transform> value) { _targetObject = value; }
    void SetTargetObjectParent(Ref<Transform> value) { _targetObjectParent = value; }
    void SetTargetPlace(Ref<Transform> value) { _targetPlace = value; }

    void SetPositionAndOrientation(bool attachToFloor);
    void SetPosition(bool attachToFloor);
    void SetOrientation();
    void ResetLocalPosition();

    // Deprecated: say whether to attach to the floor.
    void SetPositionAndOrientation() { SetPositionAndOrientation(true); }
    void SetPosition() { SetPosition(true); }

private:
    bool Has(Ref<Transform> field, std::string_view name) const;
    bool HasAll() const;

    Ref<Transform> _targetObject, _targetObjectParent, _targetPlace;
};

} // namespace Zelvo::Utils
