/*
 * Completes a request with the client's defaults and hands it to the shared Transport, with a
 * coroutine that waits for the result from the network thread.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Transport.h"
#include "engine/scene/waiting/Completion.h"

#include <cmath>

namespace Zelvo::Engine {
namespace {

Async<HttpResponse> Carry(Transfer transfer) {
    const Completion<TransferResult> ending(Completion<TransferResult>::Counted::No);
    transfer.onEnd = [ending](TransferResult result) { ending.Resolve(std::move(result)); };
    Transport::Shared().Start(std::move(transfer));
    // Take throws a failed transfer's error here, so it reaches whoever awaits the request.
    co_return (co_await ending.Awaitable()).Take();
}

} // namespace

void HttpClient::SetBaseAddress(std::string_view url) {
    auto parsed = Url::Parse(url);
    if (!parsed) throw std::invalid_argument("Invalid URI: the base address is not an absolute http or https URL.");
    _baseAddress = std::move(parsed);
}

void HttpClient::SetTimeout(double milliseconds) {
    // The negated comparison refuses NaN too, which `milliseconds <= 0` would let through.
    if (!(milliseconds > 0)) throw std::invalid_argument("The time limit of a request must be above zero.");
    constexpr double Longest = std::numeric_limits<int>::max();
    // Rounding up keeps 0.2 ms from becoming 0, which the transport takes for no limit, and the
    // cap keeps the cast within an int.
    _timeout = std::chrono::milliseconds(static_cast<int>(std::min(std::ceil(milliseconds), Longest)));
}

Async<HttpResponse> HttpClient::Send(HttpRequest request, HttpReading reading) const {
    if (_baseAddress) {
        const auto resolved = _baseAddress->Resolve(request.url);
        request.url = resolved ? resolved->Text() : ""; // which the transport refuses
    }
    for (const auto& [name, value] : _defaultHeaders) {
        if (!request.headers.Find(name)) request.headers.Set(name, value);
    }
    return Carry(
        {.request = std::move(request), .timeout = _timeout, .reading = reading, .largestBody = _largestAnswer});
}

} // namespace Zelvo::Engine
