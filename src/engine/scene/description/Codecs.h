#pragma once

// The types that a stored field may have.

#include "base/Guid.h"
#include "base/OrderedMap.h"
#include "base/geometry/Color.h"
#include "base/geometry/Curve.h"
#include "base/geometry/Geometry.h"
#include "base/text/EnumText.h"
#include "base/time/DateTime.h"
#include "engine/scene/description/TypeInfo.h"

namespace Zelvo::Engine {

/// A Codec for a value without parts that matter to the engine. The functions are in Codecs.cpp.
template <class T, ValueFamily TheFamily = ValueFamily::Other>
struct PlainCodec {
    static constexpr ValueFamily Family = TheFamily;
    static void Read(T& value, const Json& node, Reader& reader);
    static Json Write(const T& value);
};

// clang-format off
template <> struct Codec<bool>         : PlainCodec<bool, ValueFamily::Bool> {};
template <> struct Codec<int>          : PlainCodec<int, ValueFamily::Integer> {};
template <> struct Codec<std::int64_t> : PlainCodec<std::int64_t, ValueFamily::Integer> {};
template <> struct Codec<float>        : PlainCodec<float, ValueFamily::Real> {};
template <> struct Codec<double>       : PlainCodec<double, ValueFamily::Real> {};
template <> struct Codec<std::string>  : PlainCodec<std::string, ValueFamily::Text> {}; ///< Null reads as empty.
template <> struct Codec<Vector2>      : PlainCodec<Vector2> {};    ///< [x, y] or {x, y}
template <> struct Codec<Vector3>      : PlainCodec<Vector3> {};    ///< [x, y, z] or {x, y, z}
template <> struct Codec<Quaternion>   : PlainCodec<Quaternion> {}; ///< [pitch, yaw, roll], [x, y, z, w] or a map
template <> struct Codec<Color>        : PlainCodec<Color> {};      ///< "#rrggbb", "#rrggbbaa" or [r, g, b, a]
template <> struct Codec<Curve>        : PlainCodec<Curve> {};      ///< A list of [time, value, in, out]
template <> struct Codec<DateTime>     : PlainCodec<DateTime> {};   ///< ISO 8601
template <> struct Codec<Guid>         : PlainCodec<Guid> {};
template <> struct Codec<Json>         : PlainCodec<Json> {};
// clang-format on

/// Read by name or by number, in range or not; written as a number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static constexpr ValueFamily Family = ValueFamily::Integer;

    static void Read(T& value, const Json& node, Reader&) {
        const std::optional<T> parsed = node.IsNumber() ? static_cast<T>(node.AsInt()) : ParseEnum<T>(node.AsText());
        if (!parsed) throw ReadError(node, "'" + node.Scalar() + "' is not a " + ShortTypeName(typeid(T)));
        value = *parsed;
    }
    static Json Write(const T& value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr ValueFamily Family = ValueFamily::Reference;

    static void Read(Ref<T>& value, const Json& node, Reader& reader) {
        const Wanted wanted{.test = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; },
                            .testedFor = &typeid(T)};
        value = node.IsNull() ? nullptr : dynamic_cast<T*>(reader.Resolve(node, wanted));
    }
    static Json Write(const Ref<T>& value) { return value ? Json(NameOf(value.template As<Object>())) : Json(nullptr); }
    static void Visit(Ref<T>& value, ReferenceVisitor& visitor) {
        Object* before = value.template As<Object>().Get();
        if (Object* after = visitor.Visit(before); after != before) value = dynamic_cast<T*>(after);
    }
};

/// A plain class with a Describe. In a scene file it may also take a value that is not a map, if it has a
/// `void ReadShorthand(const Json&, Reader&)`.
template <class T>
concept Record = requires { &T::Describe; } && !std::is_base_of_v<Object, T>;

template <Record T>
struct Codec<T> {
    static void Read(T& value, const Json& node, Reader& reader) {
        if constexpr (requires { value.ReadShorthand(node, reader); }) {
            if (reader.IsSceneFile() && !node.IsObject()) return value.ReadShorthand(node, reader);
        }
        TypeOf<T>().Read(&value, node, reader);
    }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(T& to, const T& from) { TypeOf<T>().Copy(&to, &from); }
    static void Visit(T& value, ReferenceVisitor& visitor) { TypeOf<T>().Visit(&value, visitor); }
};

template <Storable T>
struct Codec<std::optional<T>> {
    static constexpr ValueFamily Family = std::is_same_v<T, std::string> ? ValueFamily::Text : ValueFamily::Other;

    static void Read(std::optional<T>& value, const Json& node, Reader& reader) {
        value.reset();
        if (!node.IsNull()) Codec<T>::Read(value.emplace(), node, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(nullptr); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from);
    }
    static void Visit(std::optional<T>& value, ReferenceVisitor& visitor) {
        if (value) VisitValue(*value, visitor);
    }
};

/// Null is none. A copy has an object of its own.
template <Storable T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& node, Reader& reader) {
        value = node.IsNull() ? nullptr : std::make_shared<T>();
        if (value) Codec<T>::Read(*value, node, reader);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? Codec<T>::Write(*value) : Json(nullptr); }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from) {
        to = from ? std::make_shared<T>() : nullptr;
        if (to) CopyValue(*to, *from);
    }
    static void Visit(std::shared_ptr<T>& value, ReferenceVisitor& visitor) {
        if (value) VisitValue(*value, visitor);
    }
};

/// The class and the fields of a record that a scene file gives as `Kind: {fields}`, or else `base` and the node.
std::pair<const TypeInfo*, const Json*> KindOfRecord(const TypeInfo& base, const Json& node, Reader& reader);

/// A record with virtual functions may be of any registered kind that names it as its Base.
template <Storable T>
    requires Record<T> && std::is_polymorphic_v<T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& node, Reader& reader) {
        value = nullptr;
        if (node.IsNull()) return;
        const auto [kind, fields] = KindOfRecord(TypeOf<T>(), node, reader);
        value = kind->template New<T>();
        kind->Read(MostDerived(*value), *fields, reader);
    }
    static Json Write(const std::shared_ptr<T>& value) {
        return value ? KindOf(*value).Write(MostDerived(*value)) : Json(nullptr);
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from) {
        to = from ? KindOf(*from).template New<T>() : nullptr;
        if (to) KindOf(*from).Copy(MostDerived(*to), MostDerived(*from));
    }
    static void Visit(std::shared_ptr<T>& value, ReferenceVisitor& visitor) {
        if (value) KindOf(*value).Visit(MostDerived(*value), visitor);
    }
    static const TypeInfo& KindOf(const T& value) {
        return typeid(value) == typeid(T) ? TypeOf<T>() : TypeInfo::Of(typeid(value));
    }
};

/// Null reads as empty.
template <Storable T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& node, Reader& reader) {
        const std::vector<Json>& items = ItemsOf(node);
        list = std::vector<T>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                list[i] = items[i].AsBool();
            } else {
                Codec<T>::Read(list[i], items[i], reader);
            }
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json result = Json::Array();
        for (const T& item : list) result.Add(Codec<T>::Write(item));
        return result;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from) {
        if constexpr (requires { &Codec<T>::Copy; }) {
            to = std::vector<T>(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i]);
        } else {
            to = from;
        }
    }
    static void Visit(std::vector<T>& list, ReferenceVisitor& visitor) {
        if constexpr (HoldsReferences<T>) {
            for (T& item : list) VisitValue(item, visitor);
        }
    }
};

/// A map in the document, whose keys are read as texts are: a key may be a reference.
template <Storable K, Storable V>
struct Codec<OrderedMap<K, V>> {
    static void Read(OrderedMap<K, V>& map, const Json& node, Reader& reader) {
        map.Clear();
        for (const auto& [name, value] : MembersOf(node)) {
            Json keyNode = name;
            keyNode.mark = value.mark;
            K key{};
            Codec<K>::Read(key, keyNode, reader);
            Codec<V>::Read(map[key], value, reader);
        }
    }
    static Json Write(const OrderedMap<K, V>& map) {
        Json result = Json::Object();
        for (const auto& [key, value] : map) {
            result.Members().push_back({Codec<K>::Write(key).Scalar(), Codec<V>::Write(value)});
        }
        return result;
    }
    static void Copy(OrderedMap<K, V>& to, const OrderedMap<K, V>& from) {
        to.Clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value);
    }
    static void Visit(OrderedMap<K, V>& map, ReferenceVisitor& visitor) {
        OrderedMap<K, V> visited;
        for (const auto& entry : map) {
            K key = entry.first;
            VisitValue(key, visitor);
            VisitValue(visited[key] = entry.second, visitor);
        }
        map = std::move(visited);
    }
};

} // namespace Zelvo::Engine
