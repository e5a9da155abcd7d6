#pragma once

#include "engine/xr/RegisterTypes.h"
#include "engine/xr/interactables/GrabInteractable.h"
#include "engine/xr/interaction/InteractionManager.h"
#include "engine/xr/interactors/SocketInteractor.h"
#include "support/TestRig.h"
#include "support/Testing.h"

namespace Zelvo::Testing {

/// Refuses grabs or releases on request, and counts the releases that it is asked for.
struct StrictManager : InteractionManager {
    void SelectEnter(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) override {
        if (!refusesEnter) InteractionManager::SelectEnter(interactor, interactable);
    }
    void SelectExit(Ref<BaseInteractor> interactor, Ref<BaseInteractable> interactable) override {
        ++exitsAsked;
        if (!refusesExit) InteractionManager::SelectExit(interactor, interactable);
    }

    bool refusesEnter = false, refusesExit = false;
    int exitsAsked = 0;
};

/// Writes down its turns, and in its turn of a frame does what it was given to do.
struct TurnTaker : SimpleInteractable {
    void ProcessInteractable(UpdatePhase phase) override {
        turns.push_back(phase);
        if (phase == UpdatePhase::Frame && inFrame) std::exchange(inFrame, {})();
    }

    std::vector<UpdatePhase> turns;
    std::function<void()> inFrame;
};

/// A rig, and the templates "Tool" (a box of 0.1) and "Socket" (a zone of radius 0.1).
struct XrTest : testing::Test {
    XrTest() {
        app.AddTemplate("Tool", "components: [BoxCollider: { size: [0.1, 0.1, 0.1] }, GrabInteractable]");
        app.AddTemplate("Socket", "components: [SphereCollider: { radius: 0.1, isTrigger: true }, SocketInteractor]");
    }

    Vector3 PositionOf(std::string_view path) const { return app.Find(path)->GetTransform().Position(); }

    TestApp app{{&RegisterXrTypes, [](TypeRegistry& types) { types.Add<StrictManager, TurnTaker>(); }}};
    TestRig rig{app};
};

} // namespace Zelvo::Testing
