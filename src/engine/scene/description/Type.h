#pragma once

#include "engine/scene/description/Codecs.h"
#include "engine/scene/objects/Asset.h"

namespace Zelvo::Engine {

/// What a class's `static void Describe(Type<Class>&)` lists its stored fields and callable operations on. That one
/// list drives scene loading, template copies, wiring and member access by name, and JSON.
/// A class that adds nothing to its base needs no Describe of its own.
template <class T>
class Type {
public:
    /// Takes over the description of a base class. Component and Asset go without saying.
    template <class B>
    Type& Base() {
        _info._base = &TypeOf<B>();
        _info._toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        if (_info._frameOrder == 0) _info._frameOrder = _info._base->FrameOrder();
        return *this;
    }

    template <class F, class C>
    Type& Field(std::string_view name, F C::* field) {
        static_assert(Storable<F>, "This type has no Codec; a record needs a Describe.");
        Member member{std::string(name), &ValueTypeOf<F>, ErasedPointer(field)};
        member.field = [](const Member& self, void* owner) -> void* {
            return std::addressof(static_cast<T*>(owner)->*self.getter.As<F C::*>());
        };
        _info._members.push_back(std::move(member));
        return *this;
    }

    /// A value that is reached by name and written to JSON, but neither loaded from a scene file nor copied.
    template <class R, class C>
    Type& Property(std::string_view name, R (C::*getter)() const) {
        using Value = std::remove_cvref_t<R>;
        Member member{std::string(name), &ValueTypeOf<Value>, ErasedPointer(getter)};
        member.get = [](const Member& self, void* owner, void* result) {
            *static_cast<Value*>(result) = (static_cast<T*>(owner)->*self.getter.As<R (C::*)() const>())();
        };
        _info._members.push_back(std::move(member));
        return *this;
    }

    /// On an engine object the setter is also an operation, under the property's name.
    template <class R, class C, class P, class S>
    Type& Property(std::string_view name, R (C::*getter)() const, void (S::*setter)(P)) {
        Property(name, getter);
        _info._members.back().setter = ErasedPointer(setter);
        _info._members.back().set = [](const Member& self, void* owner, const void* value) {
            const auto& typed = *static_cast<const std::remove_cvref_t<R>*>(value);
            (static_cast<T*>(owner)->*self.setter.As<void (S::*)(P)>())(typed);
        };
        if constexpr (std::is_base_of_v<Object, T>) Operation(name, setter);
        return *this;
    }

    /// Lets scene events call a member function. List each overload, through `Overload<...>`, under the same name.
    /// Objects are passed as Refs. A Routine that it returns is started; any other result is dropped.
    template <class R, class C, class... P>
    Type& Operation(std::string_view name, R (C::*method)(P...)) {
        return AddOperation<R, P...>(name, method);
    }
    template <class R, class C, class... P>
    Type& Operation(std::string_view name, R (C::*method)(P...) const) {
        return AddOperation<R, P...>(name, method);
    }
    /// A lambda that takes the object first, for instance to fill in default arguments.
    template <class Lambda>
        requires std::is_class_v<Lambda>
    Type& Operation(std::string_view name, Lambda lambda) {
        return Operation(name, +lambda);
    }
    template <class R, class... P>
    Type& Operation(std::string_view name, R (*function)(T&, P...)) {
        return AddOperation<R, P...>(name, function);
    }

    /// A component that is added beside this one when the object has none.
    template <class Sibling>
    Type& Requires() {
        _info._requiredSiblings.push_back(&TypeOf<Sibling>);
        return *this;
    }

    /// Per-frame hooks run by ascending number; the default is 0.
    Type& FrameOrder(int order) {
        _info._frameOrder = order;
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    static const TypeInfo& Build() {
        Type type;
        if constexpr (std::is_default_constructible_v<T>) type._info._create = []() -> void* { return new T(); };
        if constexpr (std::is_base_of_v<Component, T>) type._info._hooks = Component::HooksOf<T>();
        type.DefaultBase();
        type.Apply(&T::Describe);
        return TypeInfo::Publish(std::move(type._info));
    }

    void DefaultBase() {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            Base<Component>();
        } else if constexpr (std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>) {
            Base<Asset>();
        } else if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<Object, T>) {
            Base<Object>();
        }
    }

    template <class Declarer>
    void Apply(void (*describe)(Type<Declarer>&)) {
        if constexpr (std::is_same_v<Declarer, T>) {
            describe(*this);
        } else if constexpr (!std::is_same_v<Declarer, Object>) {
            Base<Declarer>();
        }
    }

    /// The type in which an argument is held; a view needs something to look at.
    template <class P, class Plain = std::remove_cvref_t<P>>
    using Held = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

    template <class R, class... P, class Function>
    Type& AddOperation(std::string_view name, Function function) {
        static_assert(sizeof...(P) <= Engine::Operation::MaxParameters);
        const auto invoke = [](const Engine::Operation& self, Object& target, const void* const* arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                Call(self.function.As<Function>(), static_cast<T&>(target),
                     *static_cast<Held<P>*>(const_cast<void*>(arguments[I]))...);
            }(std::index_sequence_for<P...>());
        };
        _info._operations.push_back(
            {std::string(name), {&ValueTypeOf<Held<P>>...}, &typeid(R), ErasedPointer(function), invoke});
        return *this;
    }

    template <class Function, class... A>
    static void Call(Function function, T& target, A&... arguments) {
        if constexpr (std::is_same_v<std::invoke_result_t<Function, T&, A&...>, Routine>) {
            target.StartRoutine(std::invoke(function, target, arguments...));
        } else {
            static_cast<void>(std::invoke(function, target, arguments...));
        }
    }

    TypeInfo _info{typeid(T)};
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = Type<T>::Build();
    return info;
}

} // namespace Zelvo::Engine
