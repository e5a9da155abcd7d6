/*
 * Drives the graphics types through a TestApp: most tests load a scene or asset from a short text,
 * run frames where time matters, and compare what the objects report with values worked out by
 * hand. The fixture registers the graphics types and the test component Beacon, so that scene
 * texts can name them. Several tests destroy an owner and then look at a Ref to what it owned,
 * since such a Ref turns false once its target is gone.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Effects.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/graphics/VideoPlayer.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

class Beacon : public Component, public GizmoSource {
    void OnDrawGizmos(Gizmos& gizmos) override {
        gizmos.SetColor(Color::Red);
        gizmos.SetFrame(GetTransform().Position(), GetTransform().Rotation());
        gizmos.DrawRay({0, 0, 0}, {0, 0, 2});
    }
    // Sets neither colour nor frame, so the marks show whether those left by OnDrawGizmos carry
    // over.
    void OnDrawGizmosSelected(Gizmos& gizmos) override { gizmos.DrawWireSphere({0, 0, 0}, 3); }
};

class GraphicsTest : public testing::Test {
protected:
    TestApp app{{&RegisterGraphicsTypes, [](TypeRegistry& types) { types.Add<Beacon>(); }}};
    // One pixel wide and two high: opaque red, then blue with an alpha of 0.
    const std::string redOverBlue = Bitmap{1, 2, {255, 0, 0, 255, 0, 0, 255, 0}}.EncodePng();
};

TEST_F(GraphicsTest, APictureFileLoadsAsASpriteThatOwnsItsTexture) {
    app.AddFile("assets/Sprites/logo.png", redOverBlue);
    const Ref<Sprite> sprite = app.GetAsset<Sprite>("Sprites/logo");
    const Ref<Texture> texture = sprite->GetTexture();

    EXPECT_EQ(sprite->Area(), (PixelRect{0, 0, 1, 2}));
    EXPECT_EQ(texture->PixelAt(0, 0), Color::Red);
    EXPECT_EQ(texture->PixelAt(0, 1), Color::Blue.WithAlpha(0));
    EXPECT_THROW(texture->PixelAt(1, 0), std::out_of_range);
    DestroyNow(sprite);
    EXPECT_FALSE(texture);
}

TEST_F(GraphicsTest, WhatIsNotASoundPictureGivesNoTexture) {
    std::string enormous = redOverBlue;
    // A PNG holds its width and height as big-endian numbers in bytes 16 to 23. Both become
    // 0x3000, or 12288, which would take 576 MiB at four bytes a pixel. The length 8 is needed
    // because the literal contains zero bytes.
    enormous.replace(16, 8, std::string("\0\0\x30\0\0\0\x30\0", 8));
    for (const std::string& bytes : {std::string(), std::string("<html>"), redOverBlue.substr(0, 40), enormous}) {
        EXPECT_FALSE(Texture::FromBytes(bytes));
    }
    app.AddFile("assets/broken.png", "nothing");
    EXPECT_THROW(LoadAsset<Sprite>("broken"), std::runtime_error);
}

TEST_F(GraphicsTest, ARenderersOwnMaterialIsACopyThatEndsWithIt) {
    app.AddAssets("Steel: { Material: { color: '#00ff00', floats: { _Cutoff: 0.5 } } }\nRust: Material");
    app.Load("- { name: Pipe, components: [MeshRenderer: { materials: [asset:Steel, asset:Steel] }] }");
    const auto renderer = app.Get<Renderer>("Pipe");
    const auto steel = app.GetAsset<Material>("Steel"), rust = app.GetAsset<Material>("Rust");

    // Both slots hold steel, and asking for the renderer's own material copies it, so the cutoff
    // of 0.5 carries over while the new colour stays off the asset.
    const Ref<Material> own = renderer->GetMaterial();
    own->SetColor(Color::Red);
    EXPECT_EQ(own->GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(steel->GetColor(), Color::Green);

    // The copy given back is recognised: it stays the renderer's own, while the shared list names
    // the steel it was made from.
    renderer->SetMaterials({own, rust});
    EXPECT_EQ(renderer->GetMaterial(), own);
    EXPECT_THAT(renderer->SharedMaterials(), ElementsAre(steel, rust));

    Destroy(app.Find("Pipe"));
    app.Step(2);
    EXPECT_FALSE(own);
    EXPECT_TRUE(steel);
}

TEST_F(GraphicsTest, BoundsAreInTheWorld) {
    app.Load(R"(
        - { name: Beam, position: [1, 0, 0], rotation: [0, 90, 0], scale: [1, 2, 4], components: [MeshRenderer] }
        - name: Rope
          position: [9, 9, 9]
          components: [LineRenderer: { positions: [[0, 0, 0], [2, 0, 0]], startWidth: 0, endWidth: 0 }]
    )");
    // Half the scale is (0.5, 1, 2); the quarter turn about y swaps x and z to (2, 1, 0.5), and
    // the position adds 1 to x.
    EXPECT_THAT(app.Get<Renderer>("Beam")->GetBounds().Max(), IsNear(Vector3(3, 1, 0.5f)));
    // The line's points count as world positions, so the object's (9, 9, 9) plays no part.
    EXPECT_THAT(app.Get<Renderer>("Rope")->GetBounds().center, IsNear(Vector3(1, 0, 0)));
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsOutsideThem) {
    const Gradient gradient{{{0.25f, Color::Black}, {0.75f, Color::White}}};
    EXPECT_EQ(gradient.Evaluate(0), Color::Black);
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::Gray);
    EXPECT_EQ(gradient.Evaluate(1), Color::White);
}

TEST_F(GraphicsTest, TheMainCameraProjectsAndCulls) {
    app.Load(R"(
        - { name: Mirror, components: [Camera] }
        - name: Eye
          tag: MainCamera
          position: [0, 1, 0]
          rotation: [0, 90, 0]
          components: [Camera: { fieldOfView: 90, farClipPlane: 10 }]
    )");
    Screen::SetSize(200, 100);
    const Ref<Camera> camera = Camera::Main();
    ASSERT_EQ(NameOf(camera), "Eye");

    // The eye looks along +x with its right towards -z, so the point lies 2 ahead, 2 right and 1
    // up. At depth 2 the view is 4 high and, at an aspect of 2, 8 wide: 0.5 + 2/8 and 0.5 + 1/4
    // both give 0.75.
    EXPECT_THAT(camera->WorldToViewportPoint({2, 2, -2}), IsNear(Vector3(0.75f, 0.75f, 2)));
    EXPECT_THAT(camera->WorldToScreenPoint({2, 2, -2}), IsNear(Vector3(150, 75, 2)));
    EXPECT_THAT(camera->ScreenPointToRay({150, 75}).PointAt(3), IsNear(Vector3(2, 2, -2)));

    // The boxes reach 0.5 each way from their centres. At y = 3.9 the lower far edge is 2.4 above
    // the eye at depth 2.5, inside the 45 degree slope; at 4.1 it is 2.6 above and outside.
    const std::pair<Vector3, bool> unitBoxes[] = {{{5, 1, 0}, true},    {{-5, 1, 0}, false},   {{11, 1, 0}, false},
                                                  {{2, 3.9f, 0}, true}, {{2, 4.1f, 0}, false}, {{2, 1, 5.6f}, false}};
    for (const auto& [center, isSeen] : unitBoxes) {
        EXPECT_EQ(camera->IsInFrustum({center, {1, 1, 1}}), isSeen) << ToText(center);
    }

    // Mirror is still enabled but lacks the tag, so it does not step in.
    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(GraphicsTest, ParticlesAndVideosRunOut) {
    app.AddAssets("Intro: { VideoClip: { length: 2 } }");
    app.Load(R"(
        - name: Show
          components: [ParticleSystem: { duration: 1, playOnCreate: true }, VideoPlayer: { clip: asset:Intro }]
    )");
    const auto video = app.Get<VideoPlayer>("Show");
    const Spy ended(video->OnEndReached);
    video->Play();

    app.RunFor(0.5f);
    EXPECT_TRUE(app.Get<ParticleSystem>("Show")->IsPlaying());
    app.RunFor(1);
    EXPECT_FALSE(app.Get<ParticleSystem>("Show")->IsPlaying());
    EXPECT_EQ(video->Time(), 1.5f);
    app.RunFor(1);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(ended.Count(), 1);
}

TEST_F(GraphicsTest, GizmosAreRecordedInTheWorldAndDebugMarksLastOneFrame) {
    app.Load("- { name: Beacon, position: [1, 0, 0], rotation: [0, 90, 0], components: [Beacon] }");
    EXPECT_EQ(Gizmos::Record().size(), 1U);

    const std::vector<GizmoMark> marks = Gizmos::Record(app.Find("Beacon"));
    ASSERT_EQ(marks.size(), 2U);
    // The ray's local end (0, 0, 2) turns to (2, 0, 0) and moves by the position to (3, 0, 0).
    EXPECT_THAT(marks[0].end, IsNear(Vector3(3, 0, 0)));
    EXPECT_EQ(marks[1].color, Color::White);
    EXPECT_THAT(marks[1].position, IsNear(Vector3(0, 0, 0)));

    Gizmos::Debug().DrawLine({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(Gizmos::Debug().Marks().size(), 1U);
    app.Step();
    EXPECT_THAT(Gizmos::Debug().Marks(), IsEmpty());
}

} // namespace
} // namespace Zelvo::Testing
