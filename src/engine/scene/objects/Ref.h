#pragma once

#include "base/Prefetch.h"
#include "engine/scene/objects/Tracked.h"

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Zelvo::Engine {

/// Thrown by the use of a Ref that was never set, or whose object is gone.
class MissingReference : public std::runtime_error {
public:
    MissingReference(const std::type_info& pointerType, bool wasSet);
};

/// The lifetime of a Tracked object, also when it is seen through one of its interfaces.
template <class T>
Lifetime LifetimeOf(T& subject) {
    if constexpr (std::is_convertible_v<T*, const Tracked*>) {
        return subject.GetLifetime();
    } else {
        return dynamic_cast<const Tracked&>(subject).GetLifetime();
    }
}

/// A weak handle: it reads as empty once its object is destroyed, and throws MissingReference when used while empty.
/// T is a Tracked class or an interface of one, and may be incomplete where the Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* subject) : _pointer(subject), _lifetime(subject ? LifetimeOf(*subject) : Lifetime()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& subject) : Ref(&subject) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _pointer(other.Get()), _lifetime(other.GetLifetime()) {}

    explicit operator bool() const { return _lifetime.IsAlive(); }
    /// Null when empty. The pointer is good until the end of the frame.
    T* Get() const { return _lifetime.IsAlive() ? _pointer : nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_lifetime.IsAlive()) throw MissingReference(typeid(T*), _lifetime.IsSet());
        return _pointer;
    }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_lifetime.Subject());
    }

    Lifetime GetLifetime() const { return _lifetime; }

    /// Asks for what a Get and a use of the object as T read, ahead of time, so that the waits for several objects
    /// overlap. It reads neither, so the object may have died; a Get still tells whether it lives.
    void Prefetch() const {
        _lifetime.Prefetch();
        if (_pointer) PrefetchBytes(_pointer, sizeof(T));
    }

    /// Identity. A handle to a destroyed object equals none and its own copies, but no other destroyed object.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        const Lifetime theirs = other.GetLifetime();
        return _lifetime == theirs || (!_lifetime.IsSet() && !other) || (!theirs.IsSet() && !*this);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _pointer = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Zelvo::Engine

template <class T>
struct std::hash<Zelvo::Engine::Ref<T>> {
    std::size_t operator()(const Zelvo::Engine::Ref<T>& ref) const { return ref.GetLifetime().Hash(); }
};
