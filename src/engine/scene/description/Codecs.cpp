/*
 * Converts the plain field types to and from Json. PlainCodec passes each value to the Decode or
 * Encode overload for its type, and types made of floats share ReadFloats and WriteFloats.
 * Failures are thrown with the node, from which a caller can tell the position. KindOfRecord
 * serves the polymorphic records instead: it decides which class a node describes before any field
 * is read.
 */
#include "engine/scene/description/Codecs.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/description/TypeRegistry.h"

#include <fmt/format.h>

namespace Zelvo::Engine {
namespace {

/// Reads floats from a list of at least `required` items, or from a map with the given names. Gives how many it had.
std::size_t ReadFloats(const Json& node, std::initializer_list<std::pair<const char*, float*>> parts,
                       std::size_t required) {
    // A name that the map lacks leaves its part as it was: `{y: 2}` read into (1, 5, 3) gives (1,
    // 2, 3).
    if (node.IsObject()) {
        for (const auto& [name, part] : parts) {
            if (const Json* value = node.FindIgnoringCase(name)) *part = value->AsFloat();
        }
        // The full count, however few names were there, so that a Quaternion's map is not taken
        // for three angles.
        return parts.size();
    }
    if (!node.IsArray() || node.Items().size() < required || node.Items().size() > parts.size()) {
        throw ReadError(node, fmt::format("expected a list of {} numbers", required));
    }
    // A list shorter than `parts` leaves the last ones untouched; callers with optional parts rely
    // on the values already there.
    for (std::size_t i = 0; i < node.Items().size(); ++i) *parts.begin()[i].second = node.Items()[i].AsFloat();
    return node.Items().size();
}

// Uses the names that ReadFloats looks for, so what is written can be read back as a map.
Json WriteFloats(std::initializer_list<std::pair<const char*, float>> parts) {
    Json result = Json::Object();
    for (const auto& [name, part] : parts) result.Set(name, part);
    return result;
}

template <class T>
T Required(std::optional<T> parsed, const Json& node, std::string_view what) {
    if (!parsed) throw ReadError(node, fmt::format("'{}' is not {}", node.Scalar(), what));
    return *parsed;
}

void Decode(bool& value, const Json& node) { value = node.AsBool(); }
void Decode(int& value, const Json& node) { value = node.AsInt(); }
void Decode(std::int64_t& value, const Json& node) { value = node.AsInt64(); }
void Decode(float& value, const Json& node) { value = node.AsFloat(); }
void Decode(double& value, const Json& node) { value = node.AsDouble(); }
void Decode(std::string& value, const Json& node) { value = node.IsNull() ? "" : node.AsText(); }
void Decode(Json& value, const Json& node) { value = node; }
void Decode(Vector2& v, const Json& node) { ReadFloats(node, {{"x", &v.x}, {"y", &v.y}}, 2); }
void Decode(Vector3& v, const Json& node) { ReadFloats(node, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, 3); }
void Decode(DateTime& value, const Json& node) { value = Required(DateTime::ParseIso(node.AsText()), node, "a date"); }
void Decode(Guid& value, const Json& node) { value = Required(Guid::Parse(node.AsText()), node, "a GUID"); }

void Decode(Quaternion& q, const Json& node) {
    // Three items are angles: `[0, 90, 0]` first lands in x, y and z, and FromEuler then replaces
    // all four parts. Four items or a map are the quaternion itself.
    if (ReadFloats(node, {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}, 3) == 3) q = FromEuler({q.x, q.y, q.z});
}

void Decode(Color& c, const Json& node) {
    if (node.IsText()) {
        c = Required(Color::FromHex(node.Scalar()), node, "a colour");
    } else {
        // Set before reading, so a colour without alpha is opaque: `[1, 0, 0]` gets alpha 1, while
        // `[1, 0, 0, 0.5]` overwrites it.
        c.a = 1;
        ReadFloats(node, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, 3);
    }
}

void Decode(Curve& curve, const Json& node) {
    curve.keys.clear();
    for (const Json& item : ItemsOf(node)) {
        Keyframe& k = curve.keys.emplace_back();
        // Only time and value are required. `[0, 1]` leaves both tangents as a new Keyframe has
        // them.
        ReadFloats(item, {{"time", &k.time}, {"value", &k.value}, {"in", &k.inTangent}, {"out", &k.outTangent}}, 2);
    }
}

// For the types that Json can be made from directly. The overloads below are no templates, so they
// win for their own types.
template <class T>
Json Encode(const T& value) {
    return value;
}

Json Encode(const Vector2& v) { return WriteFloats({{"x", v.x}, {"y", v.y}}); }
Json Encode(const Vector3& v) { return WriteFloats({{"x", v.x}, {"y", v.y}, {"z", v.z}}); }
Json Encode(const Quaternion& q) { return WriteFloats({{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}); }
Json Encode(const Color& c) { return WriteFloats({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}); }
Json Encode(const DateTime& value) { return value.ToIso(); }
Json Encode(const Guid& value) { return value.ToString(); }

Json Encode(const Curve& curve) {
    Json keys = Json::Array();
    for (const Keyframe& k : curve.keys) {
        keys.Add(WriteFloats({{"time", k.time}, {"value", k.value}, {"in", k.inTangent}, {"out", k.outTangent}}));
    }
    return keys;
}

} // namespace

// The reader goes unused, since none of these values resolves a reference.
template <class T, ValueFamily TheFamily>
void PlainCodec<T, TheFamily>::Read(T& value, const Json& node, Reader&) {
    Decode(value, node);
}

template <class T, ValueFamily TheFamily>
Json PlainCodec<T, TheFamily>::Write(const T& value) {
    return Encode(value);
}

// The member functions are defined only in this file, so a type that gets a PlainCodec in the
// header needs a line here, with the same family, or it will not link.
template struct PlainCodec<bool, ValueFamily::Bool>;
template struct PlainCodec<int, ValueFamily::Integer>;
template struct PlainCodec<std::int64_t, ValueFamily::Integer>;
template struct PlainCodec<float, ValueFamily::Real>;
template struct PlainCodec<double, ValueFamily::Real>;
template struct PlainCodec<std::string, ValueFamily::Text>;
template struct PlainCodec<Vector2>;
template struct PlainCodec<Vector3>;
template struct PlainCodec<Quaternion>;
template struct PlainCodec<Color>;
template struct PlainCodec<Curve>;
template struct PlainCodec<DateTime>;
template struct PlainCodec<Guid>;
template struct PlainCodec<Json>;

std::pair<const TypeInfo*, const Json*> KindOfRecord(const TypeInfo& base, const Json& node, Reader& reader) {
    std::pair found{&base, &node};
    // One member may be a kind or just a field. If `Circle` is a registered kind of the base,
    // `{Circle: {radius: 2}}` gives that class and the inner map. `{radius: 2}` names no kind, so
    // it stays the base with the whole node.
    if (reader.IsSceneFile() && MembersOf(node).size() == 1) {
        const auto& [name, fields] = node.Members().front();
        for (const TypeInfo* kind : App().Types().Named(name)) {
            // A name can belong to several types; those unrelated to the base are passed over, and
            // the last that fits is taken.
            if (kind->IsA(base)) found = {kind, &fields};
        }
    }
    // Reached with the base itself when no kind was named, which fails if the base cannot be made.
    // The message then quotes the node's first key, or nothing for an empty node.
    if (!found.first->CanCreate()) {
        const std::string given = MembersOf(node).empty() ? "" : node.Members().front().key;
        throw ReadError(node, fmt::format("'{}' is not a kind of {} that can be made", given, base.Name()));
    }
    return found;
}

} // namespace Zelvo::Engine
