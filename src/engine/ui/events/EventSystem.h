#pragma once

#include "engine/ui/events/Keys.h"
#include "engine/ui/events/PointerHandlers.h"

#include <map>

namespace Zelvo::Engine {

class Selectable;

/// Turns what pointers and keys do into events for the objects on the canvases, and keeps the selection: the one
/// object that hears the keys. A handler's exception is logged, and ends that call only.
class EventSystem : public Tracked {
public:
    static EventSystem& Current() { return App().Shared<EventSystem>(); }

    EventSystem();

    Ref<SceneObject> Selected() const { return _selected; }
    /// None clears the selection.
    void SetSelected(Ref<SceneObject> object);
    /// Whether the selection was last worked by keys, and so has to be seen.
    bool IsNavigatingByKeys() const { return _isNavigatingByKeys; }
    /// Whether an input field is taking the keys.
    bool IsTyping() const;
    /// A click on the object or its nearest handler, as if made in its middle, whether or not it can be seen.
    void SendClick(SceneObject& object);

    // Pointers. Each is known by its id from its first move until it is removed.

    void MovePointer(Vector2 position, int pointerId = MousePointerId);
    /// For a tracked pointer, which finds its own target with Compositor::Raycast.
    void AimPointer(int pointerId, Ref<SceneObject> target, Vector2 position, Ref<Component> source);
    void PressPointer(int pointerId = MousePointerId, int clickCount = 1);
    void ReleasePointer(int pointerId = MousePointerId);
    void TurnWheel(Vector2 notches, int pointerId = MousePointerId);
    /// It leaves what it hovered, and a press ends without a click.
    void RemovePointer(int pointerId = MousePointerId);
    Ref<SceneObject> TargetOf(int pointerId = MousePointerId) const;

    // Keys. Tab moves the selection later in the frame, unless a component has moved it by then.

    /// Again for each repeat of a held key.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void ReleaseAllKeys();
    void TypeText(const std::string& text);

private:
    struct Pointer {
        PointerEvent event;
        bool isTracked = false;
        bool isDown = false;
        bool isDragging = false;
        bool isPressOnGui = false;
        Vector2 lastDragPosition;
        std::vector<Ref<SceneObject>> hovered;
        Ref<SceneObject> pressed, clicked, dragged;
    };
    struct PendingTab {
        Ref<SceneObject> from;
        bool isBackwards;
    };

    /// Shared, since a handler may remove the pointer that it is hearing.
    std::shared_ptr<Pointer> Find(int pointerId) const;
    std::shared_ptr<Pointer> FindOrAdd(int pointerId);
    static void Aim(Pointer& pointer, Ref<SceneObject> target, Vector2 position);
    static void Hover(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void EndPress(Pointer& pointer);
    void SelectForPress(Ref<SceneObject> target);
    Ref<Selectable> SelectedControl() const;
    void SetNavigatingByKeys(bool isByKeys);
    void FinishInput();
    void MoveSelection(bool isBackwards);

    std::map<int, std::shared_ptr<Pointer>> _pointers;
    Ref<SceneObject> _selected;
    std::optional<PendingTab> _pendingTab;
    bool _isNavigatingByKeys = false;
    std::uint64_t _hoveredVersion = 0;
};

} // namespace Zelvo::Engine
