#pragma once

#include "engine/scene/events/Event.h"
#include "engine/scene/objects/SceneObject.h"
#include "engine/scene/objects/SiblingList.h"
#include "engine/scene/waiting/Async.h"

#include <deque>

namespace Zelvo::Engine {

class ObjectTree;

/// A loaded scene. A Ref to it is empty once it is unloaded.
class Scene final : public Object {
public:
    std::vector<Ref<SceneObject>> Roots() const;
    const SiblingList& RootList() const { return _roots; }

private:
    friend class SceneManager;
    friend class Transform;

    Scene() = default;
    void TearDown() override;

    SiblingList _roots;
    bool _isEnding = false;
};

/// Single replaces every loaded scene; additive joins them.
enum class LoadMode { Single, Additive };

/// A load or unload that takes some frames. Await `Awaitable()`, or poll.
class SceneOperation {
public:
    /// From 0 to 1.
    float Progress() const { return _progress; }
    bool IsDone() const { return _result->isDone; }
    /// Throws ContentError at the waiter when the load failed; unawaited, that is logged.
    Async<> Awaitable() const { return Async<>(_result); }
    bool HasFailed() const { return _result->failure != nullptr; }

private:
    friend class SceneManager;

    float _progress = 0;
    std::shared_ptr<AsyncResult<void>> _result = std::make_shared<AsyncResult<void>>();
};

/// Loads the scene files `scenes/<name>.yaml`. A scene is built whole before anything changes, so a bad file leaves the
/// old scenes as they are; then the old ones are destroyed, the new components created and enabled, and OnSceneLoaded
/// raised, all before any of them starts. Requests are carried out in order, at the ends of frames.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    bool CanLoad(std::string_view name) const;
    /// At the end of this frame. These two throw ContentError when there is no such scene.
    std::shared_ptr<const SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Over three frames: reading, building, bringing to life.
    std::shared_ptr<const SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const SceneOperation> Unload(Ref<Scene> scene);
    /// Before returning; for the first scene and for tests. Throws ContentError.
    Ref<Scene> LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);

    /// Where new objects go: the one last loaded alone. Before any load it is an empty scene without a name.
    Scene& Active();
    void SetActive(Scene& scene) { _active = scene; }
    Ref<Scene> Find(std::string_view name) const;
    /// The scene of the objects that are kept across loads.
    Scene& Kept() { return *_kept; }
    /// In the order they were made, the kept one included.
    std::vector<Ref<Scene>> All() const;

    Event<Ref<Scene>, LoadMode> OnSceneLoaded;
    /// Raised when the scene's objects are gone, while it can still be asked for its name.
    Event<Ref<Scene>> OnSceneUnloaded;

private:
    friend class Application;
    friend class Scene;

    struct Request;

    std::unique_ptr<Request> MakeRequest(std::string_view name, LoadMode mode) const;
    std::shared_ptr<const SceneOperation> Enqueue(std::unique_ptr<Request> request);
    void RunRequests();
    /// True when the request is complete.
    bool Advance(Request& request);
    Ref<Scene> Activate(const std::string& name, ObjectTree& tree, LoadMode mode);
    Scene& AddScene(std::string name);
    void Release(Scene& scene);
    void UnloadAll();

    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _kept, _active;
    std::deque<std::unique_ptr<Request>> _requests;
};

} // namespace Zelvo::Engine
