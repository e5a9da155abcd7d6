/*
 * Adds the components and the asset that switch, remove, relayer or mark scene objects to the type
 * registry, in one call.
 */
#include "training/RegisterTypes.h"

#include "training/objects/BuildKindRemovers.h"
#include "training/objects/ExclusiveGroup.h"
#include "training/objects/SceneObjectActivator.h"
#include "training/objects/SceneObjectLayerChanger.h"
#include "training/objects/SceneSaveMarkers.h"

namespace Zelvo::Training {

void RegisterObjectSwitchTypes(TypeRegistry& types) {
    using namespace Utils::Builds;
    // The concrete classes are listed, one for each build kind; the templates and the base they
    // derive from are not added themselves. A new kind needs its own classes here.
    types.Add<AndroidOnlyObject, PicoAndroidOnlyObject, QuestAndroidOnlyObject, WindowsOnlyObject>();
    types.Add<EditorOnlyObject, EditTimeOnlyObject, DevelopmentOnlyObject>();
    types.Add<AndroidOnlyComponent, PicoAndroidOnlyComponent, QuestAndroidOnlyComponent, WindowsOnlyComponent>();
    types.Add<EditorOnlyComponent, EditTimeOnlyComponent, DevelopmentOnlyComponent>();

    using namespace Utils::SceneObjects;
    using namespace ZelvoXRLibrarySubmodule::Utils::SceneObjects;
    // The names come from two namespaces, both opened above; the directives last only until the
    // end of this function.
    types.Add<SceneObjectActivator, SceneObjectLayerChanger, ExclusiveGroupComponent, ExclusiveGroupAsset>();

    using namespace ZelvoUtils::Editor::SceneValidators;
    types.Add<ForceActiveOnSceneSave, ForceInactiveOnSceneSave>();
    types.Add<ForceActiveChildrenOnSceneSave, ForceInactiveChildrenOnSceneSave>();
}

} // namespace Zelvo::Training
