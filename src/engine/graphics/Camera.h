#pragma once

#include "engine/graphics/Screen.h"

namespace Zelvo::Engine {

/// What lies behind everything that a camera sees.
enum class CameraClearMode { Skybox = 1, SolidColor, Depth, Nothing };

/// A perspective view along its object's forward axis, over the whole screen.
/// Viewport and screen points count from the bottom left; their z is the depth in front of the camera.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object has the MainTag; none when there is no such camera.
    static Ref<Camera> Main();
    /// Its transform, or none.
    static Ref<Transform> MainTransform();

    /// x and y run from 0 to 1 across the view. Both are 0 for a point in the camera's own plane.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// From the camera through a pixel.
    Ray ScreenPointToRay(Vector2 pixel) const;
    /// False only when the box lies wholly outside one of the six planes of the view.
    bool IsInFrustum(const Bounds& bounds) const;

    float fieldOfView = 60; ///< Vertical, in degrees.
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    CameraClearMode clearMode = CameraClearMode::Skybox;
    Color backgroundColor = Color::Black;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and half the height of the view at a depth of 1.
    Vector2 HalfView() const;
};

} // namespace Zelvo::Engine
