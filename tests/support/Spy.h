#pragma once

#include "engine/Engine.h"

#include <tuple>

namespace Zelvo::Testing {

/// Listens to an event for as long as it lives: `Spy changed(variable->OnValueChanged);`
template <class... Args>
class Spy : public Tracked {
public:
    using Call = std::tuple<std::remove_cvref_t<Args>...>;

    template <Removal Takes>
    explicit Spy(Listeners<Takes, Args...>& event) {
        event.Add(this, &Spy::Hear);
    }

    /// Also runs `then` at each raise.
    template <Removal Takes>
    Spy(Listeners<Takes, Args...>& event, std::type_identity_t<std::function<void(Args...)>> then) : Spy(event) {
        _then = std::move(then);
    }

    int Count() const { return static_cast<int>(_calls.size()); }

    /// The last argument of each raise.
    auto Values() const {
        std::vector<std::tuple_element_t<sizeof...(Args) - 1, Call>> values;
        for (const Call& call : _calls) values.push_back(std::get<sizeof...(Args) - 1>(call));
        return values;
    }

private:
    void Hear(Args... args) {
        _calls.emplace_back(args...);
        if (_then) _then(args...);
    }

    std::vector<Call> _calls;
    std::function<void(Args...)> _then;
};

} // namespace Zelvo::Testing
