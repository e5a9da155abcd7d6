#pragma once

#include "state/variables/BoolVariable.h"
#include "training/fader/FadeNotifier.h"

namespace Zelvo::Utils::Fader {

/// Keeps the supervisor's menu from being asked for, from the start of a fade to black until the view is clear again.
class FadeMenuLockManager : public Component, public IFadeListener {
public:
    static void Describe(Type<FadeMenuLockManager>& type);

    void Initialize();
    void OnFadeStart() override;
    void OnFadeEnd() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { FadeNotifier::UnregisterListener(this); }
    bool CheckHasVariable() const;

    Ref<BoolVariable> _onSupervisorMenuActiveRequestCommand;
    bool _initializeOnCreate = true; ///< Otherwise at its start.
};

} // namespace Zelvo::Utils::Fader
