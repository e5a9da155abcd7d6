/*
 * Keeps what interactors have in common: the list of what is in reach, the queries on what is
 * hovered or held, and manual selections. UpdateTargets rebuilds the target list from nothing
 * through FindTargets, which a derived class may replace. The hovered and selected lists are only
 * read here: requests go to the manager, and the lists tell afterwards whether one was granted.
 * The base search works on the trigger colliders that OnEnable gathered.
 */
#include "engine/xr/interactors/BaseInteractor.h"

#include "engine/xr/interaction/InteractionLedger.h"
#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::Engine {
namespace {

std::vector<Ref<Collider>> TriggersAmong(std::vector<Ref<Collider>> colliders) {
    std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider->IsTrigger(); });
    return colliders;
}

/// To the nearest surface and then, for a point that is inside several things, to the origin.
std::pair<float, float> DistanceTo(const BaseInteractable& interactable, Vector3 point) {
    // An interactable without an enabled collider keeps Infinity and sorts behind those that have
    // one.
    float nearest = Infinity;
    for (const Ref<Collider>& collider : interactable.Colliders()) {
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        nearest = std::min(nearest, glm::distance(point, collider->ClosestPoint(point)));
    }
    // Pairs compare by the first number and then by the second. Inside two things both first
    // numbers are 0, so an origin 0.1 away beats one 0.3 away.
    return {nearest, glm::distance(point, interactable.GetTransform().Position())};
}

} // namespace

BaseInteractor::~BaseInteractor() { InteractionLedger::Forget(*this); }

void BaseInteractor::Describe(Type<BaseInteractor>& type) {
    type.Base<InteractionMember>()
        .Field("attachTransform", &BaseInteractor::_attachTransform)
        .Field("allowHover", &BaseInteractor::_allowHover)
        .Field("allowSelect", &BaseInteractor::_allowSelect)
        .Operation("SetAllowHover", &BaseInteractor::SetAllowHover)
        .Operation("SetAllowSelect", &BaseInteractor::SetAllowSelect)
        .Operation("StartManualInteraction", &BaseInteractor::StartManualInteraction)
        .Operation("EndManualInteraction", &BaseInteractor::EndManualInteraction);
}

Ref<BaseInteractable> BaseInteractor::FirstHovered() const { return _hovered.empty() ? nullptr : _hovered.front(); }
Ref<BaseInteractable> BaseInteractor::FirstSelected() const { return _selected.empty() ? nullptr : _selected.front(); }

bool BaseInteractor::IsHovering(Ref<BaseInteractable> interactable) const {
    return interactable && std::ranges::count(_hovered, interactable) > 0;
}

// False for an empty reference, which is how IsInManualInteraction gives false while there is no
// manual target.
bool BaseInteractor::IsSelecting(Ref<BaseInteractable> interactable) const {
    return interactable && std::ranges::count(_selected, interactable) > 0;
}

bool BaseInteractor::SharesLayerWith(const BaseInteractable& interactable) const {
    // One common bit is enough: 0b0110 and 0b0011 share 0b0010. A mask of 0 shares a layer with
    // nothing.
    return (interactionLayers.bits & interactable.interactionLayers.bits) != 0;
}

Transform& BaseInteractor::AttachTransform() {
    if (!_attachTransform) _attachTransform = SceneObject::Create("Attach", GetTransform())->GetTransform();
    return *_attachTransform;
}

void BaseInteractor::StartManualInteraction(Ref<BaseInteractable> interactable) {
    // Set ahead of the request, so that the selection counts as manual from the moment it is
    // listed.
    _manualTarget = interactable;
    Manager()->SelectEnter(this, interactable);
    // The manager may refuse. A target that stayed set would make a later selection of the same
    // object by input count as manual.
    if (!IsSelecting(_manualTarget)) _manualTarget = nullptr;
}

void BaseInteractor::EndManualInteraction() {
    // The argument is evaluated before the call, so the target is already empty while SelectExit
    // runs.
    if (IsInManualInteraction()) Manager()->SelectExit(this, std::exchange(_manualTarget, {}));
}

void BaseInteractor::OnEnable() {
    InteractionMember::OnEnable();
    _zone = TriggersAmong(GetComponents<Collider>());
    if (_zone.empty()) _zone = TriggersAmong(GetComponentsInChildren<Collider>(Include::Inactive));
}

void BaseInteractor::OnDestroy() { InteractionLedger::Get().CancelAll(*this); }

void BaseInteractor::Join(InteractionManager& manager) { manager._interactors.emplace_back(this); }

void BaseInteractor::UpdateTargets(const OverlapSurvey& survey) {
    // A manual selection may also have ended without EndManualInteraction. Its target is dropped
    // here, before the same object can be selected again by other means.
    if (!IsInManualInteraction()) _manualTarget = nullptr;
    _targets.clear();
    // While disabled it is left with an empty list, not with the targets of an earlier frame.
    if (IsActiveAndEnabled()) FindTargets(survey, _targets);
}

void BaseInteractor::FindTargets(const OverlapSurvey& survey, Interactables& targets) {
    for (const Ref<Collider>& zone : _zone) {
        if (!zone) continue;
        for (const Ref<Collider>& collider : survey.Overlapping(*zone, {LayerMask::Everything()})) {
            const Ref<BaseInteractable> target = TargetOf(*collider);
            // An interactable with several colliders in the zone, or in several zones, is listed
            // once.
            if (target && std::ranges::count(targets, target) == 0) targets.push_back(target);
        }
    }
    if (targets.size() < 2) return;
    const Vector3 point = GetTransform().Position();
    std::ranges::stable_sort(targets, {}, [&](const auto& target) { return DistanceTo(*target, point); });
}

Ref<BaseInteractable> BaseInteractor::TargetOf(const Collider& collider) {
    const Ref<BaseInteractable> target = Manager()->InteractableOf(collider);
    return target && SharesLayerWith(*target) && !GetTransform().IsWithin(target->GetTransform()) ? target : nullptr;
}

bool BaseInteractor::MayTake(Ref<BaseInteractable> target) {
    // The target list may be older than this call, so existence and activity are tested again, and
    // before the reference is followed.
    return target && target->IsActiveAndEnabled() && InteractionManager::CanSelect(*this, *target);
}

} // namespace Zelvo::Engine
