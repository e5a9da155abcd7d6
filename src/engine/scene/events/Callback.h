#pragma once

#include "engine/scene/objects/Ref.h"

#include <array>
#include <cstring>

namespace Zelvo::Engine {

/// A pointer to a member or to a function, without its type: it can be stored and compared, and read back by whoever
/// knows what it was.
class ErasedPointer {
public:
    ErasedPointer() = default;

    template <class P>
    explicit ErasedPointer(P pointer) {
        static_assert(sizeof(P) <= sizeof(_words));
        std::memcpy(_words.data(), reinterpret_cast<const void*>(&pointer), sizeof(P));
    }

    template <class P>
    P As() const {
        P pointer;
        std::memcpy(reinterpret_cast<void*>(&pointer), _words.data(), sizeof(P));
        return pointer;
    }

    bool operator==(const ErasedPointer&) const = default;
    std::size_t Hash() const { return _words[0] ^ (_words[1] * 31); }

private:
    std::array<std::uintptr_t, 2> _words{};
};

/// A Callback without its argument types.
struct Listener {
    Lifetime lifetime;
    void* target = nullptr;
    ErasedPointer function;
    void (*thunk)() = nullptr;

    bool operator==(const Listener& other) const {
        return lifetime == other.lifetime && target == other.target && function == other.function;
    }
};

/// A target and one of its member functions, or a static function. Two that name the same thing are equal, and one
/// whose target has died does nothing. The function takes the arguments, or none; its result is dropped.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// `target` is a pointer or Ref to a Tracked object.
    template <class Target, class Function, class Class>
    Callback(const Target& target, Function Class::* method)
        : _listener{LifetimeOf(*target), static_cast<Class*>(&*target), ErasedPointer(method),
                    reinterpret_cast<void (*)()>(&CallMember<Class, Function Class::*>)} {}

    Callback(void (*function)(Args...))
        : _listener{Lifetime::Forever(), nullptr, ErasedPointer(function), reinterpret_cast<void (*)()>(&CallStatic)} {}

    explicit operator bool() const { return _listener.lifetime.IsAlive(); }
    void operator()(const Args&... args) const { Call(_listener, args...); }
    bool operator==(const Callback&) const = default;

    const Listener& Erased() const { return _listener; }

    /// `listener` came from a Callback of these very arguments. It is read before the call and not after, so the call
    /// may remove it, or end the list that holds it.
    static void Call(const Listener& listener, const Args&... args) {
        if (!listener.lifetime.IsAlive()) [[unlikely]]
            return;
        reinterpret_cast<void (*)(const Listener&, const Args&...)>(listener.thunk)(listener, args...);
    }

private:
    template <class Class, class Method>
    static void CallMember(const Listener& listener, const Args&... args) {
        auto* target = static_cast<Class*>(listener.target);
        const auto method = listener.function.As<Method>();
        if constexpr (requires { (target->*method)(args...); }) {
            (target->*method)(args...);
        } else {
            (target->*method)();
        }
    }

    static void CallStatic(const Listener& listener, const Args&... args) {
        listener.function.As<void (*)(Args...)>()(args...);
    }

    Listener _listener;
};

/// Picks one overload of a member function by its parameters: `Overload<int>(&Player::Play)`.
template <class... Parameters>
struct OverloadOf {
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...)) const {
        return method;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...) const) const {
        return method;
    }
};

template <class... Parameters>
inline constexpr OverloadOf<Parameters...> Overload;

} // namespace Zelvo::Engine
