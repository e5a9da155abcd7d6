#pragma once

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

/// The base of a component T of which there is one. A T that overrides OnDestroy calls this class's too.
template <class T>
class Singleton : public Component {
public:
    /// The one in the scenes, or else a new one that outlives scene loads. Once it is destroyed, none for good.
    static Ref<T> Instance() {
        Statics& statics = App().Shared<Statics>();
        if (statics.applicationIsQuitting) {
            DebugManager::LogWarning("[Singleton] Instance '" + ShortTypeName(typeid(T)) +
                                     "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        const std::scoped_lock lock(statics._lock);
        if (!statics._instance) statics._instance = FindOrCreate();
        return statics._instance;
    }

protected:
    void OnDestroy() override {
        Statics& statics = App().Shared<Statics>();
        const bool isDuplicate = statics._instance && statics._instance.Get() != this;
        if (!isDuplicate) statics.applicationIsQuitting = true;
    }

private:
    friend T;
    Singleton() = default;

    struct Statics {
        Ref<T> _instance;
        std::recursive_mutex _lock; ///< A new instance may ask for itself while it is created.
        bool applicationIsQuitting = false;
    };

    static Ref<T> FindOrCreate() {
        const std::vector<Ref<T>> found = FindComponents<T>();
        if (found.empty()) return Create();
        if (found.size() > 1) {
            DebugManager::LogError("[Singleton] Something went really wrong - there should never be more than 1 "
                                   "singleton! Reopening the scene might fix it.");
        } else {
            DebugManager::Log("[Singleton] Using instance already created: " + found.front()->Name());
        }
        return found.front();
    }

    static Ref<T> Create() {
        const std::string typeName = DottedTypeName(typeid(T));
        const Ref<SceneObject> object = SceneObject::Create("(singleton) " + typeName);
        const Ref<T> instance = object->AddComponent<T>();
        object->KeepAcrossLoads();
        DebugManager::Log(fmt::format(
            "[Singleton] An instance of {} was needed in the scene, so '{}' was created to persist across scene loads.",
            typeName, object->Name()));
        return instance;
    }
};

} // namespace Zelvo::Utils
