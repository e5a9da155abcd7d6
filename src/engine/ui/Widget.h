#pragma once

#include "engine/ui/layout/Rectangle.h"

namespace Zelvo::Engine {

class Painter;

/// A component that takes part in the layout or the drawing of its object's Rectangle while it is enabled.
/// A class that overrides OnEnable, OnDisable or OnValuesEdited calls its base's too.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type) { type.Requires<Rectangle>(); }

    Rectangle& GetRectangle() const;

protected:
    void OnEnable() override { GetRectangle().InvalidateWidgets(); }
    void OnDisable() override;
    void OnValuesEdited() override { GetRectangle().InvalidateLayout(); }

    /// The room that the content asks for, if this widget has a say in it.
    virtual std::optional<float> MeasureWidth() { return std::nullopt; }
    virtual std::optional<float> MeasureHeight(float /*width*/) { return std::nullopt; }
    /// Runs when the size or anything below has changed, once the children are in their places.
    virtual void OnLaidOut() {}

    /// Changes how this object and all below it are seen.
    virtual void Affect(View&) const {}
    virtual void Paint(Painter&) {}
    virtual void PaintOverChildren(Painter&) {}
    /// Whether a pointer inside the rectangle stops here.
    virtual bool CatchesPointer() const { return false; }

    // Each stores a value and, if it is another, has the layout or only the drawing redone.
    template <class T>
    void ChangeLayout(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        GetRectangle().InvalidateLayout();
    }
    template <class T>
    void ChangeLook(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        InvalidateDrawing();
    }
    void InvalidateDrawing() const;

private:
    friend class Rectangle;

    mutable Ref<Rectangle> _rectangle;
};

} // namespace Zelvo::Engine
