#include "records/Azurite.h"

#include "base/text/Encoding.h"
#include "base/text/Regex.h"
#include "engine/net/HttpClient.h"

#include <openssl/hmac.h>

namespace Zelvo::Testing {
namespace {

// The emulator's published development account.
constexpr std::string_view Account = "devstoreaccount1";
constexpr std::string_view AccountKey =
    "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==";

constexpr std::string_view Container = "sessions", Version = "2020-12-06", Expiry = "2099-01-01T00:00:00Z";

std::string Signed(std::string_view scope, std::string_view text) {
    const std::string key = FromBase64(AccountKey).value();
    std::string digest(32, '\0');
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    return fmt::format("sv={}&{}&sp=rcwl&se={}&sig={}", Version, scope, EscapeUriData(Expiry),
                       EscapeUriData(ToBase64(digest)));
}

Devices::Command CommandIn(const TemporaryFolder& folder) {
    return {.program = "sh",
            .arguments =
                {"-c",
                 R"(exec "$0" --blobHost 127.0.0.1 --blobPort 0 --inMemoryPersistence --disableTelemetry >"$1" 2>&1)",
                 ZELVO_SOURCE_DIR "/tests/peers/node_modules/.bin/azurite-blob", folder.Write("output", "")},
            .workingFolder = folder.Path()};
}

} // namespace

Azurite::Azurite(TestApp& app) : _process(CommandIn(_folder)) {
    const Regex listening(R"(listens on (http://127\.0\.0\.1:\d+)\s)");
    const auto output = [&] { return Files::ReadText(_folder / "output"); };
    if (!app.Await([&] { return listening.IsMatch(output()) || _process.HasExited(); }, 180) || _process.HasExited()) {
        throw std::runtime_error("Azurite did not start; scripts/setup installs it. " + output());
    }
    _containerUrl = fmt::format("{}/{}/{}", listening.Search(output())->at(1), Account, Container);

    const std::string signature =
        Signed("ss=b&srt=sco", fmt::format("{}\nrcwl\nb\nsco\n\n{}\n\n\n{}\n\n", Account, Expiry, Version));
    const HttpResponse created =
        app.Await(HttpClient(std::int64_t{1} << 20)
                      .Send({.method = "PUT", .url = _containerUrl + "?restype=container&" + signature, .body = ""}));
    if (!created.IsSuccess()) throw std::runtime_error("Azurite did not create the container: " + created.body);
}

std::string Azurite::Signature() {
    return Signed(
        "sr=c", fmt::format("rcwl\n\n{}\n/blob/{}/{}\n\n\n\n{}\nc\n\n\n\n\n\n\n", Expiry, Account, Container, Version));
}

} // namespace Zelvo::Testing
