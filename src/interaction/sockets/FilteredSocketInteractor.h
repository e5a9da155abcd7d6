#pragma once

#include "engine/graphics/Gizmos.h"
#include "engine/xr/interactables/BaseInteractable.h"
#include "engine/xr/interactors/SocketInteractor.h"
#include "interaction/gadgets/GadgetFilter.h"
#include "interaction/progress/StoreOnContactProgress.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {

/// Another length for the store wait, while a variable is true.
struct StoreOnContactTimeBasedOnCondition {
    static void Describe(Type<StoreOnContactTimeBasedOnCondition>& type);

    Ref<BoolVariable> condition;
    float storeOnContactTime = 0;
};

/// A socket for gadgets with accepted tags, which can also store on contact: it claims what enters its zone, waits, and
/// then takes it out of the hand. No other filtered socket selects a claimed object, and a socket claims one at a time.
/// Times are in scaled seconds. Where two cooldowns of one kind overlap, the first to end ends both.
class FilteredSocketInteractor : public SocketInteractor, public GadgetFilter, public GizmoSource {
public:
    static void Describe(Type<FilteredSocketInteractor>& type);

    bool StoreOnContact() const { return _storeOnContact; }
    /// Ignored while the scene has locked the setting.
    void SetStoreOnContact(bool stores);
    /// For a while after a store on contact, so that the hand which is still there does not take the object back.
    bool IsProtectedFromAutoPickUp() const { return isProtectedFromAutoPickUp; }
    /// Whether the object lies in a filtered socket that is so protected.
    static bool Protects(const BaseInteractable& interactable);
    /// For a while after a hand has taken the object out. What enters meanwhile is not claimed.
    bool IsInAfterGrabCooldown() const { return isInAfterGrabCooldown; }
    StoreOnContactProgressInfo GetStoreOnContactProgress() const;
    /// The instance id of the transform of the object that it has claimed.
    std::optional<int> GetCurrentProcessingObjectId() const;

    void AddAcceptedGadgetTag(Ref<GadgetTag> tag) { AddTag(tag, *this); }
    void RemoveAcceptedGadgetTag(Ref<GadgetTag> tag) { RemoveTag(tag, *this); }

    bool CanHover(Ref<BaseInteractable> interactable) override;
    bool CanSelect(Ref<BaseInteractable> interactable) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void OnHoverEntered(const HoverEnterArgs& args) override;
    void OnHoverExited(const HoverExitArgs& args) override;
    void OnSelectEntered(const SelectEnterArgs& args) override;
    void OnSelectExited(const SelectExitArgs& args) override;

private:
    /// An event's object, with what can still be said of it once it is gone.
    struct CapturedHoverEventData {
        explicit CapturedHoverEventData(const InteractionArgs& args);

        Ref<BaseInteractable> InteractableObject;
        Ref<InteractionManager> Manager;
        Ref<Transform> InteractableTransform;
        std::string InteractableName;
        int InteractableInstanceId;
    };

    static void CleanupInvalidEntries();
    void CleanupSocketFromDictionary();
    bool HasClaimOn(int key) const;
    Ref<FilteredSocketInteractor> RivalFor(int key) const;
    void GiveUp(int key);

    // The steps from entering the zone to being stored. Each logs why it goes no further.
    bool PassesFilter(const CapturedHoverEventData& captured) const;
    bool MayClaim(const CapturedHoverEventData& captured) const;
    void BeginStoreWait(const CapturedHoverEventData& captured);
    float ChooseStoreTime() const;
    Routine C_StoreOnContactAfterTime(float seconds, CapturedHoverEventData captured);
    void StoreGadgetInSocket(const CapturedHoverEventData& captured);
    bool IsStillStorable(const CapturedHoverEventData& captured);
    void TakeFromHolder(const CapturedHoverEventData& captured) const;

    Routine C_ActivationCooldown();
    Routine C_AfterGrabCooldown();
    void OnDrawGizmos(Gizmos& gizmos) override { gizmos.DrawWireCube(GetTransform().Position(), Vector3(0.15f)); }

    /// Logs a line that begins with the socket's name.
    template <LogLevel Level = LogLevel::Log, class... Args>
    void Say(fmt::format_string<const Args&...> format, const Args&... args) const {
        Log::Write(Level, "[" + Name() + "] " + fmt::format(format, args...), this);
    }

    bool _storeOnContact = false;
    bool lockStoreOnContact = false;
    float afterStoreCooldownTime = 3;
    float defaultStoreOnContactAfterTime = 0;
    float defaultAfterGrabCooldownTime = 0.5f; ///< 0 or less for none.
    /// Asked once, as an object enters. If it is false the object stays claimed, but is not stored.
    Ref<BoolVariable> storeOnContactCondition;
    /// The first whose condition is true wins.
    std::vector<StoreOnContactTimeBasedOnCondition> storeOnContactTimesBasedOnConditions;

    bool isProtectedFromAutoPickUp = false, isInAfterGrabCooldown = false;
    RoutineHandle storeOnContactRoutine;
    double storeOnContactStartTime = 0;
    float currentStoreOnContactAfterTime = 0;
    std::optional<int> currentStoreOnContactObjectId;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors

namespace Zelvo {
using XRInteractionKit::Interaction::Interactors::FilteredSocketInteractor;
}
