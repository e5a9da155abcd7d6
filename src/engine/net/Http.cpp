/*
 * Implements the parts of HTTP that need no network: looking up and replacing header fields,
 * reading a response's text and stated length, and putting status codes and size limits into
 * words. FindField does the name comparison for both Set and Find, so they agree on which names
 * are the same. The status functions share one constant table, HttpStatusName by way of
 * HttpReasonPhrase.
 */
#include "engine/net/Http.h"

#include "base/text/Parse.h"
#include "base/text/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelvo::Engine {
namespace {

// HttpStatusName makes its names from these phrases by taking out the spaces alone, so a hyphen
// written here would stay in the name: "Multi Status" gives MultiStatus, "Multi-Status" would not.
// The order of the entries does not matter to the lookup as long as each code stands once.
constexpr std::pair<int, std::string_view> ReasonPhrases[] = {{100, "Continue"},
                                                              {101, "Switching Protocols"},
                                                              {102, "Processing"},
                                                              {103, "Early Hints"},
                                                              {200, "OK"},
                                                              {201, "Created"},
                                                              {202, "Accepted"},
                                                              {203, "Non Authoritative Information"},
                                                              {204, "No Content"},
                                                              {205, "Reset Content"},
                                                              {206, "Partial Content"},
                                                              {207, "Multi Status"},
                                                              {208, "Already Reported"},
                                                              {226, "IM Used"},
                                                              {300, "Multiple Choices"},
                                                              {301, "Moved Permanently"},
                                                              {302, "Found"},
                                                              {303, "See Other"},
                                                              {304, "Not Modified"},
                                                              {305, "Use Proxy"},
                                                              {307, "Temporary Redirect"},
                                                              {308, "Permanent Redirect"},
                                                              {400, "Bad Request"},
                                                              {401, "Unauthorized"},
                                                              {402, "Payment Required"},
                                                              {403, "Forbidden"},
                                                              {404, "Not Found"},
                                                              {405, "Method Not Allowed"},
                                                              {406, "Not Acceptable"},
                                                              {407, "Proxy Authentication Required"},
                                                              {408, "Request Timeout"},
                                                              {409, "Conflict"},
                                                              {410, "Gone"},
                                                              {411, "Length Required"},
                                                              {412, "Precondition Failed"},
                                                              {413, "Request Entity Too Large"},
                                                              {414, "Request Uri Too Long"},
                                                              {415, "Unsupported Media Type"},
                                                              {416, "Requested Range Not Satisfiable"},
                                                              {417, "Expectation Failed"},
                                                              {421, "Misdirected Request"},
                                                              {422, "Unprocessable Entity"},
                                                              {423, "Locked"},
                                                              {424, "Failed Dependency"},
                                                              {426, "Upgrade Required"},
                                                              {428, "Precondition Required"},
                                                              {429, "Too Many Requests"},
                                                              {431, "Request Header Fields Too Large"},
                                                              {451, "Unavailable For Legal Reasons"},
                                                              {500, "Internal Server Error"},
                                                              {501, "Not Implemented"},
                                                              {502, "Bad Gateway"},
                                                              {503, "Service Unavailable"},
                                                              {504, "Gateway Timeout"},
                                                              {505, "Http Version Not Supported"},
                                                              {506, "Variant Also Negotiates"},
                                                              {507, "Insufficient Storage"},
                                                              {508, "Loop Detected"},
                                                              {510, "Not Extended"},
                                                              {511, "Network Authentication Required"}};

// Takes the fields by reference, as the iterator it returns points into them; called from Find
// they are const, and so is what the iterator gives. The result is the end iterator when no name
// matches, and adding a field may invalidate it.
auto FindField(auto& fields, std::string_view name) {
    return std::ranges::find_if(fields, [&](const auto& field) { return EqualsIgnoreCase(field.first, name); });
}

} // namespace

// Keeps at most one field for a name, whatever its case. Setting ETag to "a" and then etag to "b"
// leaves the single field ETag with "b": the first spelling stays and only the value changes.
void HttpHeaders::Set(std::string name, std::string value) {
    if (const auto field = FindField(_fields, name); field != _fields.end()) {
        field->second = std::move(value);
    } else {
        _fields.emplace_back(std::move(name), std::move(value));
    }
}

// Returns a copy, which stays valid when the headers change later. A field that was set to an
// empty value is found, and so differs from a missing one.
std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto field = FindField(_fields, name);
    return field == _fields.end() ? std::nullopt : std::optional(field->second);
}

// Drops the three bytes of a UTF-8 mark, and only at the very start: a body of five bytes, the
// mark and "hi", gives "hi". The body member is left as it came, and no character set is
// converted.
std::string HttpResponse::Text() const {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    return body.substr(body.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

// This is what the server stated, not how much has come. Exchange::EndHeaders takes a missing
// length as 0, which refuses nothing early and leaves TakeBody without progress to report.
std::optional<std::int64_t> HttpResponse::ContentLength() const {
    return ParseInt64(headers.Find("Content-Length").value_or(""));
}

// Builds the error and leaves throwing it to the caller. A bound of 0 or less selects the message
// about a missing bound, which is why Exchange::Prepare passes 0; a bound of 1000 gives "The
// answer is larger than 1000 bytes."
HttpError AnswerTooLarge(std::int64_t most, int status) {
    if (most <= 0) return {HttpError::Kind::Other, "The request has no bound for its answer.", status};
    return {HttpError::Kind::Other, fmt::format("The answer is larger than {} bytes.", most), status};
}

// The view points into a string literal of the table, so it stays valid as long as the program
// runs. A code that is not in the table, such as 299, gives an empty view.
std::string_view HttpReasonPhrase(int status) {
    for (const auto& [code, phrase] : ReasonPhrases) {
        if (code == status) return phrase;
    }
    return {};
}

// Falls back to the digits, so the name is not empty for an unknown code: 504 gives GatewayTimeout
// and 299 gives 299.
std::string HttpStatusName(int status) {
    const std::string_view phrase = HttpReasonPhrase(status);
    return phrase.empty() ? std::to_string(status) : ReplaceAll(phrase, " ", "");
}

} // namespace Zelvo::Engine
