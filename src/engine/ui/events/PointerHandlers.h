#pragma once

// What a component implements to hear pointers. An event goes to the nearest object, from the one that was hit upwards,
// that has an enabled handler of its kind, and there to every such handler. Hovering goes to all of them.

#include "engine/Engine.h"

namespace Zelvo::Engine {

inline constexpr int MousePointerId = -1;

struct PointerEvent {
    int pointerId = MousePointerId;
    Vector2 position;        ///< Pixels from the screen's top left.
    Vector2 delta;           ///< Since the last event of a drag; for the wheel, its notches, up and right positive.
    Ref<SceneObject> target; ///< What is under the pointer.
    Ref<Component> source;   ///< The interactor behind a tracked pointer; none for the mouse.
    int clickCount = 1;      ///< 2 in a double click.
};

class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) = 0;
    virtual void OnPointerExit(const PointerEvent&) = 0;
};

/// Whoever heard the press hears the release, wherever the pointer is by then.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) = 0;
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release on the same object, with no other object dragged in between.
class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent&) = 0;
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

/// Marks an object at and below which a press leaves the selection where it is, as an on-screen keyboard must.
class IKeepsSelection {
public:
    virtual ~IKeepsSelection() = default;
};

} // namespace Zelvo::Engine
