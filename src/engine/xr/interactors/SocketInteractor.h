#pragma once

#include "engine/xr/interactors/BaseInteractor.h"

namespace Zelvo::Engine {

/// A place for one object. It hovers what enters its zone, and takes what nobody holds there.
class SocketInteractor : public BaseInteractor {
public:
    static void Describe(Type<SocketInteractor>& type);

    /// Switched off, it hovers nothing and lets go of what it holds.
    bool IsSocketActive() const { return _socketActive; }
    void SetSocketActive(bool isActive) { _socketActive = isActive; }

    bool IsSelectActive() const override { return _socketActive && AllowsSelect(); }
    bool CanHover(Ref<BaseInteractable> /*interactable*/) override { return _socketActive; }
    /// False while it is full of something else, or someone else holds the object.
    bool CanSelect(Ref<BaseInteractable> interactable) override;

    /// Scaled seconds for which it does not take back, of its own accord, what it has just lost.
    float retakeDelay = 0.5f;

protected:
    void Act() override;

private:
    bool IsExclusive() const final { return true; }
    void NoteLost(BaseInteractable& interactable) final;

    bool _socketActive = true;
    Ref<BaseInteractable> _lost;
    double _lostAt = 0;
};

} // namespace Zelvo::Engine
