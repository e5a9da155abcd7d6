#pragma once

#include "engine/Engine.h"

namespace ZelvoXRLibrarySubmodule::Utils::SceneObjects {

using namespace Zelvo;

/// A choice between alternatives of which one is on.
class IExclusiveGroup {
public:
    virtual ~IExclusiveGroup() = default;
    virtual void ActivateByIndex(int index) = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
    virtual void ForceDefaultState() = 0;
};

/// Stands for a group of some scene, so that it can be driven from outside that scene. Without one it does nothing.
class ExclusiveGroupAsset : public Asset {
public:
    static void Describe(Type<ExclusiveGroupAsset>& type);

    void Register(Ref<IExclusiveGroup> group) { registeredGroup = group; }
    /// Ignores a group that another has replaced.
    void Unregister(Ref<IExclusiveGroup> group);

    void ActivateByIndex(int index) { Pass(&IExclusiveGroup::ActivateByIndex, index); }
    void Next() { Pass(&IExclusiveGroup::Next); }
    void Previous() { Pass(&IExclusiveGroup::Previous); }
    void ForceDefaultState() { Pass(&IExclusiveGroup::ForceDefaultState); }

private:
    void OnDisable() override { registeredGroup = nullptr; }

    template <class... Args>
    void Pass(void (IExclusiveGroup::*operation)(Args...), Args... args) const {
        if (registeredGroup) std::invoke(operation, *registeredGroup, args...);
    }

    Ref<IExclusiveGroup> registeredGroup;
};

/// One alternative of a group.
struct ExclusiveComponentGroupEntry {
    static void Describe(Type<ExclusiveComponentGroupEntry>& type);

    /// The components first, then the objects.
    void SetActive(bool value) const;

    std::string label; ///< For authors.
    std::vector<Ref<Component>> components;
    std::vector<Ref<SceneObject>> sceneObjects;
    SceneEvent<> onSelected;
};

/// Keeps one of its entries on and the others off. They are switched in order, so a member of two follows the later.
class ExclusiveGroupComponent : public Component, public IExclusiveGroup {
public:
    static void Describe(Type<ExclusiveGroupComponent>& type);

    /// An index outside the list only warns.
    void ActivateByIndex(int index) override;
    void ActivateByIndexWrapper(int index) { ActivateByIndex(index); }
    void Next() override;
    void Previous() override;
    void ForceDefaultState() override { ActivateByIndex(Clamp(defaultIndex, 0, LastIndex())); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    int LastIndex() const { return static_cast<int>(groups.size()) - 1; }
    int StartIndex() const { return currentIndex < 0 ? defaultIndex : currentIndex; }

    std::vector<std::optional<ExclusiveComponentGroupEntry>> groups;
    int defaultIndex = 0;
    bool loop = true; ///< Otherwise a step past an end selects that end again.
    Ref<ExclusiveGroupAsset> groupAsset;
    int currentIndex = -1;
};

} // namespace ZelvoXRLibrarySubmodule::Utils::SceneObjects
