/*
 * Finds and keeps a widget's Rectangle, and reports changes to it or to the Compositor.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Compositor.h"

namespace Zelvo::Engine {

Rectangle& Widget::GetRectangle() const {
    if (!_rectangle) _rectangle = GetComponent<Rectangle>();
    return *_rectangle;
}

void Widget::OnDisable() {
    // Tests the kept reference, as GetRectangle would dereference a missing one.
    if (_rectangle) _rectangle->InvalidateWidgets();
}

void Widget::InvalidateDrawing() const {
    if (Owner().IsActiveInScene()) Compositor::Current().InvalidateDrawing();
}

} // namespace Zelvo::Engine
