#pragma once

// One scene serves several builds: these take out, as it loads, what belongs to another kind of build.

#include "engine/Engine.h"

namespace Zelvo::Utils::Builds {

enum class BuildKind { Android, PicoAndroid, QuestAndroid, Windows, Editor, EditTime, Development };

/// By the application's settings. A running application is never of the kind EditTime.
bool IsBuildOfKind(BuildKind kind);

/// In any other kind of build, destroys its object as soon as it is created.
template <BuildKind Kind>
class OnlyObjectOf : public Component {
    void OnCreate() override {
        if (!IsBuildOfKind(Kind)) DestroyNow(Owner());
    }
};

/// Destroys a list of components, and then itself.
class BaseComponentRemover : public Component {
public:
    static void Describe(Type<BaseComponentRemover>& type);

    std::span<const Ref<Component>> Components() const;

protected:
    /// Does nothing at all where the scene gave no list.
    void Remove();

private:
    std::optional<std::vector<Ref<Component>>> components;
};

/// In any other kind of build, removes its components as soon as it is created.
template <BuildKind Kind>
class OnlyComponentOf : public BaseComponentRemover {
    void OnCreate() override {
        if (!IsBuildOfKind(Kind)) Remove();
    }
};

class AndroidOnlyObject : public OnlyObjectOf<BuildKind::Android> {};
class PicoAndroidOnlyObject : public OnlyObjectOf<BuildKind::PicoAndroid> {};
class QuestAndroidOnlyObject : public OnlyObjectOf<BuildKind::QuestAndroid> {};
class WindowsOnlyObject : public OnlyObjectOf<BuildKind::Windows> {};
class EditorOnlyObject : public OnlyObjectOf<BuildKind::Editor> {};
class EditTimeOnlyObject : public OnlyObjectOf<BuildKind::EditTime> {};
class DevelopmentOnlyObject : public OnlyObjectOf<BuildKind::Development> {};

class AndroidOnlyComponent : public OnlyComponentOf<BuildKind::Android> {};
class PicoAndroidOnlyComponent : public OnlyComponentOf<BuildKind::PicoAndroid> {};
class QuestAndroidOnlyComponent : public OnlyComponentOf<BuildKind::QuestAndroid> {};
class WindowsOnlyComponent : public OnlyComponentOf<BuildKind::Windows> {};
class EditorOnlyComponent : public OnlyComponentOf<BuildKind::Editor> {};
class EditTimeOnlyComponent : public OnlyComponentOf<BuildKind::EditTime> {};
class DevelopmentOnlyComponent : public OnlyComponentOf<BuildKind::Development> {};

} // namespace Zelvo::Utils::Builds
