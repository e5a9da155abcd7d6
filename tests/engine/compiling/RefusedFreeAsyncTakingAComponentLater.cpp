// A free coroutine that is handed a component after other parameters could touch it after it died, as well as one
// that is handed it first.
#include "engine/scene/objects/Component.h"
#include "engine/scene/waiting/Async.h"

namespace Zelvo::Engine {

class Counter : public Component {
public:
    int count = 0;
};

Async<> Later(int frames, Counter& counter) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    ++counter.count;
}

} // namespace Zelvo::Engine
