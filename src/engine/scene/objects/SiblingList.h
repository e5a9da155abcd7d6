#pragma once

#include <cstddef>
#include <vector>

namespace Zelvo::Engine {

class Transform;

/// The ordered children of a transform, or the roots of a scene. Removal leaves a gap that the next read closes,
/// so that destroying many siblings takes linear time.
class SiblingList {
public:
    /// Do not change the hierarchy while walking this.
    const std::vector<Transform*>& Items() const;

    void Append(Transform& item);
    /// Makes room for so many in all.
    void Reserve(std::size_t count) { _items.reserve(count); }
    void Remove(Transform& item);
    void Move(Transform& item, int index);

private:
    void Renumber() const;

    mutable std::vector<Transform*> _items;
    mutable std::size_t _gaps = 0;
};

} // namespace Zelvo::Engine
