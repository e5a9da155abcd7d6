#include "base/files/Path.h"
#include "base/text/Encoding.h"
#include "sandbox/services/Services.h"

#include <algorithm>

namespace Zelvo::Servers {
namespace {

std::string BaseUrl(const Backend& backend, const std::string& path, const CatalogueEntry& entry) {
    return backend.Url() + path + EscapeUriData(entry.name) + "/";
}

Json VersionsOf(const Backend& backend, const CatalogueEntry& entry) {
    Json variants = Json::Array();
    for (const Build& build : entry.builds) {
        variants.Add(Json::Object({{"platform", build.platform},
                                   {"target", "release"},
                                   {"state", "published"},
                                   {"version", build.version},
                                   {"bundleId", build.bundleId},
                                   {"filename", build.package.name}}));
    }
    return Json::Object({{"downloadUrlBase", BaseUrl(backend, Paths::Packages, entry)}, {"variants", variants}});
}

Json ImagesOf(const Backend& backend, const CatalogueEntry& entry) {
    Json images = Json::Object();
    for (const Picture& picture : entry.pictures) images.Set(picture.key, picture.image.name);
    return Json::Object({{"DownloadUrlBase", BaseUrl(backend, Paths::Pictures, entry)}, {"Images", images}});
}

Json AppInfoOf(const Backend& backend, const CatalogueEntry& entry, int id) {
    return Json::Object({{"Id", std::to_string(id)},
                         {"Visible", entry.isVisible},
                         {"ComingSoon", entry.isComingSoon},
                         {"AppName", entry.name},
                         {"AppNameToDisplay", entry.displayName.empty() ? entry.name : entry.displayName},
                         {"Versions", VersionsOf(backend, entry).Dump()},
                         {"MoreInfo", entry.description},
                         {"Images", ImagesOf(backend, entry).Dump()},
                         {"CompanyName", entry.company},
                         {"LastCompanionVersion", entry.companionVersion}});
}

/// The catalogue is public, but a token that is shown must be good.
bool ShowsBadToken(const Backend& backend, const Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const auto shown = request.Header("Authorization");
    return shown && !(shown->starts_with(Scheme) && backend.Verify(TokenUse::Access, shown->substr(Scheme.size())));
}

Response ListApplications(const Backend& backend, const Request& request) {
    if (ShowsBadToken(backend, request)) return {.status = 401};
    const std::string& group = request.arguments[0];
    if (group.empty() || request.arguments[1].empty()) return {.status = 404};

    const auto content = backend.GetContent();
    Json list = Json::Array();
    for (int id = 0; const CatalogueEntry& entry : content->catalogue) {
        ++id;
        if (entry.groups.empty() || std::ranges::count(entry.groups, group)) list.Add(AppInfoOf(backend, entry, id));
    }
    return JsonResponse(list);
}

Response Deliver(const Download& download) {
    const bool isPicture = Path::Extension(download.name) == ".png";
    return {.body = download.bytes,
            .contentType = isPicture ? "image/png" : "application/octet-stream",
            .file = download.path};
}

/// Serves the downloads of one of an entry's lists by application and file name.
template <class Item>
Router::Handler Downloads(const Backend& backend, std::vector<Item> CatalogueEntry::* list, Download Item::* download) {
    return [&backend, list, download](const Request& request) -> Response {
        const auto content = backend.GetContent();
        for (const CatalogueEntry& entry : content->catalogue) {
            if (entry.name != request.arguments[0]) continue;
            for (const Item& item : entry.*list) {
                if ((item.*download).name == request.arguments[1]) return Deliver(item.*download);
            }
        }
        return {.status = 404};
    };
}

Response SharedFile(const Backend& backend, const Request& request) {
    const auto content = backend.GetContent();
    const auto file = std::ranges::find(content->files, request.arguments[0], &Download::name);
    return file == content->files.end() ? Response{.status = 404} : Deliver(*file);
}

Response ClientCode(const Backend& backend, const Request& request) {
    return request.arguments[0].empty() ? Response{.status = 404} : Response{.body = backend.GetContent()->clientCode};
}

Response HubPath(const Backend& backend, const Request& request) {
    const auto content = backend.GetContent();
    return request.arguments[0] == content->clientCode ? Response{.body = content->hubPath} : Response{.status = 404};
}

} // namespace

void ServeCatalogue(Router& router, const Backend& backend) {
    const auto shared = std::cref(backend);
    router.Route("GET " + Paths::Catalogue + "/*/*", std::bind_front(ListApplications, shared));
    router.Route("GET " + Paths::Packages + "*/**", Downloads(backend, &CatalogueEntry::builds, &Build::package));
    router.Route("GET " + Paths::Pictures + "*/**", Downloads(backend, &CatalogueEntry::pictures, &Picture::image));
    router.Route("GET " + Paths::Files + "**", std::bind_front(SharedFile, shared));
    router.Route("GET /ZelvoAPI/Subscriptions/*/ClientCode", std::bind_front(ClientCode, shared));
    router.Route("GET /ZelvoAPI/HubApps/*/*/AppPathWithProductName", std::bind_front(HubPath, shared));
}

} // namespace Zelvo::Servers
