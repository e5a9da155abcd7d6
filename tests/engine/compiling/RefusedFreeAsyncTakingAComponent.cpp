// A free coroutine that is handed a component by reference could touch it after it died.
#include "engine/scene/objects/Component.h"
#include "engine/scene/waiting/Async.h"

namespace Zelvo::Engine {

Async<int> CountLater(const Component& component, int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    co_return component.IsEnabled() ? frames : 0;
}

} // namespace Zelvo::Engine
