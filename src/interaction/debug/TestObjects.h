#pragma once

#include "interaction/contact/XRContactToolReceiver.h"
#include "state/sets/RuntimeSet.h"
#include "state/variables/ScriptableVariable.h"

namespace Zelvo::XRInteractionKit::Testing {

/// Lists what a simulation's own tests should exercise.
class TestObjects : public Asset {
public:
    static void Describe(Type<TestObjects>& type);

    /// Fills GrabInteractables, ContactTools and ContactToolReceivers from the templates.
    void LoadTestObjects();

    /// Every T in the templates, inactive ones too.
    template <class T>
    std::vector<Ref<T>> LoadTestObjects() const {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : _templatesToTest) {
            std::ranges::copy(root->GetComponentsInChildren<T>(Include::Inactive), std::back_inserter(all));
        }
        return all;
    }

    std::vector<Ref<ScriptableVariable>> ScriptableVariables;
    std::vector<Ref<GrabInteractable>> GrabInteractables;
    std::vector<Ref<XRContactTool>> ContactTools;
    std::vector<Ref<XRContactToolReceiver>> ContactToolReceivers;
    std::vector<Ref<RuntimeSet>> RuntimeSets;
    std::vector<Ref<SceneObject>> SceneObjects;
    std::vector<Ref<Asset>> AssetObjects;

private:
    std::vector<Ref<SceneObject>> _templatesToTest;
};

/// Short cuts for those tests.
struct InteractionTestUtils {
    /// As if the interactor had grabbed it.
    static void PutInteractableInInteractor(Ref<GrabInteractable> grabInteractable, Ref<BaseInteractor> interactor);
};

} // namespace Zelvo::XRInteractionKit::Testing
