#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Swings its object to and fro about the vertical, at 5 radians of phase a second.
class SinusoidalYRotation : public Component {
public:
    static void Describe(Type<SinusoidalYRotation>& type) { type.Field("range", &SinusoidalYRotation::range); }

protected:
    void OnPhysicsStep() override;

private:
    float range = 45; ///< Degrees to either side.
};

/// Deals the poses of some objects out among them at random.
class LocationShuffler : public Component {
public:
    static void Describe(Type<LocationShuffler>& type);

    void Shuffle();

private:
    std::vector<Ref<Transform>> transforms;
};

/// Moves its object under another parent, where it stands, a while after it starts.
class ChangeParentOnStart : public Component {
public:
    static void Describe(Type<ChangeParentOnStart>& type);

protected:
    void OnStart() override { StartRoutine(ChangeParent()); }

private:
    Routine ChangeParent();

    Ref<Transform> newParent;
    float secondsOfWaiting = 1;
};

} // namespace Zelvo::Utils
