#include "sandbox/server/Messages.h"

#include "base/text/Encoding.h"
#include "base/text/Text.h"

namespace Zelvo::Servers {

std::optional<std::string> Request::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::optional<std::string> Request::Parameter(std::string_view name) const {
    for (const std::string& pair : Split(query, "&")) {
        if (pair.starts_with(std::string(name) + '=')) return UnescapeUri(pair.substr(name.size() + 1));
    }
    return std::nullopt;
}

} // namespace Zelvo::Servers
