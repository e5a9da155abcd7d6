/*
 * Animates menus that the caller passes in, keeping no state of its own. Canvas graphics are faded
 * by the engine's cross-fade, while materials and scales go through Approach, a shared loop that
 * feeds its own result back in. HideMenu pairs a fade with a delayed destruction, and the facing
 * methods turn a menu towards the main camera. The reading time is a separate calculation on text.
 */
#include "ui/fading/UIMethods.h"

#include "base/text/Utf16.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/text/Text.h"
#include "services/runtime/StaticRoutineHost.h"

namespace Zelvo::Utils::UI {
namespace {

using Menu = UIMethods::Menu;

// Handles one kind of graphic after another, through the fold over `Kinds`.
template <class... Kinds>
void CrossFade(Menu menu, bool isIn, float duration) {
    const auto fadeEach = [&](const auto& graphics) {
        for (const auto& graphic : graphics) {
            // A fade-in has to begin invisible, whatever alpha the graphic was last drawn with; a
            // fade-out starts from the present one.
            if (isIn) graphic->SetRenderedAlpha(0);
            graphic->CrossFadeAlpha(isIn ? 1 : 0, duration);
        }
    };
    (fadeEach(menu->GetComponentsInChildren<Kinds>()), ...);
}

template <class T>
Routine Approach(Menu menu, float duration, T value, T goal, std::function<void(T)> show) {
    show(value);
    // The menu may be destroyed during a wait, so it is tested before `show` touches it again.
    for (float t = 0; t < 1 && menu;) {
        // Starts from the last value, not the first, so the steps compound. From 1 to 0 with t
        // rising by 0.25, the values are 1, 0.75, 0.375 and about 0.09.
        value = Lerp(value, goal, t);
        show(value);
        t += duration > 0 ? DeltaTime() / duration : 1;
        co_await NextPhysicsStep();
    }
    co_await NextFrame();
}

Routine FadeMaterial(Menu menu, bool isIn, float duration) {
    // Needs a mesh renderer below the menu.
    const Ref<Material> material = menu->GetComponentInChildren<MeshRenderer>()->GetMaterial();
    const Color color = material->GetColor();
    // The alpha read at the call is the visible end: the start of a fade-out and the goal of a
    // fade-in. The lambda captures copies, as it runs after this function has returned.
    return Approach<float>(menu, duration, isIn ? 0 : color.a, isIn ? color.a : 0,
                           [=](float alpha) { material->SetColor(color.WithAlpha(alpha)); });
}

Routine FadeScale(Menu menu, bool isIn, float duration, float percent) {
    // The scale at the call counts as full size, and depth is left alone. With `percent` 0.5, (2,
    // 2, 1) pairs with (1, 1, 1).
    const Vector3 full = menu->GetTransform().LocalScale(), scaled = full * Vector3(percent, percent, 1);
    return Approach<Vector3>(menu, duration, isIn ? scaled : full, isIn ? full : scaled,
                             [=](Vector3 scale) { menu->GetTransform().SetLocalScale(scale); });
}

void ShowFrontTo(Menu menu, Vector3 point) {
    Transform& transform = menu->GetTransform();
    transform.LookAt(point);
    // LookAt aims the forward axis at the point; reversing it makes the menu face there with its
    // other side, from which a canvas is read.
    transform.SetForward(-transform.Forward());
}

} // namespace

void UIMethods::HideMenu(float durationFadeOpacity, float, float, Menu menu) {
    FadeOutCanvasOpacity(durationFadeOpacity, menu);
    // Both get the same duration, so the destruction falls due as the fade ends.
    StaticRoutineHost::DoRoutine(DestroyMenu(durationFadeOpacity, menu));
}

Routine UIMethods::HideMenuDelayed(Menu menu, float duration, float durationFadeOpacity, float durationFadeScale,
                                   float percentFadeScale) {
    co_await Seconds(duration);
    HideMenu(durationFadeOpacity, durationFadeScale, percentFadeScale, menu);
}

Routine UIMethods::DestroyMenu(float duration, Menu menu) {
    co_await Seconds(duration);
    Destroy(menu);
}

void UIMethods::FadeOutCanvasOpacity(float duration, Menu menu) { CrossFade<Image, PlainText>(menu, false, duration); }
void UIMethods::FadeInCanvasOpacity(float duration, Menu menu) { CrossFade<Image, PlainText>(menu, true, duration); }
void UIMethods::FadeOutCanvasOpacityTextPro(float duration, Menu menu) { CrossFade<Image>(menu, false, duration); }
void UIMethods::FadeInCanvasOpacityTextPro(float duration, Menu menu) { CrossFade<Image>(menu, true, duration); }

// Without a menu this ends quietly after a frame; the fade-in below requires one.
Routine UIMethods::FadeOutMaterialOpacity(float duration, Menu menu) {
    if (!menu) co_await NextFrame();
    if (menu) co_await FadeMaterial(menu, false, duration);
}

Routine UIMethods::FadeInMaterialOpacity(float duration, Menu menu) { co_await FadeMaterial(menu, true, duration); }

Routine UIMethods::FadeOutCanvasScale(float duration, Menu menu, float percent) {
    co_await FadeScale(menu, false, duration, percent);
}

Routine UIMethods::FadeInCanvasScale(float duration, Menu menu, float percent) {
    co_await FadeScale(menu, true, duration, percent);
}

Vector3 UIMethods::LookingAtPlayer(Menu menu) {
    const Vector3 player = Camera::Main()->GetTransform().Position();
    ShowFrontTo(menu, player);
    return player;
}

void UIMethods::LookingAtPlayerLerp(Menu menu, Vector3 actualLookAtPlayer, float smooth) {
    // With a frame of 0.02 s and `smooth` 5, the point lies a tenth of the way to the camera.
    ShowFrontTo(menu, Lerp(actualLookAtPlayer, Camera::Main()->GetTransform().Position(), DeltaTime() * smooth));
}

float UIUtils::GetReadingSeconds(std::string_view text) {
    // Rounded down to whole words: a length of 44 gives 8 words and about 2.7 s, and one below 5
    // gives 0.
    const int words = Utf16Length(text) / 5;
    return static_cast<float>(words) / 3;
}

} // namespace Zelvo::Utils::UI
