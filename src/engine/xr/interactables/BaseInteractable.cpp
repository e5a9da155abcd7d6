/*
 * Ties an interactable to its manager through its colliders. Join enters each collider's id in the
 * manager's lookup, and OnDestroy cancels what is under way and then takes those ids out.
 */
#include "engine/xr/interactables/BaseInteractable.h"

#include "engine/xr/interaction/InteractionLedger.h"
#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::Engine {

BaseInteractable::~BaseInteractable() { InteractionLedger::Forget(*this); }

void BaseInteractable::Describe(Type<BaseInteractable>& type) {
    type.Base<InteractionMember>()
        .Field("colliders", &BaseInteractable::_colliders)
        .Field("selectMode", &BaseInteractable::selectMode)
        .Field("Activated", &BaseInteractable::Activated)
        .Field("Deactivated", &BaseInteractable::Deactivated);
}

void BaseInteractable::Join(InteractionManager& manager) {
    if (_colliders.empty()) CollectColliders();
    // Counting starts at 1, which leaves 0 to mean not yet joined.
    _joinOrder = ++manager._joinedInteractables;
    manager.Wake(*this);
    for (const Ref<Collider>& collider : _colliders) {
        // The ids are kept separately so that OnDestroy can erase the entries without needing the
        // colliders.
        if (collider) manager._byCollider[_colliderIds.emplace_back(collider->InstanceId())] = this;
    }
}

void BaseInteractable::CollectColliders() {
    _colliders = GetComponentsInChildren<Collider>(Include::Inactive);
    std::erase_if(_colliders, [this](const Ref<Collider>& collider) {
        // The nearest interactable at or above a collider claims it. Owners are compared, not
        // components, so two interactables on one object both keep its colliders.
        return &collider->GetComponentInParents<BaseInteractable>(Include::Inactive)->Owner() != &Owner();
    });
    const auto isTrigger = [](const Ref<Collider>& collider) { return collider->IsTrigger(); };
    // One solid collider is enough to drop the triggers; if all are triggers, they stay.
    if (!std::ranges::all_of(_colliders, isTrigger)) std::erase_if(_colliders, isTrigger);
}

void BaseInteractable::OnDestroy() {
    InteractionLedger::Get().CancelAll(*this);
    if (const Ref<InteractionManager> manager = JoinedManager()) {
        for (const int id : _colliderIds) manager->_byCollider.erase(id);
    }
}

} // namespace Zelvo::Engine
