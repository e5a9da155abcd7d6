/*
 * Scans the content folders for sources of assets and turns a source into an object when its path
 * is first asked for, through Build for a declaration and Import for a media file. _owned holds
 * the objects, while _loaded and _templates hold Refs, so one that was destroyed is simply made
 * again. Reading the fields of one asset can load others, so InBatch counts the depth and enables,
 * or destroys, what was built once the outermost step ends. UnloadUnused follows stored fields to
 * find what is still needed.
 */
#include "engine/scene/content/AssetLibrary.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Text.h"
#include "engine/scene/application/Application.h"
#include "engine/scene/content/SceneBuilder.h"
#include "engine/scene/description/TypeRegistry.h"
#include "engine/scene/objects/World.h"

#include <fmt/format.h>

#include <ranges>
#include <unordered_set>

namespace Zelvo::Engine {
namespace {

/// Finds every asset that the stored fields of some objects lead to.
class Marker final : public ReferenceVisitor {
public:
    // The insert comes before the visit, so assets that refer to each other in a ring end the
    // recursion: the second arrival finds its address already there.
    void MarkFrom(Object& root) {
        if (_marked.insert(&root).second) root.GetType().Visit(MostDerived(root), *this);
    }
    bool IsMarked(const Object& object) const { return _marked.contains(&object); }

    Object* Visit(Object* target) override {
        if (auto* asset = dynamic_cast<Asset*>(target)) MarkFrom(*asset);
        return target;
    }

private:
    std::unordered_set<const Object*> _marked;
};

} // namespace

void Asset::TearDown() { App().Assets().Release(*this); }

// If asset A refers to B, the depth goes 1, 2, 1, 0. B finishes its fields first but waits in
// _batchRead, and at 0 both are enabled, B before A. An inner failure is only passed on; the
// outermost step destroys what the whole batch made.
template <class Step>
void AssetLibrary::InBatch(Step step) {
    ++_batchDepth;
    try {
        step();
    } catch (...) {
        if (--_batchDepth > 0) throw;
        _batchRead.clear();
        for (const Ref<Object>& object : std::exchange(_batchMade, {})) DestroyNow(object);
        throw;
    }
    if (--_batchDepth > 0) return;
    _batchMade.clear();
    // The list is emptied before the loop, since an OnEnable may load more and start a batch of
    // its own in it. That hook may also destroy an asset further on, hence the test.
    for (const Ref<Asset>& asset : std::exchange(_batchRead, {})) {
        if (asset) Enable(*asset);
    }
}

// Must not be called within a batch: discard empties the lists that the batch shares.
void AssetLibrary::CheckDeclared() {
    const auto discard = [this] {
        _batchRead.clear();
        for (const Ref<Object>& object : std::exchange(_batchMade, {})) DestroyNow(object);
    };
    for (const auto& [path, source] : Sources()) {
        if (!source.declaration) continue;
        if (const auto loaded = _loaded.find(path); loaded != _loaded.end() && loaded->second) continue;
        // As the outer step of a batch, which enables nothing: whatever the trial made goes, whether or not it failed.
        ++_batchDepth;
        try {
            // Build runs its own step at depth 2 and comes back to 1, so nothing is enabled.
            Build(path, source);
        } catch (...) {
            --_batchDepth;
            discard();
            throw;
        }
        --_batchDepth;
        discard();
    }
}

Ref<Asset> AssetLibrary::LoadAsset(std::string_view path) {
    const Ref<Asset> asset = LoadForReference(path);
    // Also marks an asset that a stored field loaded earlier, which UnloadUnused could otherwise
    // take.
    if (asset) asset->KeepLoaded();
    return asset;
}

std::vector<Ref<Asset>> AssetLibrary::LoadFolder(std::string_view folder) {
    std::vector<Ref<Asset>> assets;
    // With the slash, the folder "ui" does not take in "uikit/button".
    const std::string prefix = std::string(folder) + "/";
    for (const std::string& path : Sources() | std::views::keys) {
        if (path.starts_with(prefix)) Contained(nullptr, [&] { assets.push_back(LoadAsset(path)); });
    }
    return assets;
}

// An entry in _loaded whose asset has been destroyed counts as not loaded. An unknown path gives
// an empty Ref, a damaged source an exception.
Ref<Asset> AssetLibrary::LoadForReference(std::string_view path) {
    if (const auto loaded = _loaded.find(path); loaded != _loaded.end() && loaded->second) return loaded->second;
    const auto source = Sources().find(path);
    if (source == _sources.end()) return {};
    return source->second.declaration ? Build(source->first, source->second) : Import(source->first, source->second);
}

Ref<SceneObject> AssetLibrary::LoadTemplate(std::string_view path) {
    // The reference stays valid while nested loads add templates, as a map does not move its
    // entries. A path without a file leaves an empty entry and is looked for again next time.
    Ref<SceneObject>& root = _templates[std::string(path)];
    if (root) return root;
    const std::optional<std::string> file = ContentFile::Locate("templates", path);
    if (!file) return {};

    InBatch([&] {
        ObjectTree tree;
        SceneBuilder builder(tree);
        // Stored ahead of ReadFields, so a field that leads back to this template finds it and
        // does not load it anew.
        root = builder.CreateTemplate(*file);
        if (root->Name().empty()) root->SetName(Path::Stem(*file));
        builder.ReadFields();
        // Listed in the batch, so that a later failure in an outer load destroys the template too.
        _batchMade.emplace_back(tree.KeepAsTemplate());
    });
    return root;
}

// Kept, as perhaps no stored field leads to what code has made. It is enabled at once, even while
// a batch is open.
Ref<Asset> AssetLibrary::Adopt(std::unique_ptr<Asset> asset, std::string name) {
    const Ref<Asset> owned = Own(std::move(asset), std::move(name));
    owned->KeepLoaded();
    Enable(*owned);
    return owned;
}

// Marks from two kinds of starting point, the components in the world and the kept assets, then
// destroys the enabled assets left unmarked, the latest first. An asset in an unfinished batch is
// not in _enabled yet and is passed over.
void AssetLibrary::UnloadUnused() {
    Marker marker;
    for (const auto& object : App().GetWorld().Objects()) {
        for (const auto& component : object->Components()) marker.MarkFrom(*component);
    }
    for (const auto& asset : _owned | std::views::values) {
        if (asset->_keepLoaded) marker.MarkFrom(*asset);
    }
    for (const Ref<Asset>& asset : std::vector(_enabled.rbegin(), _enabled.rend())) {
        if (asset && !marker.IsMarked(*asset)) DestroyNow(asset);
    }
}

void AssetLibrary::UnloadAll() {
    while (!_enabled.empty()) {
        const Ref<Asset> last = _enabled.back();
        // Taken off first, so the loop also ends when the Ref is empty, and an asset that a hook
        // enables meanwhile gets its turn.
        _enabled.pop_back();
        DestroyNow(last);
    }
}

const std::map<std::string, AssetLibrary::Source, std::less<>>& AssetLibrary::Sources() {
    if (_isScanned) return _sources;
    _sources.clear();
    for (const std::string& folder : App().GetSettings().contentFolders) Scan(folder + "/assets");
    // Set only after a full scan; one that throws starts afresh at the next call.
    _isScanned = true;
    return _sources;
}

void AssetLibrary::Scan(const std::string& folder) {
    if (!Files::FolderExists(folder)) return;
    const auto isAssetFile = [](const std::string& path) {
        const std::string extension = Path::Extension(path);
        return extension == ".yaml" || App().Types().ImporterFor(ToLower(extension));
    };
    // What has lost its content is told by its name now, not as a missing asset at its first use.
    for (std::vector<std::string> folders = Files::ListFolders(folder); !folders.empty();) {
        const std::string inner = std::move(folders.back());
        folders.pop_back();
        if (isAssetFile(inner)) throw ContentError(inner + ": a folder in the place of the file");
        std::ranges::move(Files::ListFolders(inner), std::back_inserter(folders));
    }
    for (const std::string& path : Files::ListRecursive(folder)) {
        const std::string extension = Path::Extension(path);
        if (isAssetFile(path) && Files::Size(path) == 0) throw ContentError(path + ": the file is empty");
        if (App().Types().ImporterFor(ToLower(extension))) {
            // For the folder "c/assets", "c/assets/ui/icon.png" gives "ui/icon": 7 characters from
            // position 9. emplace leaves a known path alone, so the earlier folder wins.
            _sources.emplace(path.substr(folder.size() + 1, path.size() - folder.size() - 1 - extension.size()),
                             Source{path});
        }
        if (extension != ".yaml") continue;

        ContentFile file = ContentFile::Load(path);
        if (file.root.IsNull()) {
            throw ContentError(path, std::max(file.root.mark.line, 1), "expected a map of paths to assets");
        }
        if (!file.root.IsObject()) throw ContentError(path, file.root.mark.line, "expected a map of paths to assets");
        for (auto& [name, declaration] : file.root.Members()) {
            // An earlier content folder overrides a later one; within one folder a path is declared once. The tree is
            // taken, not copied: it may be as large as a file can be.
            const auto [known, isNew] = _sources.try_emplace(name, path, std::move(declaration));
            // try_emplace does not move from the declaration when the path is known, so its line
            // is still there for the message.
            if (isNew || !known->second.file.starts_with(folder)) continue;
            throw ContentError(path, declaration.mark.line,
                               fmt::format("'{}' is also in {}", name, known->second.file));
        }
    }
}

// The source must have an importer, which Scan has made sure of for those without a declaration.
Ref<Asset> AssetLibrary::Import(const std::string& path, const Source& source) {
    Ref<Asset> asset;
    try {
        asset = App().Types().ImporterFor(ToLower(Path::Extension(source.file)))(source.file);
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", source.file, error.what()));
    }
    asset->SetName(Path::FileName(path));
    asset->_keepLoaded = false;
    return _loaded[path] = asset;
}

Ref<Asset> AssetLibrary::Build(const std::string& path, const Source& source) try {
    // A copy, because the name is taken out below and the declaration must stay whole for another
    // build.
    Json entry = *source.declaration;
    std::string name = Path::FileName(path);
    if (const Json* given = entry.IsObject() ? entry.Find("name") : nullptr) {
        name = given->Scalar();
        std::erase_if(entry.Members(), [](const Json::Member& member) { return member.key == "name"; });
    }
    InBatch([&] {
        ContentReader reader;
        const auto [type, fields] = reader.ReadEntry(entry, TypeOf<Asset>());
        Asset& asset = Own(type->New<Asset>(), name);
        _loaded[path] = asset; // ahead of the fields, which may lead back to it
        // Listed before its fields are read, so that a failure in them destroys it; it joins
        // _batchRead, to be enabled, only after they are read.
        _batchMade.emplace_back(asset);
        type->Read(MostDerived(asset), *fields, reader);
        _batchRead.emplace_back(asset);
    });
    return _loaded[path];
} catch (const ReadError& error) {
    throw ContentError(source.file, error.mark.line, error.what());
} catch (const std::bad_alloc&) {
    throw ContentError(fmt::format("{}: there is not enough memory for the asset {}", source.file, path));
}

Asset& AssetLibrary::Own(std::unique_ptr<Asset> asset, std::string name) {
    asset->SetName(std::move(name));
    const int id = asset->InstanceId();
    return *(_owned[id] = std::move(asset));
}

void AssetLibrary::Enable(Asset& asset) {
    // Empty Refs are swept out only when the vector would have to grow, which keeps the cost low
    // and the order of the rest.
    if (_enabled.size() == _enabled.capacity()) std::erase(_enabled, nullptr);
    _enabled.emplace_back(asset);
    // Set before the hook, so an asset whose OnEnable fails still gets its OnDisable.
    asset._isEnabled = true;
    Contained(&asset, [&] { asset.OnEnable(); });
}

// Extracting first makes a repeated call return at once, while the node keeps the asset alive
// through OnDisable. An asset discarded before it was enabled gets no OnDisable.
void AssetLibrary::Release(Asset& asset) {
    auto owned = _owned.extract(asset.InstanceId());
    if (!owned) return;
    if (asset._isEnabled) Contained(&asset, [&] { asset.OnDisable(); });
    asset.Expire();
    App().GetWorld().Bury(std::move(owned.mapped()));
}

} // namespace Zelvo::Engine
