#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Movement {

/// Remembers the world pose and the parent that its object was created with, and goes back to them on request.
class BackToOriginalPosition : public Component {
public:
    static void Describe(Type<BackToOriginalPosition>& type);

    void ReturnToOriginalPosition();

protected:
    void OnCreate() override;

private:
    Vector3 _initialPosition{0, 0, 0};
    Quaternion _initialRotation{1, 0, 0, 0};
    Ref<Transform> _myParent;
};

/// Moves its object to another, without turning it.
class PositionChanger : public Component {
public:
    static void Describe(Type<PositionChanger>& type) { type.Operation("MoveTo", &PositionChanger::MoveTo); }

    void MoveTo(Ref<Transform> destination) { GetTransform().SetPosition(destination->Position()); }
};

/// Spins its object by adding to its local Euler angles.
class Rotator : public Component {
public:
    static void Describe(Type<Rotator>& type);

    /// In degrees a second.
    void StartRotation(Vector3 eulerRotation);
    void StartRotation() { _isActive = true; }
    void StopRotation() { _isActive = false; }

protected:
    void OnFrame() override;

private:
    bool _isActive = false;
    Vector3 _eulerSpeed{0, 0, 0};
};

} // namespace Zelvo::Utils::Movement
