#pragma once

#include "engine/scene/content/ContentFile.h"
#include "engine/scene/objects/Asset.h"
#include "engine/scene/objects/SceneObject.h"

#include <map>

namespace Zelvo::Engine {

/// The application's assets and templates, by path. An asset is declared in any YAML file under `assets/` of a content
/// folder, or is a media file there that an importer knows, named by its path without the extension. Main thread only.
class AssetLibrary {
public:
    /// The same object each time; none when there is no such asset or it is of another class.
    /// Throws ContentError when it is damaged. What code has loaded, UnloadUnused spares.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return LoadAsset(path).As<T>();
    }

    /// All those of a class whose path lies under `folder`, in the order of their paths. A damaged one is logged.
    template <class T>
    std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> assets;
        for (const Ref<Asset>& asset : LoadFolder(folder)) {
            if (const Ref<T> typed = asset.As<T>()) assets.push_back(typed);
        }
        return assets;
    }

    /// The object of `templates/<path>.yaml`, to Instantiate from; none when there is no such file.
    Ref<SceneObject> LoadTemplate(std::string_view path);
    /// As Load, for a stored field, through which UnloadUnused can see it.
    Ref<Asset> LoadForReference(std::string_view path);

    /// Builds each asset that the content declares and that is not loaded yet, with all that it refers to, and throws
    /// away what it built without enabling it: so that a damaged one is refused before the first scene, and not when
    /// code first looks it up by name in the middle of a drill. Throws ContentError.
    void CheckDeclared();

    /// Takes an asset that code has made, and enables it. See CreateAsset.
    Ref<Asset> Adopt(std::unique_ptr<Asset> asset, std::string name);

    /// Disables and destroys the assets that no stored field of a live component leads to, unless they are kept.
    void UnloadUnused();
    /// In the reverse order of their enabling.
    void UnloadAll();
    /// Looks through the content folders again at the next load.
    void Rescan() { _isScanned = false; }
    int LoadedCount() const { return static_cast<int>(_owned.size()); }

private:
    friend class Asset;

    /// Where an asset comes from: a node of a YAML file, or else the file as a whole.
    struct Source {
        std::string file;
        std::optional<Json> declaration;
    };

    Ref<Asset> LoadAsset(std::string_view path);
    std::vector<Ref<Asset>> LoadFolder(std::string_view folder);
    const std::map<std::string, Source, std::less<>>& Sources();
    void Scan(const std::string& folder);
    Ref<Asset> Import(const std::string& path, const Source& source);
    Ref<Asset> Build(const std::string& path, const Source& source);
    Asset& Own(std::unique_ptr<Asset> asset, std::string name);
    void Enable(Asset& asset);
    void Release(Asset& asset);

    template <class Step>
    void InBatch(Step step);

    bool _isScanned = false;
    std::map<std::string, Source, std::less<>> _sources;
    std::map<std::string, Ref<Asset>, std::less<>> _loaded;
    std::map<std::string, Ref<SceneObject>, std::less<>> _templates;
    std::map<int, std::unique_ptr<Asset>> _owned; ///< By instance id.
    std::vector<Ref<Asset>> _enabled;

    // One load and all that it pulls in succeed or fail together, and are enabled when all have their fields.
    int _batchDepth = 0;
    std::vector<Ref<Object>> _batchMade;
    std::vector<Ref<Asset>> _batchRead;
};

} // namespace Zelvo::Engine
