#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// Marks the origin of the tracked space: the floor of the player's room, with the head and the hands below it.
/// Moving it moves the player.
class PlayerRig : public Component {
public:
    static void Describe(Type<PlayerRig>& type);

    /// The first on an active object; none when there is none.
    static Ref<PlayerRig> Find() { return FindComponent<PlayerRig>(); }

    /// Puts the floor under the head on that point.
    void StandAt(Vector3 point);
    /// Turns about the head, clockwise as seen from above.
    void Turn(float degrees);
    void Face(Vector3 direction);

private:
    Transform& Head() const { return _head ? *_head : GetTransform(); }

    Ref<Transform> _head;
};

} // namespace Zelvo::Engine
