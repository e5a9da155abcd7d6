#pragma once

#include <vector>

namespace Zelvo {

/// Null for an index outside the list.
template <class T>
const T* ItemAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// A copy of the item; for an index outside the list, an empty T.
template <class T>
T ItemOrEmpty(const std::vector<T>& list, int index) {
    const T* item = ItemAt(list, index);
    return item ? *item : T();
}

} // namespace Zelvo
