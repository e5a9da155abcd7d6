#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelvo {

/// Bad syntax, or a value that is not what its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Indented is two spaces a level, with "[]" and "{}" for empty ones.
enum class JsonStyle { Compact, Indented };

/// A JSON document as a tree. Members keep their order, and numbers the digits they were written with.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };
    struct Member;

    /// Where a node of a scene file was written.
    struct Mark {
        int line = 0;
        int source = 0;
    };

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// 7 significant digits, or 9 where 7 do not read back; "75.0" for 75. NaN and the infinities become texts.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(const std::optional<std::string>& text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Number(std::string digits);
    static Json Array(std::vector<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<Member> members);

    /// Skips a byte-order mark. Throws JsonError for bad syntax, bad UTF-8, trailing text or nesting beyond 128.
    static Json Parse(std::string_view text);
    /// The kind of the value that the text holds, checked as Parse checks it but without building it, so that a large
    /// text costs no more memory than it takes; none where Parse would throw.
    static std::optional<Kind> KindOf(std::string_view text);
    /// Always valid JSON: bytes that are not UTF-8 become U+FFFD.
    std::string Dump(JsonStyle style = JsonStyle::Compact) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// The text of a text, a number or a bool; empty for the rest.
    const std::string& Scalar() const { return _scalar; }
    // Numbers and bools are also read from texts, and texts from them. Anything else throws JsonError.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    // These throw JsonError on a node of another kind.
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    void Add(Json item);
    /// Replaces the member of that key in its place, or appends one.
    void Set(std::string key, Json value);

    /// The last member of that key. Null when there is none, or this is not an object.
    const Json* Find(std::string_view key) const;
    const Json* FindIgnoringCase(std::string_view key) const;
    /// As Find, giving a null node for a missing member, so that lookups can be chained.
    const Json& operator[](std::string_view key) const;

    /// Marks do not count.
    bool operator==(const Json& other) const;

    Mark mark;

private:
    Json(Kind kind, std::string scalar);
    void Require(Kind kind, const char* name) const;

    Kind _kind = Kind::Null;
    std::string _scalar;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

/// Appends `text` as a JSON string, with its quotes.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace Zelvo
