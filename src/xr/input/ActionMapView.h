#pragma once

#include "engine/input/actions/ActionAsset.h"

namespace Zelvo::XRInteractionKit {

/// A map whose actions are joined to the functions of the interface `Callbacks`, and the instances that listen to it.
template <class Callbacks>
class MapCallbacks : public Tracked {
public:
    struct Handler {
        std::string_view action;
        void (Callbacks::*function)(const ActionContext&);
    };

    /// Throws InputError when the map, or the action of a handler, is missing.
    MapCallbacks(const ActionAsset& asset, std::string_view name, std::initializer_list<Handler> handlers)
        : _map(asset.FindMap(name, IfMissing::Throw)) {
        for (const Handler& handler : handlers) {
            _routes.emplace_back(_map->FindAction(handler.action, IfMissing::Throw), handler.function);
        }
    }

    Ref<ActionMap> Map() const { return _map; }

    void Add(Ref<Callbacks> instance) {
        if (!instance || std::ranges::count(_instances, instance) > 0) return;
        _instances.push_back(instance);
        ForEachEvent([&](auto& event, auto function) { event.Add(instance, function); });
    }

    void Remove(Ref<Callbacks> instance) {
        if (std::erase(_instances, instance) == 0) return;
        ForEachEvent([&](auto& event, auto function) { event.Remove(instance, function); });
    }

    void RemoveAll() {
        while (!_instances.empty()) Remove(_instances.back());
    }

private:
    template <class Step>
    void ForEachEvent(Step step) const {
        for (const auto& [action, function] : _routes) {
            for (auto* event : {&action->OnStarted, &action->OnPerformed, &action->OnCanceled}) step(*event, function);
        }
    }

    Ref<ActionMap> _map;
    std::vector<std::pair<Ref<InputAction>, decltype(Handler::function)>> _routes;
    std::vector<Ref<Callbacks>> _instances;
};

/// A light handle on one map of a wrapper. Once that is disposed of, using it throws MissingReference.
template <class Callbacks>
class ActionMapView {
public:
    explicit ActionMapView(MapCallbacks<Callbacks>& callbacks) : _callbacks(callbacks) {}

    Ref<ActionMap> Get() const { return _callbacks->Map(); }
    operator Ref<ActionMap>() const { return Get(); }
    void Enable() const { Get()->Enable(); }
    void Disable() const { Get()->Disable(); }
    bool Enabled() const { return Get()->IsEnabled(); }

    /// The instance is a Tracked object, such as a component. Each of its functions hears its action start, perform and
    /// cancel. None, or one that is already added, is ignored.
    void AddCallbacks(Ref<Callbacks> instance) const { _callbacks->Add(instance); }
    void RemoveCallbacks(Ref<Callbacks> instance) const { _callbacks->Remove(instance); }
    /// In place of all others.
    void SetCallbacks(Ref<Callbacks> instance) const {
        _callbacks->RemoveAll();
        AddCallbacks(instance);
    }

protected:
    Ref<InputAction> Action(std::string_view name) const { return Get()->FindAction(name, IfMissing::Throw); }

private:
    Ref<MapCallbacks<Callbacks>> _callbacks;
};

} // namespace Zelvo::XRInteractionKit
