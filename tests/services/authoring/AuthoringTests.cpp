#include "services/RegisterTypes.h"
#include "services/authoring/AuthoringAids.h"
#include "services/authoring/GizmoShapes.h"
#include "services/authoring/HierarchyComparer.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;

class Authoring : public testing::Test {
protected:
    TestApp app{{Services::RegisterTypes}};
};

TEST_F(Authoring, HierarchiesAreComparedAndRenamedPairwise) {
    app.Load(R"(
        - { name: A, children: [{ name: Temp(Clone) }, { name: Arm, children: [{ name: Hand }] }] }
        - { name: B, children: [{ name: Limb, position: [1, 0, 0] }] }
        - name: Tools
          components:
            - HierarchyComparer: { hierarchy1: /A, hierarchy2: /B, ignoredNames: [Temp] }
            - HierarchyRenamer: { referenceRoot: /A/Arm, targetRoot: /B }
    )");
    app.Get<HierarchyComparer>("Tools")->CompareHierarchies();
    EXPECT_THAT(app.Messages(),
                ElementsAre(HasSubstr("Started comparison"), HasSubstr("Name mismatch at A: A != B"),
                            HasSubstr("Name mismatch at A/Arm: Arm != Limb"),
                            HasSubstr("Position mismatch at A/Arm: (0.00, 0.00, 0.00) != (1.00, 0.00, 0.00)"),
                            HasSubstr("Child count mismatch at A/Arm: 1 != 0"), HasSubstr("Ended comparison")));

    app.Get<HierarchyRenamer>("Tools")->Rename();
    EXPECT_TRUE(SceneObject::Find("Arm/Hand"));
}

TEST_F(Authoring, GizmosFollowTheirLayerTheirObjectAndTheirCollider) {
    app.Load(R"(
        - name: Ring
          position: [0, 1, 0]
          components: [{ GizmoLayerController: { gizmoLayer: Rings } }, { CustomCircleGizmo: { segments: 4 } }]
        - name: Zone
          scale: [1, 4, 1]
          components: [GizmoLayerController, SphereCollider, GizmoColliderSync, GizmoCreator]
        - { name: Unlayered, components: [CustomArrowGizmo] }
    )");
    std::vector<GizmoMark> marks = Gizmos::Record();
    ASSERT_EQ(marks.size(), 5U);
    EXPECT_THAT(marks[0].position, IsNear(Vector3(1, 1, 0)));
    EXPECT_THAT(marks[0].end, IsNear(Vector3(0, 1, 1)));

    GizmoSelector::Instance().SetLayerState("Rings", false);
    marks = Gizmos::Record(app.Find("Zone"));
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_EQ(marks[1].radius, 2);
    EXPECT_EQ(marks[1].color.r, 1.5f);
}

TEST_F(Authoring, AComponentsMembersAreListed) {
    app.Load("[{ name: A, components: [GizmoLayerController, { ComponentFieldsDebug: { targetScript: "
             "'.:GizmoLayerController' } }] }]");
    app.Get<ComponentFieldsDebug>("A")->PrintDetailsToConsole();

    EXPECT_THAT(app.Messages(), testing::IsSupersetOf({"Fields of GizmoLayerController:", "public bool enabled",
                                                       "readable bool Enabled", "void SetEnabled()"}));
}

} // namespace
} // namespace Zelvo::Testing
