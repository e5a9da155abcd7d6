// A member coroutine of a component that returns a plain Async could resume after the component died.
#include "engine/scene/objects/Component.h"
#include "engine/scene/waiting/Async.h"

namespace Zelvo::Engine {

class Blinker : public Component {
public:
    Async<> BlinkLater() {
        co_await NextFrame();
        SetEnabled(false);
    }
};

} // namespace Zelvo::Engine
