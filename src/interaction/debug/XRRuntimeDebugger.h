#pragma once

#include "engine/scene/events/Subscriptions.h"
#include "engine/xr/interaction/InteractionArgs.h"
#include "state/collections/StringList.h"

namespace Zelvo::XRInteractionKit {

/// Writes a line of rich text into a list for each side of each grab and release. It follows the interactors and
/// interactables that were active when it was enabled. Without a list it does nothing.
class XRRuntimeDebugger : public Component {
public:
    static void Describe(Type<XRRuntimeDebugger>& type);

    /// Local time, as "[09:05:03:007]".
    static std::string GetCurrentTimeString();
    /// Adds an item for each active interactor, with what it holds.
    void CurrentStateAllInteractors() const;

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void OnInteractorSelectEntered(const SelectEnterArgs& args) const;
    void OnInteractorSelectExited(const SelectExitArgs& args) const;
    void OnInteractableSelectEntered(const SelectEnterArgs& args) const;
    void OnInteractableSelectExited(const SelectExitArgs& args) const;

    Ref<StringList> logger;
    Subscriptions _subscriptions;
};

} // namespace Zelvo::XRInteractionKit
