#include "base/json/Json.h"

#include <nlohmann/json.hpp>

namespace Zelvo {
namespace {

constexpr std::size_t MaxDepth = 128;

/// Receives the parser's events; the names are the parser's.
class TreeBuilder {
public:
    Json root;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(Json::Number(std::to_string(value))); }
    bool number_float(double, const std::string& digits) { return Put(Json::Number(digits)); }
    bool string(std::string& text) { return Put(text); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool key(std::string& name) {
        _open.back().Members().push_back({name, {}});
        return true;
    }

    /// The parser's own message quotes the text, which may hold secrets.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
        throw JsonError("invalid JSON at position " + std::to_string(position));
    }

private:
    bool Open(Json node) {
        if (_open.size() >= MaxDepth) throw JsonError("JSON is nested too deeply");
        _open.push_back(std::move(node));
        return true;
    }

    bool Close() {
        Json node = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(node));
    }

    bool Put(Json node) {
        if (_open.empty()) {
            root = std::move(node);
        } else if (_open.back().IsArray()) {
            _open.back().Add(std::move(node));
        } else {
            _open.back().Members().back().value = std::move(node);
        }
        return true;
    }

    std::vector<Json> _open;
};

/// Receives the same events, and keeps only the kind of the outermost value.
class KindFinder {
public:
    std::optional<Json::Kind> kind;

    bool null() { return Put(Json::Kind::Null); }
    bool boolean(bool) { return Put(Json::Kind::Bool); }
    bool number_integer(std::int64_t) { return Put(Json::Kind::Number); }
    bool number_unsigned(std::uint64_t) { return Put(Json::Kind::Number); }
    bool number_float(double, const std::string&) { return Put(Json::Kind::Number); }
    bool string(std::string&) { return Put(Json::Kind::Text); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Json::Kind::Array); }
    bool start_object(std::size_t) { return Open(Json::Kind::Object); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }
    bool key(std::string&) { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }

private:
    bool Open(Json::Kind opened) {
        if (_depth >= MaxDepth) return false;
        Put(opened);
        ++_depth;
        return true;
    }

    bool Close() {
        --_depth;
        return true;
    }

    bool Put(Json::Kind put) {
        if (_depth == 0) kind = put;
        return true;
    }

    std::size_t _depth = 0;
};

} // namespace

std::optional<Json::Kind> Json::KindOf(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    KindFinder finder;
    if (!nlohmann::json::sax_parse(text, &finder)) return std::nullopt;
    return finder.kind;
}

Json Json::Parse(std::string_view text) {
    // The parser would take a NUL for the end, and so accept a file whose tail was zeroed.
    if (text.find('\0') != std::string_view::npos) throw JsonError("JSON holds a NUL byte");
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

} // namespace Zelvo
