#pragma once

#include "state/variables/IntVariable.h"
#include "support/Testing.h"
#include "training/RegisterTypes.h"

namespace Zelvo::Testing {

/// An application with the toolkit, whose frames last a quarter of a second.
class TrainingTest : public testing::Test {
protected:
    TrainingTest() {
        app.frameSeconds = 0.25f;
        app.AddAssets("Count: IntVariable");
    }

    Transform& At(std::string_view path) const { return app.Find(path)->GetTransform(); }
    /// The value of `asset:Count`, to which scenes wire the events that a test cannot reach.
    int Count() const { return app.GetAsset<IntVariable>("Count")->Value(); }

    TestApp app{{&Training::RegisterTypes}};
};

/// For a Transform: it has the rotation of these Euler angles.
MATCHER_P3(IsTurned, pitch, yaw, roll, "") {
    *result_listener << "which is turned " << ToText(arg.EulerAngles());
    return Angle(arg.Rotation(), FromEuler(Vector3(pitch, yaw, roll))) < 0.2f;
}

/// For a Transform: it has this world position.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is at " << ToText(arg.Position());
    return glm::distance(arg.Position(), Vector3(x, y, z)) < 1e-3f;
}

} // namespace Zelvo::Testing
