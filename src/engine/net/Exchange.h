#pragma once

// For the transport alone: this is where libcurl shows.

#include "engine/net/Transport.h"
#include "engine/net/Url.h"

#include <curl/curl.h>

namespace Zelvo::Engine {

/// One transfer as libcurl carries it out, on the network thread.
class Exchange {
public:
    Exchange(Transfer transfer, std::string trustedCertificates);
    Exchange(const Exchange&) = delete;

    /// False when the request cannot be sent; End then tells why.
    bool Prepare();
    CURL* Handle() const { return _easy.get(); }
    /// Reports the result. CURLE_ABORTED_BY_CALLBACK stands for a cancellation.
    void End(CURLcode code);

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }
    void SetAddress();
    void SetMethodAndBody();
    void SetHeaders();
    void AddHeaderLine(const std::string& line);

    /// A libcurl callback for `Take`, which may throw and may set `_hasEnough`.
    template <void (Exchange::*Take)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self);
    /// Whether the body is to be kept in the response, rather than given to the sink or not read.
    bool KeepsBody() const;
    void TakeHeaderLine(std::string_view line);
    void EndHeaders();
    void TakeBody(std::string_view bytes);
    /// Throws for a body of that many bytes that is not to be kept.
    void RefuseLargerThan(std::int64_t bytes) const;

    template <class Step>
    bool Attempt(Step step);
    std::optional<HttpError> ErrorFor(CURLcode code) const;

    Transfer _transfer;
    std::string _trustedCertificates;
    std::optional<Url> _url; ///< Follows the redirects.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{nullptr, curl_easy_cleanup};

    TransferResult _result;
    std::int64_t _received = 0, _expected = 0, _headerBytes = 0;
    int _headerFields = 0;
    bool _hasEnough = false;
};

} // namespace Zelvo::Engine
