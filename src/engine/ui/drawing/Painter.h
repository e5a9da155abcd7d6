#pragma once

#include "engine/ui/drawing/DrawList.h"

namespace Zelvo::Engine {

/// Adds to a draw list in one rectangle's own space, and leaves out what could not be seen.
class Painter {
public:
    Painter(const View& view, Vector2 size, DrawList& list) : _view(view), _size(size), _list(list) {}

    /// The whole rectangle.
    Area Bounds() const { return {{}, _size}; }
    /// False when the rectangle lies so far outside the clip that not even what overflows it would show.
    bool IsNearView() const;
    void Draw(const DrawItem::Panel& panel);
    void Draw(const DrawItem::Label& label);

private:
    template <class Shape>
    void Add(const Shape& shape, const Area& extent);

    const View& _view;
    Vector2 _size;
    DrawList& _list;
};

} // namespace Zelvo::Engine
