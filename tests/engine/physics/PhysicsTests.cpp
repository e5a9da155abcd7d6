/*
 * Builds small scenes from YAML, advances them in fixed steps and compares what happened with
 * distances and speeds worked out by hand. Trigger and contact callbacks are gathered as text by
 * Witness, so one string shows both which events came and in what order. The later tests call
 * PhysicsQueries directly and take no step, which shows that queries see changes to transforms and
 * colliders at once.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RegisterTypes.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

struct Witness : Component, ITriggerListener, IContactListener {
    void OnTriggerEnter(Ref<Collider> other) override { story += "enter " + other->Name() + ", "; }
    // Stays are counted and kept out of the story, which would otherwise grow with each step.
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnTriggerExit(Ref<Collider> other) override { story += "exit " + other->Name() + ", "; }
    void OnContactBegin(const Contact& contact) override {
        story += fmt::format("hit {} at {:.0f}, ", contact.transform->Name(), contact.relativeVelocity.y);
    }
    void OnContactEnd(const Contact& contact) override { story += "left " + contact.transform->Name() + ", "; }

    std::string story;
    int stays = 0;
};

class Physics : public testing::Test {
protected:
    // With a frame as long as the fixed step, one app.Step should bring one physics step, so tests
    // can count callbacks.
    Physics() { app.frameSeconds = App().GetClock().FixedStep(); }

    void Move(std::string_view name, Vector3 position) {
        app.Get<Transform>(name)->SetPosition(position);
        app.Step();
    }

    TestApp app{{RegisterPhysicsTypes, [](TypeRegistry& types) { types.Add<Witness>(); }}};
};

TEST_F(Physics, AZoneNoticesExactlyWhatHasABodyAndTouchesIt) {
    app.Load(R"(
        - { name: Zone, components: [{ SphereCollider: { radius: 1, isTrigger: true } }, Witness] }
        - { name: Floor, components: [BoxCollider] }
        - name: Tool
          position: [0.9, 0.9, 0]
          components: [{ Rigidbody: { isKinematic: true } }, Witness]
          children: [{ name: Tip, scale: [0.1, 0.1, 0.1], components: [BoxCollider] }]
    )");
    // Tip's nearest corner is at (0.85, 0.85), about 1.20 from the centre and so outside the
    // radius of 1, though inside the zone's bounding box. Floor does overlap the zone but has no
    // Rigidbody, so it goes unnoticed.
    const auto zone = app.Get<Witness>("Zone");
    app.Step();
    EXPECT_EQ(zone->story, "") << "only their bounding boxes overlap";

    Move("Tool", {0, 0, 0});
    app.Step(2);
    Move("Tool", {5, 0, 0});
    // Tip stands at x = 5, so the larger radius reaches it: growing the zone counts as entering,
    // though nothing moved.
    app.Get<SphereCollider>("Zone")->SetRadius(5);
    app.Step();
    app.Get<Collider>("Tip")->SetEnabled(false);
    Move("Tool", {NAN, 0, 0});

    EXPECT_EQ(zone->story, "enter Tip, exit Tip, enter Tip, exit Tip, ");
    // The two stays come from Step(2); after the second enter Tip is disabled before another step.
    EXPECT_EQ(zone->stays, 2);
    EXPECT_EQ(app.Get<Witness>("Tool")->story, "enter Zone, exit Zone, enter Zone, exit Zone, ");
}

TEST_F(Physics, ABodyFallsLandsAndIsPushedOff) {
    app.Load(R"(
        - { name: Floor, position: [0, -0.5, 0], scale: [20, 1, 20], components: [BoxCollider, Witness] }
        - { name: Crate, position: [0, 1.3, 0], components: [BoxCollider, { Rigidbody: { mass: 2 } }, Witness] }
        - { name: Pinned, position: [5, 3, 0], components: [SphereCollider, { Rigidbody: { freezePosition: true } }] }
    )");
    // The crate's underside starts 0.8 above the floor's top at y = 0, so it lands at about sqrt(2
    // * 9.81 * 0.8) = 3.96, told as 4, and rests with its centre at 0.5. The sign differs between
    // the two witnesses because each sees the other's velocity relative to its own.
    app.RunFor(2);
    EXPECT_NEAR(app.Get<Transform>("Crate")->Position().y, 0.5f, 0.02f);
    EXPECT_EQ(app.Get<Transform>("Pinned")->Position(), Vector3(5, 3, 0));

    // An impulse of 10 on a mass of 2 gives 5 units per second. Half a second later that is 0.5 +
    // 2.5 - 1.23 = 1.77, and stepwise integration ends slightly lower. The crate is still in the
    // air, so no second hit is told.
    app.Get<Rigidbody>("Crate")->AddForce({0, 10, 0}, ForceMode::Impulse);
    app.RunFor(0.5f);
    EXPECT_NEAR(app.Get<Transform>("Crate")->Position().y, 1.73f, 0.05f);
    EXPECT_EQ(app.Get<Witness>("Crate")->story, "hit Floor at 4, left Floor, ");
    EXPECT_EQ(app.Get<Witness>("Floor")->story, "hit Crate at -4, left Crate, ");
}

TEST_F(Physics, CastsEndOnTheSurfaceAndHonourTheFilter) {
    app.Load(R"(
        - { name: Ball, position: [0, 0, 9], components: [{ SphereCollider: { isTrigger: true } }] }
        - { name: Wall, position: [0, 0, 5], rotation: [0, 45, 0], components: [BoxCollider] }
        - { name: Post, position: [0.7, 0.5, 3], components: [CapsuleCollider] }
        - { name: Ghost, position: [0, 0, 2], layer: Ignore Raycast, components: [BoxCollider] }
        - { name: Around, components: [SphereCollider] }
    )");
    const auto told = [](const std::vector<RaycastHit>& hits) {
        std::string text;
        for (const RaycastHit& hit : hits) text += hit.collider->Name() + " " + ToFixed(hit.distance, 3) + ", ";
        return text;
    };

    // The turned wall shows its edge, half a diagonal nearer: 5 - 0.707 = 4.293. Ghost's layer is
    // left out by default, and Around is not hit because the ray starts inside it.
    EXPECT_EQ(told(PhysicsQueries::RaycastAll({}, Infinity)), "Wall 4.293, Ball 8.500, ");
    EXPECT_EQ(told(PhysicsQueries::RaycastAll({}, 8.4f, {LayerMask::Everything()})), "Ghost 1.500, Wall 4.293, ");
    // A swept sphere does report what it touches at the start, at distance 0. Post is 0.7 to the
    // side and the radii add up to 0.8, so contact comes sqrt(0.64 - 0.49) = 0.387 before z = 3.
    EXPECT_EQ(told(PhysicsQueries::SphereCastAll({}, 0.3f, 20, {.includesTriggers = false})),
              "Around 0.000, Post 2.613, Wall 3.993, ");
    EXPECT_THAT(PhysicsQueries::Raycast({{0, 5, 9}, -WorldUp}, 9)->normal, IsNear(WorldUp));

    // Ball now spans z from 0.4 to 1.4, overlapping both the sphere that starts at 1.3 and Around,
    // which ends at 0.5.
    app.Get<Transform>("Ball")->SetPosition({0, 0, 0.9f});
    EXPECT_THAT(PhysicsQueries::OverlapSphere({0, 0, 1.5f}, 0.2f), ElementsAre(app.Get<Collider>("Ball")));
    EXPECT_THAT(PhysicsQueries::Overlapping(*app.Get<Collider>("Around")), ElementsAre(app.Get<Collider>("Ball")));
    EXPECT_THAT(app.Get<Collider>("Wall")->WorldBounds().size, IsNear(Vector3(1.4142f, 1, 1.4142f)));
}

TEST_F(Physics, AQuerySeesWhatChangedSinceTheLastThoughNothingMoved) {
    app.Load(R"(
        - { name: Probe, components: [{ SphereCollider: { radius: 0.1, isTrigger: true } }] }
        - { name: Box, position: [1, 0, 0], components: [{ BoxCollider: { size: [0.2, 0.2, 0.2] } }] }
    )");
    const Ref<Collider> probe = app.Get<Collider>("Probe");
    const Ref<BoxCollider> box = app.Get<BoxCollider>("Box");
    EXPECT_THAT(PhysicsQueries::Overlapping(*probe), IsEmpty());
    // Half of 2.2 is 1.1, so the box at x = 1 now reaches past the probe at the origin; before,
    // its near face was at 0.9.
    box->SetSize(Vector3(2.2f));
    EXPECT_THAT(PhysicsQueries::Overlapping(*probe), ElementsAre(box));
    box->SetEnabled(false);
    EXPECT_THAT(PhysicsQueries::Overlapping(*probe), IsEmpty());
    box->SetEnabled(true);
    EXPECT_THAT(PhysicsQueries::Overlapping(*probe), ElementsAre(box));
}

} // namespace
} // namespace Zelvo::Testing
