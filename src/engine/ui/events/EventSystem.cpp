/*
 * Routes pointer and key input to handlers on scene objects. A move stores the target and position
 * in the pointer, then updates hovering and dragging; press, release and wheel work from that
 * stored target, so a pointer must have moved once before they do anything. Handlers can call back
 * into this code, so state is changed before they are told, and events are passed as copies. Tab
 * and the retargeting of resting pointers wait for FinishInput in the layout phase.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/ui/Compositor.h"
#include "engine/ui/Gui.h"
#include "engine/ui/controls/InputField.h"

namespace Zelvo::Engine {
namespace {

/// Pixels that a pressed pointer may wander and still click.
constexpr float DragThreshold = 8;

Ref<SceneObject> Above(const SceneObject& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? &parent->Owner() : nullptr;
}

// The handler interfaces are not components themselves, hence the cast to ask whether one is
// enabled.
template <class Handler>
bool Listens(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

// Climbs from the object itself and returns the object, not the handler, so that Send can reach
// every handler of the kind there. None if nothing up to the root listens.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->GetComponents<Handler>(), Listens<Handler>)) object = Above(*object);
    return object;
}

// The event is taken by value, so a handler that moves or ends the pointer does not change what
// the next one hears. Whether a handler listens is asked just before its call, as an earlier one
// may have disabled it.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), PointerEvent event) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        if (Listens(handler)) Contained(handler.template As<Component>(), [&] { (*handler.*method)(event); });
    }
}

// A Gui button hides the canvases beneath it: over one, the pointer has no target.
Ref<SceneObject> TargetAt(Vector2 position) {
    return Gui::Current().HasButtonAt(position) ? nullptr : Compositor::Current().HitTest(position);
}

} // namespace

EventSystem::EventSystem() {
    Compositor::Current(); // its layout comes first in the phase
    App().On(Phase::Layout).Add(this, &EventSystem::FinishInput);
}

// Selection

void EventSystem::SetSelected(Ref<SceneObject> object) {
    if (object == _selected) return;
    const Ref<Selectable> former = SelectedControl();
    // Set before either control is told, so their handlers already see the new selection. The
    // former control has to be looked up before this.
    _selected = object;
    if (former) Contained(former, [&] { former->SetSelected(false); });
    // The listeners of the former may have chosen yet another.
    const Ref<Selectable> control = _selected == object ? SelectedControl() : nullptr;
    if (control) Contained(control, [&] { control->SetSelected(true); });
}

// None also when the selected object has no Selectable, since SetSelected takes any object.
Ref<Selectable> EventSystem::SelectedControl() const {
    return _selected ? _selected->GetComponent<Selectable>() : nullptr;
}

bool EventSystem::IsTyping() const {
    const Ref<InputField> field = SelectedControl().As<InputField>();
    return field && field->IsFocused();
}

void EventSystem::SetNavigatingByKeys(bool isByKeys) {
    if (std::exchange(_isNavigatingByKeys, isByKeys) != isByKeys) Compositor::Current().InvalidateDrawing();
}

// Three outcomes: the selection stays if something at or above the target keeps it, or if the
// nearest control does not take selection; it moves to a control that can interact; otherwise it
// is cleared.
void EventSystem::SelectForPress(Ref<SceneObject> target) {
    SetNavigatingByKeys(false);
    if (NearestWith<IKeepsSelection>(target)) return;
    const Ref<SceneObject> object = NearestWith<Selectable>(target);
    const Ref<Selectable> control = object ? object->GetComponent<Selectable>() : nullptr;
    if (control && !control->TakesSelection()) return;
    SetSelected(control && control->CanInteract() ? object : nullptr);
}

void EventSystem::MoveSelection(bool isBackwards) {
    std::vector<Ref<Selectable>> controls = FindComponents<Selectable>();
    if (isBackwards) std::ranges::reverse(controls);
    const auto current = std::ranges::find(controls, SelectedControl());
    // Puts the current control last, so the search begins after it and wraps round. With B
    // selected, A B C D becomes C D A B; backwards, D C B A becomes A D C B. With no current
    // control the search starts at the first in the list.
    if (current != controls.end()) std::ranges::rotate(controls, current + 1);
    const auto next =
        std::ranges::find_if(controls, [](const auto& c) { return c->IsNavigable() && c->IsReachable(); });
    if (next != controls.end()) (*next)->Select();
}

// Goes straight to the click handlers: no press or release is sent, and neither the selection nor
// any pointer changes. The event keeps the given object as its target even when an ancestor
// handles it.
void EventSystem::SendClick(SceneObject& object) {
    const Ref<Rectangle> rectangle = object.GetComponent<Rectangle>();
    const PointerEvent event{.position = rectangle ? rectangle->OnScreen().Center() : Vector2(), .target = object};
    Send(NearestWith<IClickHandler>(object), &IClickHandler::OnPointerClick, event);
}

// Pointers

std::shared_ptr<EventSystem::Pointer> EventSystem::Find(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() ? found->second : nullptr;
}

std::shared_ptr<EventSystem::Pointer> EventSystem::FindOrAdd(int pointerId) {
    if (!Find(pointerId)) _pointers[pointerId] = std::make_shared<Pointer>(Pointer{.event{.pointerId = pointerId}});
    return Find(pointerId);
}

Ref<SceneObject> EventSystem::TargetOf(int pointerId) const {
    const auto pointer = Find(pointerId);
    return pointer ? pointer->event.target : nullptr;
}

void EventSystem::MovePointer(Vector2 position, int pointerId) {
    Aim(*FindOrAdd(pointerId), TargetAt(position), position);
}

void EventSystem::AimPointer(int pointerId, Ref<SceneObject> target, Vector2 position, Ref<Component> source) {
    const auto pointer = FindOrAdd(pointerId);
    // Stays set for the life of the pointer, and keeps FinishInput from hit testing it as if it
    // were the mouse.
    pointer->isTracked = true;
    pointer->event.source = source;
    Aim(*pointer, target, position);
}

void EventSystem::Aim(Pointer& pointer, Ref<SceneObject> target, Vector2 position) {
    pointer.event.target = target;
    pointer.event.position = position;
    Hover(pointer);
    Drag(pointer);
}

// Compares the chain from the target up to the root with the previous one, and tells only the
// objects that differ. Going from one button to another in the same panel, the first hears an
// exit, the second an enter, and the panel nothing.
void EventSystem::Hover(Pointer& pointer) {
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> object = pointer.event.target; object; object = Above(*object)) chain.push_back(object);
    // Stored before any handler runs, so a nested move compares with the new chain.
    const std::vector<Ref<SceneObject>> former = std::exchange(pointer.hovered, chain);
    for (const Ref<SceneObject>& object : former) {
        if (std::ranges::count(chain, object) == 0) Send(object, &IHoverHandler::OnPointerExit, pointer.event);
    }
    for (const Ref<SceneObject>& object : chain) {
        if (std::ranges::count(former, object) == 0) Send(object, &IHoverHandler::OnPointerEnter, pointer.event);
    }
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEvent event = pointer.event;
    event.delta = event.position - pointer.lastDragPosition;
    // Until the threshold is passed the last position stays where the press was, so no movement is
    // lost: pressed at x 100, a move to 105 sends nothing, and one to 110 sends a delta of 10.
    // After that any movement counts.
    if (!pointer.dragged || glm::length(event.delta) <= (pointer.isDragging ? 0 : DragThreshold)) return;

    pointer.isDragging = true;
    pointer.lastDragPosition = event.position;
    // A list that scrolls takes the press away from the button on which it began.
    if (pointer.clicked != pointer.dragged) pointer.clicked = nullptr;
    // Emptied before the call, so that the release does not send a second OnPointerUp.
    if (pointer.pressed != pointer.dragged)
        Send(std::exchange(pointer.pressed, {}), &IPressHandler::OnPointerUp, event);
    Send(pointer.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::PressPointer(int pointerId, int clickCount) {
    const auto pointer = Find(pointerId);
    // A second press without a release is ignored.
    if (!pointer || std::exchange(pointer->isDown, true)) return;

    const Ref<SceneObject> target = pointer->event.target;
    pointer->event.clickCount = clickCount;
    pointer->lastDragPosition = pointer->event.position;
    pointer->isPressOnGui = !pointer->isTracked && Gui::Current().HasButtonAt(pointer->event.position);
    // Chosen once for the whole press, each by its own climb, so a button inside a scrolling list
    // can hear the press and the click while the list gets the drag.
    pointer->pressed = NearestWith<IPressHandler>(target);
    pointer->clicked = NearestWith<IClickHandler>(target);
    pointer->dragged = NearestWith<IDragHandler>(target);
    // The selection is settled before the press handlers run.
    SelectForPress(target);
    Send(pointer->pressed, &IPressHandler::OnPointerDown, pointer->event);
}

void EventSystem::ReleasePointer(int pointerId) {
    const auto pointer = Find(pointerId);
    if (!pointer || !pointer->isDown) return;

    // Read now, because EndPress clears it. A click needs the same handler object under the
    // pointer as at the press; if there is none at both ends, Send does nothing.
    const Ref<SceneObject> clicked = pointer->clicked;
    const bool isClick = clicked == NearestWith<IClickHandler>(pointer->event.target);
    if (pointer->isPressOnGui) Gui::Current().Click(pointer->event.position);
    EndPress(*pointer);
    if (isClick) Send(clicked, &IClickHandler::OnPointerClick, pointer->event);
}

// Clears the whole press before OnPointerUp is sent, so a handler that releases or removes the
// pointer finds nothing left to end.
void EventSystem::EndPress(Pointer& pointer) {
    pointer.isDown = pointer.isDragging = pointer.isPressOnGui = false;
    pointer.clicked = pointer.dragged = nullptr;
    Send(std::exchange(pointer.pressed, {}), &IPressHandler::OnPointerUp, pointer.event);
}

void EventSystem::TurnWheel(Vector2 notches, int pointerId) {
    const auto pointer = Find(pointerId);
    if (!pointer) return;
    PointerEvent event = pointer->event;
    event.delta = notches;
    Send(NearestWith<IWheelHandler>(event.target), &IWheelHandler::OnWheel, event);
}

void EventSystem::RemovePointer(int pointerId) {
    const auto pointer = Find(pointerId);
    if (!pointer) return;
    // The local shared pointer keeps it alive for the calls below. Aiming at nothing then sends
    // the exits, and with the drag already cleared no OnDrag follows.
    _pointers.erase(pointerId);
    EndPress(*pointer);
    Aim(*pointer, nullptr, pointer->event.position);
}

// Keys

void EventSystem::PressKey(Key key) {
    Keys& keys = Keys::Current();
    if (key == Key::Tab) {
        FinishInput(); // an earlier Tab of the same frame
        // Remembers the selection and Shift as they are now; FinishInput moves on only if that
        // same object is still selected.
        _pendingTab = {_selected, keys.IsShiftDown()};
        SetNavigatingByKeys(true);
    }
    // Looked up before the key is set, as listeners to the change may move the selection, and the
    // key belongs to the control that had it.
    const Ref<Selectable> control = SelectedControl();
    // Has to be read before Set, which marks the key as down.
    const bool isRepeat = keys.IsDown(key);
    keys.Set(key, true);
    if (control && control->CanInteract()) Contained(control, [&] { control->OnKey(key, isRepeat); });
}

void EventSystem::ReleaseKey(Key key) { Keys::Current().Set(key, false); }

void EventSystem::ReleaseAllKeys() {
    // Keys that are not down cause no change event.
    for (int key = 0; key < KeyCount; ++key) ReleaseKey(static_cast<Key>(key));
}

void EventSystem::TypeText(const std::string& text) {
    if (_pendingTab) FinishInput(); // what is typed after a Tab belongs to the next field
    const Ref<InputField> field = SelectedControl().As<InputField>();
    if (field && field->IsFocused()) Contained(field, [&] { field->Insert(text); });
}

void EventSystem::FinishInput() {
    const std::optional<PendingTab> tab = std::exchange(_pendingTab, {});
    if (tab && tab->from == _selected) MoveSelection(tab->isBackwards);

    // What lies under a resting pointer changes with the picture.
    if (std::exchange(_hoveredVersion, Compositor::Current().Version()) == _hoveredVersion) return;
    // Loops over a copy, since handlers may add or remove pointers meanwhile.
    for (const auto& [id, pointer] : std::map(_pointers)) {
        if (!pointer->isTracked) Aim(*pointer, TargetAt(pointer->event.position), pointer->event.position);
    }
}

} // namespace Zelvo::Engine
