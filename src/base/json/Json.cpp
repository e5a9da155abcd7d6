#include "base/json/Json.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace Zelvo {
namespace {

std::string WithPoint(std::string digits) {
    if (digits.find_first_of(".E") == std::string::npos) digits += ".0";
    return digits;
}

std::string FloatDigits(float value) {
    const std::string brief = fmt::format("{:.7G}", value);
    return WithPoint(ParseFloat(brief) == value ? brief : fmt::format("{:.9G}", value));
}

template <class T>
T Expect(std::optional<T> value, const Json& node, const char* what) {
    if (value) return *value;
    // The value itself stays out of the message, which is logged: it may be a secret in the wrong place.
    static constexpr const char* Kinds[] = {"null", "a bool", "another number", "a text", "a list", "an object"};
    throw JsonError(fmt::format("expected {}, found {}", what, Kinds[static_cast<int>(node.GetKind())]));
}

template <class Equal>
const Json* FindLast(const std::vector<Json::Member>& members, Equal equal) {
    for (const Json::Member& member : std::views::reverse(members)) {
        if (equal(member.key)) return &member.value;
    }
    return nullptr;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Kind kind, std::string scalar) : _kind(kind), _scalar(std::move(scalar)) {}
Json::Json(bool value) : Json(Kind::Bool, value ? "true" : "false") {}
Json::Json(int value) : Json(Kind::Number, ToText(value)) {}
Json::Json(std::int64_t value) : Json(Kind::Number, ToText(value)) {}
Json::Json(float value) : Json(std::isfinite(value) ? Number(FloatDigits(value)) : Json(ToText(value))) {}
Json::Json(double value) : Json(std::isfinite(value) ? Number(WithPoint(ToText(value))) : Json(ToText(value))) {}
Json::Json(const char* text) : Json(Kind::Text, text) {}
Json::Json(std::string text) : Json(Kind::Text, std::move(text)) {}
Json::Json(const std::optional<std::string>& text) : Json(text ? Kind::Text : Kind::Null, text.value_or("")) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json& other) { return *this = Json(other); }
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Number(std::string digits) { return {Kind::Number, std::move(digits)}; }
Json Json::Object() { return {Kind::Object, {}}; }

Json Json::Array(std::vector<Json> items) {
    Json array(Kind::Array, {});
    array._items = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    object._members = members;
    return object;
}

bool Json::AsBool() const {
    if (IsNumber()) return AsDouble() != 0;
    return Expect(ParseBool(_scalar), *this, "true or false");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    return Expect(std::in_range<int>(value) ? std::optional<int>(value) : std::nullopt, *this, "a 32-bit integer");
}

std::int64_t Json::AsInt64() const {
    std::optional<std::int64_t> value = ParseInt64(_scalar);
    if (const auto real = value || !IsNumber() ? std::nullopt : ParseDouble(_scalar)) {
        if (std::abs(*real) < 1e15 && *real == std::trunc(*real)) value = static_cast<std::int64_t>(*real);
    }
    return Expect(value, *this, "an integer");
}

float Json::AsFloat() const { return Expect(ParseFloat(_scalar), *this, "a number"); }
double Json::AsDouble() const { return Expect(ParseDouble(_scalar), *this, "a number"); }

const std::string& Json::AsText() const {
    if (!IsNumber() && !IsBool()) Require(Kind::Text, "a text");
    return _scalar;
}

const std::vector<Json>& Json::Items() const {
    Require(Kind::Array, "a list");
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    Require(Kind::Object, "an object");
    return _members;
}

std::vector<Json>& Json::Items() { return const_cast<std::vector<Json>&>(std::as_const(*this).Items()); }
std::vector<Json::Member>& Json::Members() { return const_cast<std::vector<Member>&>(std::as_const(*this).Members()); }
void Json::Add(Json item) { Items().push_back(std::move(item)); }

void Json::Set(std::string key, Json value) {
    if (const Json* known = Find(key)) {
        *const_cast<Json*>(known) = std::move(value);
    } else {
        Members().push_back({std::move(key), std::move(value)});
    }
}

const Json* Json::Find(std::string_view key) const {
    return FindLast(_members, [&](std::string_view name) { return name == key; });
}

const Json* Json::FindIgnoringCase(std::string_view key) const {
    return FindLast(_members, [&](std::string_view name) { return EqualsIgnoreCase(name, key); });
}

const Json& Json::operator[](std::string_view key) const {
    static const Json none;
    const Json* member = Find(key);
    return member ? *member : none;
}

bool Json::operator==(const Json& other) const {
    return _kind == other._kind && _scalar == other._scalar && _items == other._items && _members == other._members;
}

void Json::Require(Kind kind, const char* name) const {
    if (_kind != kind) Expect<bool>(std::nullopt, *this, name);
}

} // namespace Zelvo
