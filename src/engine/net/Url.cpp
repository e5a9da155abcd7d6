#include "engine/net/Url.h"

#include "base/ScopeExit.h"
#include "base/text/Encoding.h"
#include "base/text/Text.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Zelvo::Engine {
namespace {

/// Leaves out the fragment, which is never sent.
std::string Escaped(std::string_view text) {
    return ReplaceAll(EscapeUri(Trim(text.substr(0, text.find('#')))), "%25", "%");
}

std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    const ScopeExit freeing([&] { curl_free(text); });
    return curl_url_get(url, part, &text, flags) == CURLUE_OK ? text : "";
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) { return Combine(text, {}); }

std::optional<Url> Url::Resolve(std::string_view reference) const { return Combine(_text, reference); }

std::optional<Url> Url::Combine(std::string_view base, std::string_view reference) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    for (const std::string& step : {Escaped(base), Escaped(reference)}) {
        if (!step.empty() && curl_url_set(parsed.get(), CURLUPART_URL, step.c_str(), 0) != CURLUE_OK)
            return std::nullopt;
    }

    Url url;
    url._text = PartOf(parsed.get(), CURLUPART_URL);
    url._host = PartOf(parsed.get(), CURLUPART_HOST);
    url._origin = fmt::format("{}://{}:{}", ToLower(PartOf(parsed.get(), CURLUPART_SCHEME)), ToLower(url._host),
                              PartOf(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT));
    return url.IsSecure() || url._text.starts_with("http:") ? std::optional(url) : std::nullopt;
}

} // namespace Zelvo::Engine
