/*
 * Loads files in routines that write into a holder shared with the request object. The
 * constructors only pick a loader: plain bytes come straight from disk, or through Fetch in a web
 * player, while sounds and pictures go through Fetch on every platform and are then decoded. The
 * holder stays empty until loading succeeds, so Data says little before the routine is done.
 */
#include "training/media/Request.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "engine/net/WebRequest.h"
#include "state/logging/DebugManager.h"

namespace Utils {

namespace {

/// A sound or picture of the application's own, which may be long: far more than an answer of a server.
constexpr std::int64_t LargestMedium = std::int64_t{256} << 20;

bool IsWebPlayer() { return App().GetSettings().platform == DataFolder::WebPlayer; }

// Both parameters are taken by value because the routine can outlive its caller: its own share
// keeps the holder alive after the request object is gone.
Routine Fetch(std::string path, std::shared_ptr<std::optional<std::string>> bytes) {
    WebRequest request(std::move(path), "GET", LargestMedium);
    // LoadMedium also comes here outside a web player, with a path on disk, so the request has to
    // accept files.
    request.SetReadsFiles(true);
    co_await request.Send();
    if (request.GetResult() == WebRequest::Result::Success) {
        *bytes = request.Response().body;
    } else {
        DebugManager::Log(request.Error());
    }
}

Routine LoadBytes(std::string path, std::shared_ptr<std::optional<std::string>> bytes) {
    if (IsWebPlayer()) {
        co_await Fetch(path, bytes);
    } else if (Files::Exists(path)) {
        *bytes = Files::ReadBytes(path);
    } else {
        DebugManager::LogError("No existe archivo en la dirección: " + path);
    }
}

template <class Medium>
Routine LoadMedium(std::string path, std::shared_ptr<Ref<Medium>> medium) {
    const auto bytes = std::make_shared<std::optional<std::string>>();
    co_await Fetch(path, bytes);
    // Fetch has already logged the reason. A file of no bytes is not caught here, since the
    // optional is set, and goes on to the decoder.
    if (!*bytes) co_return;
    *medium = Medium::FromBytes(**bytes, Path::Stem(path));
    if (!*medium) DebugManager::LogError("Cannot decode " + path);
}

} // namespace

// With the data folder "D", "/a.png" becomes "D/index_Data/a.png" in a web player and "D/a.png"
// elsewhere.
std::string DataFolder::GetPath(const std::string& filePath) {
    return App().GetSettings().dataFolder + (IsWebPlayer() ? "/index_Data" : "") + filePath;
}

Request::Request(Component& owner, std::string path) : FileRequest(owner, std::move(path), &LoadBytes) {}

AudioRequest::AudioRequest(Component& owner, std::string path)
    : FileRequest(owner, std::move(path), &LoadMedium<AudioClip>) {}

ImageRequest::ImageRequest(Component& owner, std::string path)
    : FileRequest(owner, std::move(path), &LoadMedium<Texture>) {}

} // namespace Utils
