#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::UI {

/// Fades, scales, hides and turns menus. Durations are in scaled seconds; the caller starts the routines.
struct UIMethods {
    using Menu = Ref<SceneObject>;

    /// Fades it out, and destroys it on the StaticRoutineHost. The two scale arguments are not used.
    static void HideMenu(float durationFadeOpacity, float durationFadeScale, float percentFadeScale, Menu menu);
    static Routine HideMenuDelayed(Menu menu, float duration, float durationFadeOpacity, float durationFadeScale,
                                   float percentFadeScale);
    static Routine DestroyMenu(float duration, Menu menu);

    /// The active images and plain texts below it.
    static void FadeOutCanvasOpacity(float duration, Menu menu);
    static void FadeInCanvasOpacity(float duration, Menu menu);
    /// The images only.
    static void FadeOutCanvasOpacityTextPro(float duration, Menu menu);
    static void FadeInCanvasOpacityTextPro(float duration, Menu menu);

    // These four close in on their goal at each physics step, ever faster, and are not snapped to it at the end.
    /// The material of the first mesh renderer below it.
    static Routine FadeOutMaterialOpacity(float duration, Menu menu);
    static Routine FadeInMaterialOpacity(float duration, Menu menu);
    /// Width and height, to or from `percent` (a factor) of what they are.
    static Routine FadeOutCanvasScale(float duration, Menu menu, float percent);
    static Routine FadeInCanvasScale(float duration, Menu menu, float percent);

    /// Shows its front to the main camera, and gives the camera's position.
    static Vector3 LookingAtPlayer(Menu menu);
    /// Shows it to a point that is one frame's way from `actualLookAtPlayer` towards the camera.
    static void LookingAtPlayerLerp(Menu menu, Vector3 actualLookAtPlayer, float smooth);
};

/// A component only in name.
class UIUtils : public Component {
public:
    /// At three words of five characters a second.
    static float GetReadingSeconds(std::string_view text);
};

} // namespace Zelvo::Utils::UI
