#pragma once

#include "engine/scene/events/Event.h"

#include <memory>

namespace Zelvo::Engine {

/// Owns listeners that need more than a target and a member function, such as the index of the button that they hear.
/// Keep it as a member of what they capture: they leave their events when it is cleared or destroyed.
class Closures {
public:
    template <Removal Takes, class... Args>
    void Add(Listeners<Takes, Args...>& event, std::type_identity_t<std::function<void(Args...)>> action) {
        auto closure = std::make_unique<Closure<Args...>>();
        closure->action = std::move(action);
        event.Add(closure, &Closure<Args...>::Run);
        _closures.push_back(std::move(closure));
    }

    void Clear() { _closures.clear(); }

private:
    template <class... Args>
    struct Closure : Tracked {
        /// On a copy, since the action may clear its owner.
        void Run(Args... args) {
            const auto copy = action;
            copy(args...);
        }

        std::function<void(Args...)> action;
    };

    std::vector<std::unique_ptr<Tracked>> _closures;
};

} // namespace Zelvo::Engine
