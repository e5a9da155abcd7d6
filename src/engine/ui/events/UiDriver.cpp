/*
 * Drives the interface by calling the EventSystem as real input would. Approach does the
 * groundwork for pointer actions: it scrolls the object into view, checks that a pointer would hit
 * it, and gives the point to use or throws Unreachable. Hover, Drag, Click, Scroll and Fill build
 * on that point, while Type and Press go straight to whatever is selected.
 */
#include "engine/ui/events/UiDriver.h"

#include "base/text/Utf16.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"

namespace Zelvo::Engine {
namespace {

std::string PathOf(const Transform& transform) {
    return (transform.Parent() ? PathOf(*transform.Parent()) : "") + "/" + transform.Name();
}

/// Where a pointer gets at the object.
Vector2 Approach(const UiDriver::Target& target) {
    if (!target.object) throw UiDriver::Unreachable(fmt::format("There is no active object '{}'.", target.name));
    const Transform& transform = target.object->GetTransform();
    const auto refusal = [&](const std::string& reason) {
        return UiDriver::Unreachable(fmt::format("'{}' {}.", PathOf(transform), reason));
    };

    const Ref<Rectangle> rectangle = transform.GetComponent<Rectangle>();
    if (!rectangle || !rectangle->IsActiveAndEnabled()) throw refusal("is not shown");
    // Comes before anything is measured, because scrolling moves the object on the screen.
    ScrollView::Reveal(*rectangle);
    const View view = rectangle->GetView();
    // The aim is the middle of the visible part, not of the object: if x 0 to 100 is clipped at
    // 40, the pointer goes to 20.
    const Area visible = rectangle->OnScreen().Intersection(view.clip);
    if (view.alpha <= 0 || visible.IsEmpty()) throw refusal("is hidden");

    // A label catches no pointer itself, and leaves it to the control that it stands on.
    const Ref<SceneObject> hit = Compositor::Current().HitTest(visible.Center());
    const bool standsOnIt = hit && view.takesPointer && transform.IsWithin(hit->GetTransform());
    if (!hit) throw refusal("catches no pointer");
    // A hit on a child of the object is as good as one on the object itself; anything else
    // unrelated covers it.
    if (!standsOnIt && !hit->GetTransform().IsWithin(transform)) {
        throw refusal(fmt::format("is covered by '{}'", PathOf(hit->GetTransform())));
    }
    return visible.Center();
}

} // namespace

// A path that fits nothing leaves the object empty, and the error comes when the target is used.
UiDriver::Target::Target(const std::string& path) : object(Find(path)), name(path) {}

Ref<SceneObject> UiDriver::Find(std::string_view path) {
    // The leading slash makes whole names match: "Submit" finds "/Login/Submit" but not
    // "/Login/Resubmit".
    const std::string ending = path.starts_with('/') ? std::string(path) : fmt::format("/{}", path);
    for (const Ref<Transform>& transform : FindComponents<Transform>()) {
        // The name is compared first, to spare building the full path of every transform.
        if (ending.ends_with(transform->Name()) && PathOf(*transform).ends_with(ending)) return transform->Owner();
    }
    return {};
}

// Asking has a side effect: the object may be scrolled into view.
bool UiDriver::CanReach(const Target& target) {
    try {
        Approach(target);
        return true;
    } catch (const Unreachable&) {
        return false;
    }
}

Vector2 UiDriver::Locate(const Target& target) { return Approach(target); }
void UiDriver::Hover(const Target& target) { EventSystem::Current().MovePointer(Approach(target)); }
void UiDriver::Click(const Target& target) { Drag(target, {}); }

void UiDriver::Drag(const Target& target, Vector2 by) {
    EventSystem& events = EventSystem::Current();
    const Vector2 start = Approach(target);
    // The press acts on the target that this move sets, so the order matters.
    events.MovePointer(start);
    events.PressPointer();
    // Left out for a plain click. A short move, up to the drag threshold, starts no drag.
    if (by != Vector2()) events.MovePointer(start + by);
    events.ReleasePointer();
}

void UiDriver::Scroll(const Target& target, float notches) {
    Hover(target);
    EventSystem::Current().TurnWheel({0, notches});
}

void UiDriver::Fill(const Target& field, std::string_view text) {
    Click(field);
    // The click must have focused an input field, or the keys below would go elsewhere.
    if (!EventSystem::Current().IsTyping()) throw Unreachable(fmt::format("'{}' takes no text.", NameOf(field.object)));
    Press(Key::A, Key::LeftCtrl);
    Press(Key::Backspace);
    Type(text);
}

void UiDriver::Type(std::string_view text) {
    while (!text.empty()) {
        std::string character;
        // Takes one code point off the front of the text, which is what ends the loop; a character
        // of several bytes is sent whole.
        AppendCodePoint(character, TakeCodePoint(text));
        EventSystem::Current().TypeText(character);
    }
}

// A Tab pressed here moves the selection only at the next layout, Tab or typed text.
void UiDriver::Press(Key key, Key modifier) {
    EventSystem& events = EventSystem::Current();
    if (modifier != Key::None) events.PressKey(modifier);
    events.PressKey(key);
    events.ReleaseKey(key);
    // With no modifier this releases None, which Keys ignores.
    events.ReleaseKey(modifier);
}

} // namespace Zelvo::Engine
