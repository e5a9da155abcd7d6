#include "services/RegisterTypes.h"

#include "engine/audio/RegisterTypes.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/input/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "services/authoring/AuthoringAids.h"
#include "services/authoring/DebugCanvasItem.h"
#include "services/authoring/GizmoShapes.h"
#include "services/authoring/HierarchyComparer.h"
#include "services/camera/CameraUtils.h"
#include "services/network/NetworkChecker.h"
#include "services/network/NetworkLevelsSetter.h"
#include "services/network/NetworkStatusCrier.h"
#include "services/runtime/AudioSourcePausableBehaviour.h"
#include "services/runtime/KeyboardListener.h"
#include "services/runtime/StaticRoutineHost.h"
#include "services/scenes/ApplicationQuit.h"
#include "services/scenes/PersistAcrossScenes.h"
#include "services/scenes/SceneLoad.h"
#include "services/scenes/ScenePoints.h"
#include "services/storage/BuilderPlugins.h"
#include "services/storage/PermissionManager.h"
#include "services/threading/threadtest.h"
#include "state/RegisterTypes.h"

namespace Zelvo::Services {

void RegisterTypes(TypeRegistry& types) {
    State::RegisterTypes(types);
    RegisterAudioTypes(types);
    RegisterGraphicsTypes(types);
    RegisterInputTypes(types);
    RegisterPhysicsTypes(types);

    using namespace Utils;
    using namespace Utils::NetworkChecker;
    types.Add<Comments, ComponentFieldsDebug, HierarchyComparer, HierarchyRenamer>()
        .Add<ZelvoXRTemplate::Utils::VariableInspector::BoolCanvasInspection>()
        .Add<GizmoSelector, GizmoLayerController, CustomArrowGizmo, CustomCircleGizmo, GizmoCreator,
             GizmoColliderSync>()
        .Add<Utils::NetworkChecker::NetworkChecker, NetworkLevel, NetworkLevelsSetter, NetworkStatusCrier>()
        .Add<NetworkConfigurationDTOVariable, NetworkConfigurationDTODeserializePlugin>()
        .Add<CameraUtils, AudioSourcePausableBehaviour, StaticRoutineHost, KeyboardListener>()
        .Add<Scenes::SceneControl, Scenes::ScenePoints, Scenes::SceneLoadFromStringVariable, SceneLoad>()
        .Add<PersistAcrossScenesInstance, ZelvoPersistAcrossScenes, ApplicationQuit>()
        .Add<PermissionManager, CommonDataPathBuilderPlugin, PersistentDataPathBuilderPlugin, StringUrlBuilderPlugin>()
        .Add<Multithreading::Dispatcher, Multithreading::threadtest>();
}

} // namespace Zelvo::Services
