/*
 * Describes the fields of the life-cycle relays. Each Describe is a member of its class, since the
 * address of a private field can be taken only there.
 */
#include "state/relays/LifeCycleRelays.h"

namespace Zelvo::Utils::SceneEvents {

// The field is private to TracedRelay, so derived kinds cannot list it and take it in through Base
// instead.
void TracedRelay::Describe(Type<TracedRelay>& type) { type.Field("_debugLog", &TracedRelay::_debugLog); }

void SceneEventOnCreate::Describe(Type<SceneEventOnCreate>& type) {
    type.Base<TracedRelay>().Field("_onCreate", &SceneEventOnCreate::_onCreate);
}

void SceneEventOnEnable::Describe(Type<SceneEventOnEnable>& type) {
    type.Base<TracedRelay>().Field("_onEnable", &SceneEventOnEnable::_onEnable);
}

void SceneEventOnDisable::Describe(Type<SceneEventOnDisable>& type) {
    type.Base<TracedRelay>().Field("_onDisable", &SceneEventOnDisable::_onDisable);
}

void SceneEventOnDestroy::Describe(Type<SceneEventOnDestroy>& type) {
    type.Base<TracedRelay>().Field("_onDestroy", &SceneEventOnDestroy::_onDestroy);
}

void SceneEventStart::Describe(Type<SceneEventStart>& type) {
    type.Base<TracedRelay>().Field("_start", &SceneEventStart::_start);
}

// This relay and the next derive from Component directly, so they name no base and have no trace
// field.
void SceneEventOnUpdate::Describe(Type<SceneEventOnUpdate>& type) {
    type.Field("_onUpdate", &SceneEventOnUpdate::_onUpdate);
}

void SceneEventAfterUpdate::Describe(Type<SceneEventAfterUpdate>& type) {
    type.Field("_afterUpdate", &SceneEventAfterUpdate::_afterUpdate);
}

// The events form two pairs, one for focus and one for pause. The flag passed to the callback
// picks one of the pair, so a single call never raises both.
void AppStateEvents::Describe(Type<AppStateEvents>& type) {
    type.Base<TracedRelay>()
        .Field("OnAppFocusEvent", &AppStateEvents::OnAppFocusEvent)
        .Field("OnAppUnfocusEvent", &AppStateEvents::OnAppUnfocusEvent)
        .Field("OnAppPausedEvent", &AppStateEvents::OnAppPausedEvent)
        .Field("OnAppUnpausedEvent", &AppStateEvents::OnAppUnpausedEvent);
}

} // namespace Zelvo::Utils::SceneEvents
