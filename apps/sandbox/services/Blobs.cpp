#include "base/Guid.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Text.h"
#include "sandbox/services/Services.h"

#include <fmt/format.h>

namespace Zelvo::Servers {
namespace {

std::string SignatureOf(const Backend& backend, Environment environment) {
    return backend.Secret("container " + ContainerName(environment));
}

Response XmlResponse(int status, std::string_view element) {
    return {.status = status,
            .body = fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>{})", element),
            .contentType = "application/xml"};
}

Response StorageError(int status, std::string_view code) {
    return XmlResponse(status, fmt::format("<Error><Code>{}</Code></Error>", code));
}

/// One container, whose blobs are the files of a folder.
struct Container {
    Response List(const Request& request) const {
        if (request.Parameter("restype") != "container" || request.Parameter("comp") != "list") {
            return StorageError(400, "InvalidQueryParameterValue");
        }
        std::string blobs;
        for (const std::string& file : Files::List(folder)) {
            const std::string name = ReplaceAll(ReplaceAll(Path::FileName(file), "&", "&amp;"), "<", "&lt;");
            blobs += fmt::format("<Blob><Name>{}</Name></Blob>", name);
        }
        return XmlResponse(200, fmt::format("<EnumerationResults><Blobs>{}</Blobs></EnumerationResults>", blobs));
    }

    Response Put(const Request& request) const {
        const std::string& name = request.arguments[0];
        if (request.Header("x-ms-blob-type") != "BlockBlob") return StorageError(400, "MissingRequiredHeader");
        if (!Path::IsSafeName(name)) return StorageError(400, "InvalidResourceName");

        // Gathered outside the folder, so that whoever looks in sees whole blobs only.
        AtomicFile file(Path::Join(folder, name), Files::Access::Default, folder + "." + Guid::New().Digits());
        file.Write(request.body);
        file.Commit();
        return {.status = 201};
    }

    std::string folder, signature;
};

Router::Handler Signed(Container container, Response (Container::*operation)(const Request&) const) {
    return [container = std::move(container), operation](const Request& request) {
        if (request.Parameter("sig") != container.signature) return StorageError(403, "AuthenticationFailed");
        return (container.*operation)(request);
    };
}

} // namespace

std::string ContainerName(Environment environment) {
    return environment == Environment::Development ? "development" : "production";
}

std::string SignatureQuery(const Backend& backend, Environment environment) {
    return "sv=2020-12-06&sr=c&sp=cwl&sig=" + SignatureOf(backend, environment);
}

std::string BlobFolder(const Backend& backend, Environment environment) {
    return Path::Join(backend.Folder(), "blobs", ContainerName(environment));
}

void ServeBlobs(Router& router, const Backend& backend) {
    for (const Environment environment : {Environment::Development, Environment::Production}) {
        const Container container{BlobFolder(backend, environment), SignatureOf(backend, environment)};
        const std::string path = Paths::Blobs + ContainerName(environment);
        Files::CreateFolder(container.folder);
        router.Route("GET " + path, Signed(container, &Container::List));
        router.Route("PUT " + path + "/*", Signed(container, &Container::Put));
    }
}

} // namespace Zelvo::Servers
