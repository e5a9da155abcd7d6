/*
 * Decides whether the application's settings match a kind of build, and carries out the removal of
 * listed components for the templates that ask.
 */
#include "training/objects/BuildKindRemovers.h"

namespace Zelvo::Utils::Builds {

bool IsBuildOfKind(BuildKind kind) {
    const Settings& build = App().GetSettings();
    const bool isAndroid = build.platform == Platform::Android;
    switch (kind) {
    case BuildKind::Android: return isAndroid;
    case BuildKind::PicoAndroid: return isAndroid && build.headsetFamily == HeadsetFamily::Pico;
    case BuildKind::QuestAndroid: return isAndroid && build.headsetFamily == HeadsetFamily::Quest;
    case BuildKind::Windows: return build.platform == Platform::Windows;
    case BuildKind::Editor: return build.isEditor;
    case BuildKind::Development: return build.isDevelopment;
    // No setting stands for this kind, so it falls through to false and whatever is marked with it
    // is removed on creation.
    case BuildKind::EditTime: break;
    }
    return false;
}

void BaseComponentRemover::Describe(Type<BaseComponentRemover>& type) {
    type.Field("components", &BaseComponentRemover::components);
}

std::span<const Ref<Component>> BaseComponentRemover::Components() const {
    if (!components) return {};
    return *components;
}

void BaseComponentRemover::Remove() {
    if (!components) return;
    // The list belongs to this component, so the component itself must go last, after the loop has
    // finished reading it.
    for (const Ref<Component>& component : *components) DestroyNow(component);
    DestroyNow(this);
}

} // namespace Zelvo::Utils::Builds
