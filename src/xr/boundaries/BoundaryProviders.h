#pragma once

#include "engine/Engine.h"

namespace Zelvo::XRInteractionSystem {

/// A source of the play area. Its points are in the player's room.
class IBoundaryProvider : public Component {
public:
    static void Describe(Type<IBoundaryProvider>& type);

    /// Empty when there is no play area.
    virtual std::vector<Vector3> GetBoundaryPoints() = 0;
    /// The mean of the points that it last obtained; zero without any.
    virtual Vector3 GetSpaceCenter() const;

    Color boundariesColor;

protected:
    std::vector<Vector3> boundaryPoints;
};

/// Gives the points that the scene sets, and asks no device.
class PicoSdkBoundaryProvider : public IBoundaryProvider {
public:
    std::vector<Vector3> GetBoundaryPoints() override { return boundaryPoints; }
};

/// A provider that asks the headset, and so can see the play area change.
class LiveBoundaryProvider : public IBoundaryProvider {
public:
    static void Describe(Type<LiveBoundaryProvider>& type);

    /// Measures the play area, and raises the event if its size is another than the last time. The first raises
    /// nothing.
    virtual void UpdateBoundarySize() = 0;

    SceneEvent<> OnBoundaryChanged;

protected:
    void NoteSize(float width, float height);

private:
    float lastHeight = 0, lastWidth = 0;
    bool firstUpdate = true;
};

/// Gives the boundary of the first input subsystem. Losing that is no change of size.
class XRInputBoundaryProvider : public LiveBoundaryProvider {
public:
    std::vector<Vector3> GetBoundaryPoints() override;
    void UpdateBoundarySize() override;
};

/// Gives the corners of OpenXR's stage. Losing that is a change of size, to nothing.
class OpenXRBoundaryProvider : public LiveBoundaryProvider {
public:
    std::vector<Vector3> GetBoundaryPoints() override;
    void UpdateBoundarySize() override;
};

} // namespace Zelvo::XRInteractionSystem
