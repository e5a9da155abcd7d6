#include "services/RegisterTypes.h"
#include "services/camera/CameraUtils.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

using Utils::CameraUtils;

TEST(CameraUtils, TheGazePassesThroughWallsWithinAStrictReach) {
    TestApp app({Services::RegisterTypes});
    app.Load(R"(
        - { name: Eye, components: [Camera] }
        - { name: Wall, position: [0, 0, 2], components: [BoxCollider] }
        - { name: Sign, position: [0, 0, 5], components: [{ BoxCollider: { isTrigger: true } }] }
        - { name: Hidden, position: [0, 0, 3], layer: 2, components: [BoxCollider] }
        - { name: Parent, position: [0, 0, 4], children: [{ name: Child, components: [BoxCollider] }] }
        - { name: Behind, position: [0, 0, -5], components: [BoxCollider] }
    )");
    const auto eye = app.Get<Camera>("Eye");
    const auto sign = app.Find("Sign");

    EXPECT_TRUE(CameraUtils::IsRenderingObjectInCamera(sign, eye));
    EXPECT_FALSE(CameraUtils::IsRenderingObjectInCamera(app.Find("Behind"), eye));
    EXPECT_TRUE(CameraUtils::IsRenderingObjectInCamera(sign, 5.1f, eye));
    EXPECT_FALSE(CameraUtils::IsRenderingObjectInCamera(sign, 5, eye));
    EXPECT_EQ(CameraUtils::PlayerIsLookingAtObjects({app.Find("Hidden"), app.Find("Parent"), sign}, 9, 0.1f, eye),
              sign);

    EXPECT_FALSE(CameraUtils::IsRenderingObjectsInCamera({sign}, 9, nullptr, 0.1f)[sign]);
    EXPECT_THAT(app.Messages(), ElementsAre("[CameraUtils] IsRenderingObjectInCamera - Camera doesn't exist."));
}

} // namespace
} // namespace Zelvo::Testing
