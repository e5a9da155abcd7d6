// A member coroutine stops when its own component dies, but not when another one that it was handed does.
#include "engine/scene/objects/Component.h"
#include "engine/scene/waiting/Async.h"

namespace Zelvo::Engine {

class Counter : public Component {
public:
    int count = 0;
};

class Follower : public Component {
public:
    OwnedAsync<> CountWith(Counter* counter) {
        co_await NextFrame();
        ++counter->count;
    }
};

} // namespace Zelvo::Engine
