/*
 * Gathers the components to test from an asset's templates into its lists, and lets a test put an
 * object in an interactor's grasp without any input.
 */
#include "interaction/debug/TestObjects.h"

#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::XRInteractionKit::Testing {

void TestObjects::Describe(Type<TestObjects>& type) {
    type.Field("_templatesToTest", &TestObjects::_templatesToTest)
        .Field("ScriptableVariables", &TestObjects::ScriptableVariables)
        .Field("GrabInteractables", &TestObjects::GrabInteractables)
        .Field("ContactTools", &TestObjects::ContactTools)
        .Field("ContactToolReceivers", &TestObjects::ContactToolReceivers)
        .Field("RuntimeSets", &TestObjects::RuntimeSets)
        .Field("SceneObjects", &TestObjects::SceneObjects)
        .Field("AssetObjects", &TestObjects::AssetObjects)
        .Operation("LoadTestObjects", [](TestObjects& self) { self.LoadTestObjects(); });
}

void TestObjects::LoadTestObjects() {
    // Assigning replaces the whole list, so running this twice leaves no duplicates, and entries
    // added by hand to these three lists are lost.
    GrabInteractables = LoadTestObjects<GrabInteractable>();
    ContactTools = LoadTestObjects<XRContactTool>();
    ContactToolReceivers = LoadTestObjects<XRContactToolReceiver>();
}

void InteractionTestUtils::PutInteractableInInteractor(Ref<GrabInteractable> grabInteractable,
                                                       Ref<BaseInteractor> interactor) {
    // Goes through the interactable's own manager, so it must already have one.
    grabInteractable->Manager()->SelectEnter(interactor, grabInteractable);
}

} // namespace Zelvo::XRInteractionKit::Testing
