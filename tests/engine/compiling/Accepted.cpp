// What owns its coroutine, or holds its object by a Ref, compiles.
#include "engine/scene/objects/Asset.h"
#include "engine/scene/objects/Component.h"
#include "engine/scene/waiting/Async.h"

namespace Zelvo::Engine {

class Blinker : public Component {
public:
    // Touches its own component after the wait, which OwnedAsync allows because the coroutine
    // stops when that component dies.
    OwnedAsync<> BlinkLater() {
        co_await NextFrame();
        SetEnabled(false);
    }
    OwnedAsync<int> CountLater(int frames) const {
        for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
        co_return frames;
    }
};

Async<std::string> NameLater(Ref<Asset> asset) {
    co_await NextFrame();
    // The Ref is held by value across the wait and asked again after it, since the asset may have
    // died in between.
    co_return asset ? asset->Name() : "";
}

class Counter : public Component {
public:
    int count = 0;
};

Async<> Later(int frames, Ref<Counter> counter) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    if (counter) ++counter->count;
}

class Follower : public Component {
public:
    OwnedAsync<> CountWith(Ref<Counter> counter) {
        co_await NextFrame();
        // The coroutine's owner is the Follower, not the counter, so the counter still has to be
        // checked.
        if (counter) ++counter->count;
    }
};

// Takes no object at all, so a plain Async is enough.
Async<int> Twice(int value) {
    co_await NextFrame();
    co_return 2 * value;
}

} // namespace Zelvo::Engine
