#include "engine/net/WebForm.h"

#include "base/Guid.h"
#include "base/text/Encoding.h"
#include "base/text/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelvo::Engine {
namespace {

/// Keeps a name from ending its quotes or its line, the way browsers do.
std::string Quotable(std::string text) {
    for (const char* special : {"\"", "\r", "\n"}) text = ReplaceAll(text, special, EscapeUriData(special));
    return text;
}

} // namespace

WebForm::WebForm() : _boundary("----FormBoundary" + Guid::New().Digits()) {}

void WebForm::AddField(std::string name, std::string value) { _fields.push_back({std::move(name), std::move(value)}); }

void WebForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    _fields.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
}

std::string WebForm::ContentType() const {
    return HasFile() ? "multipart/form-data; boundary=" + _boundary : "application/x-www-form-urlencoded";
}

std::string WebForm::Body() const { return HasFile() ? MultipartBody() : UrlEncodedBody(); }

bool WebForm::HasFile() const {
    return std::ranges::any_of(_fields, [](const Field& field) { return field.fileName.has_value(); });
}

std::string WebForm::UrlEncodedBody() const {
    std::vector<std::string> pairs;
    pairs.reserve(_fields.size());
    for (const Field& field : _fields) pairs.push_back(EscapeUriData(field.name) + "=" + EscapeUriData(field.value));
    return Join(pairs, "&");
}

std::string WebForm::MultipartBody() const {
    std::string body;
    for (const Field& field : _fields) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", _boundary, Quotable(field.name));
        if (field.fileName) {
            body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", Quotable(*field.fileName), field.contentType);
        }
        body.append("\r\n\r\n").append(field.value).append("\r\n");
    }
    return body.append("--").append(_boundary).append("--\r\n");
}

} // namespace Zelvo::Engine
