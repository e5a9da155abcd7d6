#pragma once

#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/events/Keys.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Zelvo::Engine {

enum class Transition { None, Tint };

/// The colour of a control's graphic in each state. One that is not given is derived from the graphic's own: a little
/// lighter or darker when hovered or pressed, and the whole control faded when disabled.
struct StateColors {
    static void Describe(Type<StateColors>& type);

    std::optional<Color> hovered, pressed, disabled;
    Color focus{0.30f, 0.62f, 1, 1}; ///< Of the ring around a control that has the keys.
};

/// A control that pointers and keys can work, and that shows its state.
class Selectable : public Widget, public IHoverHandler, public IPressHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Its own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, enabled, and under no canvas group that says otherwise.
    bool CanInteract() const;

    const StateColors& Colors() const { return _colors; }
    void SetColors(const StateColors& colors);
    void SetTransition(Transition transition);
    /// The one that was given, or else the first on its own object.
    Ref<Graphic> TargetGraphic() const;

    bool IsHovered() const { return !_hoveringPointers.empty(); }
    bool IsPressed() const { return _isPressed; }
    bool IsSelected() const { return _isSelected; }
    /// Makes it the selected object and scrolls it into view, if it can interact.
    void Select();
    /// False for a control that leaves the selection where it is when pressed.
    bool TakesSelection() const { return _takesSelection; }
    /// Whether keys may move the selection to it.
    bool IsNavigable() const;
    /// Whether it is shown and not covered, as by a popup. Being scrolled out of view does not count.
    bool IsReachable() const;
    /// The nearest navigable control further down the screen.
    Ref<Selectable> FindSelectableBelow() const;

    /// Shows the present state. Needed only after changing what CanInteract depends on from outside.
    void RefreshState();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// While it is selected and can interact.
    virtual void OnKey(Key, bool /*isRepeat*/) {}
    virtual bool ShowsFocus() const;
    /// Clear of the control, the ring shows whatever colour that has.
    virtual float FocusRingOutset() const { return 4; }

private:
    friend class EventSystem;

    void SetSelected(bool isSelected);
    Graphic::Highlight CurrentHighlight() const;
    bool CatchesPointer() const override { return true; }
    void Affect(View& view) const override;
    void PaintOverChildren(Painter& painter) override;

    bool _interactable = true;
    Transition _transition = Transition::Tint;
    StateColors _colors;
    Ref<Graphic> _targetGraphic;
    bool _takesSelection = true;

    std::vector<int> _hoveringPointers;
    bool _isPressed = false, _isSelected = false, _isFaded = false;
};

/// A control that acts on a click, and on Enter or Space while it is selected.
class Clickable : public Selectable, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { Click(); }
    /// Does nothing unless it can interact.
    void Click();

protected:
    virtual void OnClicked() = 0;

private:
    void OnKey(Key key, bool isRepeat) override;
};

/// Raises an event when it is clicked.
class Button : public Clickable {
public:
    static void Describe(Type<Button>& type);

    SceneEvent<> OnClick;

protected:
    void OnClicked() override { OnClick.Invoke(); }
};

} // namespace Zelvo::Engine
