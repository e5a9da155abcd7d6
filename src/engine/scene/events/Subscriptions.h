#pragma once

#include "engine/scene/events/Event.h"

#include <functional>
#include <utility>
#include <vector>

namespace Zelvo::Engine {

/// Remembers where listeners were added, so that they are removed from there whatever has become of the fields that
/// named their sources. Nothing need be done on destruction: a listener is dropped when its target dies.
class Subscriptions {
public:
    /// `_listening.Add(button, &Button::OnClick, this, &Door::Open)`. Does nothing when `source` is none.
    template <class Source, class AnEvent, class Class, class Target, class Method>
    void Add(const Ref<Source>& source, AnEvent Class::* event, const Target& target, Method method) {
        if (source) AddTo(source.GetLifetime(), *source.*event, target, method);
    }

    void Clear() {
        for (const auto& remove : std::exchange(_removals, {})) remove();
    }
    bool IsEmpty() const { return _removals.empty(); }

private:
    template <Removal Takes, class... Args, class Target, class Method>
    void AddTo(Lifetime source, Listeners<Takes, Args...>& event, const Target& target, Method method) {
        const Callback<Args...> callback(target, method);
        event.Add(callback);
        _removals.emplace_back([source, &event, callback] {
            if (source.IsAlive()) event.Remove(callback);
        });
    }

    std::vector<std::function<void()>> _removals;
};

} // namespace Zelvo::Engine
