/*
 * Carries out loads and unloads of scenes as queued requests, and ends a scene in TearDown, which
 * hands it back to the manager. Load, LoadAsync and Unload only add to the queue; RunRequests
 * takes it from the front and lets Advance do the work, while LoadNow calls Advance directly.
 * _scenes owns the scenes, in the order they were made, and _kept and _active are Refs into it.
 */
#include "engine/scene/application/SceneManager.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/content/SceneBuilder.h"
#include "engine/scene/description/Type.h"
#include "engine/scene/objects/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelvo::Engine {

struct SceneManager::Request {
    std::string name, path; ///< Empty for an unload.
    LoadMode mode = LoadMode::Single;
    bool isGradual = false;
    std::optional<ContentFile> file;
    std::optional<ObjectTree> tree;
    Ref<Scene> scene;
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
};

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const Transform* root : _roots.Items()) roots.emplace_back(root->Owner());
    return roots;
}

void Scene::TearDown() {
    // A hook run below may destroy the scene again; that second call ends here.
    if (std::exchange(_isEnding, true)) return;
    // Everything is switched off before anything is destroyed, so a disable hook still finds its neighbours.
    for (const Ref<SceneObject>& root : Roots()) {
        if (root) root->SetActive(false);
    }
    // Hooks may add roots while others are destroyed, so this goes on until the list is empty.
    // Roots() gives a copy, because destroying a root changes the list.
    while (!_roots.Items().empty()) {
        for (const Ref<SceneObject>& root : Roots()) {
            if (root && root->GetScene() == this) DestroyNow(root);
            if (root && root->GetScene() == this) root->GetTransform().Link(nullptr, nullptr); // amid its own end
        }
    }
    // Listeners still get a filled Ref, as Expire comes after them. Release is last because it
    // gives up the ownership of this scene.
    App().Scenes().OnSceneUnloaded.InvokeContained(this);
    Expire();
    App().Scenes().Release(*this);
}

// _scenes is declared before _kept, so it already exists when AddScene fills it here. Being first
// in it, the kept scene is also the last that UnloadAll reaches.
SceneManager::SceneManager() : _kept(AddScene("KeptAcrossLoads")) { TypeOf<Scene>(); }
SceneManager::~SceneManager() = default;

bool SceneManager::CanLoad(std::string_view name) const { return ContentFile::Locate("scenes", name).has_value(); }

std::shared_ptr<const SceneOperation> SceneManager::Load(std::string_view name, LoadMode mode) {
    return Enqueue(MakeRequest(name, mode));
}

std::shared_ptr<const SceneOperation> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    auto request = MakeRequest(name, mode);
    request->isGradual = true;
    return Enqueue(std::move(request));
}

std::shared_ptr<const SceneOperation> SceneManager::Unload(Ref<Scene> scene) {
    auto request = std::make_unique<Request>();
    if (scene != _kept) request->scene = scene;
    return Enqueue(std::move(request));
}

Ref<Scene> SceneManager::LoadNow(std::string_view name, LoadMode mode) {
    const auto request = MakeRequest(name, mode);
    // The request is not gradual, so one call passes through all the stages, and an exception goes
    // straight to the caller.
    Advance(*request);
    return request->scene;
}

Scene& SceneManager::Active() {
    // The Ref goes empty when the active scene is unloaded. The oldest scene that is neither the
    // kept one nor ending then takes its place.
    if (!_active) {
        const auto other =
            std::ranges::find_if(_scenes, [&](const auto& s) { return _kept != s.get() && !s->_isEnding; });
        _active = other != _scenes.end() ? **other : AddScene("");
    }
    return *_active;
}

Ref<Scene> SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_scenes, [&](const auto& scene) { return scene->Name() == name; });
    return found == _scenes.end() ? nullptr : found->get();
}

std::vector<Ref<Scene>> SceneManager::All() const {
    std::vector<Ref<Scene>> all;
    all.reserve(_scenes.size());
    for (const auto& scene : _scenes) all.emplace_back(scene.get());
    return all;
}

std::unique_ptr<SceneManager::Request> SceneManager::MakeRequest(std::string_view name, LoadMode mode) const {
    const std::optional<std::string> path = ContentFile::Locate("scenes", name);
    if (!path) throw ContentError(fmt::format("There is no scene '{}'.", name));
    return std::make_unique<Request>(std::string(name), *path, mode);
}

std::shared_ptr<const SceneOperation> SceneManager::Enqueue(std::unique_ptr<Request> request) {
    return _requests.emplace_back(std::move(request))->operation;
}

void SceneManager::RunRequests() {
    // What the new scene itself asks for waits for the next frame, so scenes that load each other cannot hang one.
    for (std::size_t count = _requests.size(); count > 0; --count) {
        // Held here because pop_front destroys the request before the operation is finished.
        const auto operation = _requests.front()->operation;
        try {
            // An unfinished gradual request stays at the front and holds back those behind it,
            // which keeps the order.
            if (!Advance(*_requests.front())) return;
        } catch (...) {
            operation->_result->failure = std::current_exception();
        }
        _requests.pop_front();
        operation->_progress = 1;
        operation->_result->Finish();
    }
}

// The filled optionals tell which stages are done. A gradual load returns false at 0.45 with the
// file read, false at 0.9 with the tree built, and true at the third call, after which RunRequests
// sets 1.
bool SceneManager::Advance(Request& request) {
    if (request.path.empty()) {
        DestroyNow(request.scene);
        return true;
    }
    if (!request.file) {
        request.file = ContentFile::Load(request.path);
        request.operation->_progress = 0.45f;
        if (request.isGradual) return false;
    }
    if (!request.tree) {
        SceneBuilder builder(request.tree.emplace());
        builder.CreateScene(*request.file);
        builder.ReadFields();
        request.operation->_progress = 0.9f;
        if (request.isGradual) return false;
    }
    request.scene = Activate(request.name, *request.tree, request.mode);
    return true;
}

Ref<Scene> SceneManager::Activate(const std::string& name, ObjectTree& tree, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // All() is a copy; Release erases from _scenes during this loop.
        for (const Ref<Scene>& old : All()) {
            if (old != _kept) DestroyNow(old);
        }
    }
    const Ref<Scene> scene = AddScene(name);
    if (mode == LoadMode::Single) {
        // Set before Plant, so that what hooks create while the tree comes to life goes to the new
        // scene.
        _active = scene;
        App().GetClock()._sceneLoadTime = App().GetClock().Time();
    }
    tree.Plant(*scene);
    OnSceneLoaded.InvokeContained(scene, mode);
    return scene;
}

Scene& SceneManager::AddScene(std::string name) {
    // The constructor is private, which rules out make_unique. The reference outlives growth of
    // the vector, since the scene itself is on the heap.
    Scene& scene = *_scenes.emplace_back(new Scene);
    scene.SetName(std::move(name));
    return scene;
}

// The scene must still be in _scenes. Its owner is moved out first, so that erase drops an empty
// pointer and does not delete a scene whose TearDown is still running.
void SceneManager::Release(Scene& scene) {
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    App().GetWorld().Bury(std::move(*place));
    _scenes.erase(place);
}

void SceneManager::UnloadAll() {
    while (!_scenes.empty()) DestroyNow(_scenes.back().get());
    _requests.clear();
}

} // namespace Zelvo::Engine
