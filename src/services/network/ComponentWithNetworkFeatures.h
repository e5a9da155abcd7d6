#pragma once

#include "state/events/ScriptableEvent.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::Utils {

/// The base of every component that needs the network. Work that is asked for before the first network check has
/// finished waits for it; after that, the subclass hears when the online flag differs between two checks.
class ComponentWithNetworkFeatures : public Component, public IScriptableEventListener {
public:
    static void Describe(Type<ComponentWithNetworkFeatures>& type);

    Ref<SceneObject> MySceneObject() const override { return Owner(); }
    void OnEventRaised(Ref<ScriptableEvent> scriptableEvent, Ref<Object> sender) override;

    bool IsNetworkAvailable() const { return IsOnlineSession->Value(); }
    /// At once if a check has finished, or if there is no checker's event to wait for. Work that waits runs once, in
    /// order, and is dropped when the component is enabled anew.
    void RunAfterNetworkChecked(std::function<void()> action);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnNetworkBecameUnavailable() = 0;
    virtual void OnNetworkBecameAvailable() = 0;

    Ref<ScriptableEvent> OnNetworkCheckerFinishCheck;
    Ref<BoolVariable> IsOnlineSession;

private:
    std::vector<std::function<void()>> _actionQueue;
    bool isFirstCheck = true;
    bool lastIsOnlineSessionValue = false;
};

} // namespace Zelvo::Utils
