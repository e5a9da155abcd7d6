/*
 * Stores an accepted gadget in a socket once it has hovered there long enough, even out of another
 * interactor's hold. OnHoverEntered claims the object in a table that the sockets share, and
 * BeginStoreWait starts a timed routine; when that ends, StoreGadgetInSocket checks everything
 * again, frees the object from its holder and selects it. A claim keeps other sockets from
 * selecting the object, and ends when the object leaves or is selected, or when the wait fails or
 * the socket is disabled. Two cooldowns follow a store and a grab.
 */
#include "interaction/sockets/FilteredSocketInteractor.h"

#include "base/ScopeExit.h"
#include "engine/xr/interaction/InteractionManager.h"
#include "engine/xr/interactors/InputInteractor.h"
#include "interaction/ComponentBeside.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactors {
namespace {

constexpr LogLevel Warning = LogLevel::Warning;

/// Which socket has claimed which object, by the instance id of the object's transform.
struct ClaimTable : std::unordered_map<int, Ref<FilteredSocketInteractor>> {};

// The table belongs to the application and not to a socket, so a socket has to remove its own
// claims before it goes away.
ClaimTable& ObjectsBeingProcessed() { return App().Shared<ClaimTable>(); }

Ref<FilteredSocketInteractor> ClaimantOf(int key) {
    const ClaimTable& claims = ObjectsBeingProcessed();
    // A find, because operator[] would add an empty claim for each object that is merely asked
    // about.
    const auto claim = claims.find(key);
    return claim == claims.end() ? nullptr : claim->second;
}

} // namespace

void StoreOnContactTimeBasedOnCondition::Describe(Type<StoreOnContactTimeBasedOnCondition>& type) {
    type.Field("condition", &StoreOnContactTimeBasedOnCondition::condition)
        .Field("storeOnContactTime", &StoreOnContactTimeBasedOnCondition::storeOnContactTime);
}

// Copies what the wait needs later, when the event's arguments are gone. The id is read from
// InteractableTransform, so that member has to be declared before InteractableInstanceId: members
// are initialised in the order of their declaration.
FilteredSocketInteractor::CapturedHoverEventData::CapturedHoverEventData(const InteractionArgs& args)
    : InteractableObject(args.interactable),
      Manager(args.manager),
      InteractableTransform(args.interactable->GetTransform()),
      InteractableName(args.interactable->Name()),
      InteractableInstanceId(InteractableTransform->InstanceId()) {}

void FilteredSocketInteractor::Describe(Type<FilteredSocketInteractor>& type) {
    using Self = FilteredSocketInteractor;
    DescribeFilter(type.Base<SocketInteractor>());
    // The _storeOnContact field is bound directly, while the StoreOnContact property goes through
    // SetStoreOnContact and so obeys the lock.
    type.Field("_storeOnContact", &Self::_storeOnContact)
        .Field("lockStoreOnContact", &Self::lockStoreOnContact)
        .Field("afterStoreCooldownTime", &Self::afterStoreCooldownTime)
        .Field("defaultStoreOnContactAfterTime", &Self::defaultStoreOnContactAfterTime)
        .Field("defaultAfterGrabCooldownTime", &Self::defaultAfterGrabCooldownTime)
        .Field("storeOnContactCondition", &Self::storeOnContactCondition)
        .Field("storeOnContactTimesBasedOnConditions", &Self::storeOnContactTimesBasedOnConditions)
        .Property("StoreOnContact", &Self::StoreOnContact, &Self::SetStoreOnContact)
        .Property("IsProtectedFromAutoPickUp", &Self::IsProtectedFromAutoPickUp)
        .Property("IsInAfterGrabCooldown", &Self::IsInAfterGrabCooldown)
        .Operation("AddAcceptedGadgetTag", &Self::AddAcceptedGadgetTag)
        .Operation("RemoveAcceptedGadgetTag", &Self::RemoveAcceptedGadgetTag);
}

// Ignored while locked. Turning it off keeps new claims from being made, but does not stop a wait
// that has already begun.
void FilteredSocketInteractor::SetStoreOnContact(bool stores) {
    if (!lockStoreOnContact) _storeOnContact = stores;
}

// True only while the first interactor that selects the object is a socket of this kind in its
// cooldown after storing. An object that nobody holds is not protected.
bool FilteredSocketInteractor::Protects(const BaseInteractable& interactable) {
    const auto socket = interactable.FirstSelecting().As<FilteredSocketInteractor>();
    return socket && socket->isProtectedFromAutoPickUp;
}

StoreOnContactProgressInfo FilteredSocketInteractor::GetStoreOnContactProgress() const {
    // The remembered id alone is not enough: OnSelectEntered drops the claim but leaves the id in
    // place. A claim without a running routine is no progress either, as when the condition kept
    // the wait from starting.
    const bool isInProgress = currentStoreOnContactObjectId && HasClaimOn(*currentStoreOnContactObjectId) &&
                              storeOnContactRoutine.IsRunning();
    return StoreOnContactProgressInfo::Of(isInProgress, storeOnContactStartTime, currentStoreOnContactAfterTime);
}

// Searches by socket, though the table is keyed by object. MayClaim refuses a second object while
// a first is claimed, so there is at most one match to find.
std::optional<int> FilteredSocketInteractor::GetCurrentProcessingObjectId() const {
    for (const auto& [key, socket] : ObjectsBeingProcessed()) {
        if (socket == this) return key;
    }
    return std::nullopt;
}

bool FilteredSocketInteractor::CanHover(Ref<BaseInteractable> interactable) {
    // A socket that already holds something hovers nothing, so no wait can begin for a second
    // object.
    return !HasSelection() && Accepts(interactable) && SocketInteractor::CanHover(interactable);
}

bool FilteredSocketInteractor::CanSelect(Ref<BaseInteractable> interactable) {
    const Ref<Gadget> gadget = ComponentBeside<Gadget>(interactable);
    if (!gadget) return false;
    // Only another socket's claim bars the way. This socket's own claim does not, which lets
    // StoreGadgetInSocket ask here while it still has one.
    if (const Ref<FilteredSocketInteractor> rival = RivalFor(interactable->GetTransform().InstanceId())) {
        Say<Warning>("CanSelect rechazado - objeto está siendo procesado por socket: {}", rival->Name());
        return false;
    }
    return AcceptsGadget(*gadget) && SocketInteractor::CanSelect(interactable);
}

void FilteredSocketInteractor::OnDisable() {
    // Frees the claimed object for other sockets, which would otherwise go on refusing it.
    CleanupSocketFromDictionary();
    SocketInteractor::OnDisable();
}

void FilteredSocketInteractor::OnDestroy() {
    CleanupSocketFromDictionary();
    SocketInteractor::OnDestroy();
}

void FilteredSocketInteractor::OnHoverEntered(const HoverEnterArgs& args) {
    const CapturedHoverEventData captured(args);
    const std::string& name = captured.InteractableName;
    const int key = captured.InteractableInstanceId;
    Say("OnHoverEntered START - Objeto: {} (ID: {})", name, key);
    SocketInteractor::OnHoverEntered(args);
    // An object that is already stored here needs no claim, and a wait for it would only repeat
    // the feedback.
    if (IsSelecting(args.interactable)) {
        return Say("Objeto {} YA está seleccionado por este socket. Ignorando OnHoverEntered para evitar feedback "
                   "repetido.",
                   name);
    }

    CleanupInvalidEntries();
    ClaimTable& claims = ObjectsBeingProcessed();
    Say("Diccionario actual: {} entradas", claims.size());
    // The filter comes first, so an object that would not be accepted never gets as far as the
    // messages about rivals and busy sockets.
    if (!PassesFilter(captured) || !MayClaim(captured)) return;

    claims[key] = this;
    currentStoreOnContactObjectId = key;
    Say("Objeto {} (ID: {}) REGISTRADO en diccionario para StoreOnContact. Total entradas: {}", name, key,
        claims.size());
    // The condition decides only whether the wait starts, and is read just this once. The claim
    // stands either way, so other sockets are refused the object while it stays here.
    if (!storeOnContactCondition || storeOnContactCondition->Value()) BeginStoreWait(captured);
}

void FilteredSocketInteractor::OnHoverExited(const HoverExitArgs& args) {
    const CapturedHoverEventData leaving(args);
    const std::string& name = leaving.InteractableName;
    const int key = leaving.InteractableInstanceId;
    SocketInteractor::OnHoverExited(args);
    // The remembered id and the claim are tested separately, because one can outlast the other:
    // after OnSelectEntered the id may remain with no claim. An object that is neither changes
    // nothing, so the wait for another one goes on.
    if (currentStoreOnContactObjectId == key) {
        if (storeOnContactRoutine.IsRunning()) {
            Say("OnHoverExited - Objeto {} (ID: {}) salió del trigger DURANTE StoreOnContact. CANCELANDO corrutina.",
                name, key);
        }
        std::exchange(storeOnContactRoutine, {}).Stop();
        currentStoreOnContactObjectId.reset();
    }

    if (!HasClaimOn(key)) return;
    if (storeOnContactRoutine.IsRunning()) {
        Say("Objeto {} salió del trigger, CANCELANDO corrutina StoreOnContact (cleanup del diccionario)", name);
    }
    std::exchange(storeOnContactRoutine, {}).Stop();
    ObjectsBeingProcessed().erase(key);
    Say("Objeto {} salió del trigger, limpiando diccionario y estado. Entradas restantes: {}", name,
        ObjectsBeingProcessed().size());
}

void FilteredSocketInteractor::OnSelectEntered(const SelectEnterArgs& args) {
    const CapturedHoverEventData selected(args);
    Say("OnSelectEntered - Objeto: {}, Interactor: {}", selected.InteractableName, NameOf(args.interactor));
    SocketInteractor::OnSelectEntered(args);
    // After StoreGadgetInSocket the claim is already gone and this returns. It matters when the
    // object gets selected by some other path while its wait is running.
    if (!HasClaimOn(selected.InteractableInstanceId)) return;
    ObjectsBeingProcessed().erase(selected.InteractableInstanceId);
    Say("Objeto {} seleccionado exitosamente, limpiando diccionario. Entradas restantes: {}", selected.InteractableName,
        ObjectsBeingProcessed().size());
}

void FilteredSocketInteractor::OnSelectExited(const SelectExitArgs& args) {
    Say("OnSelectExited - Objeto: {}", NameOf(args.interactable));
    SocketInteractor::OnSelectExited(args);
    // Read after this socket's exit, so the first interactor still selecting the object is whoever
    // has it now. An input interactor there means that a player took it.
    const bool wasGrabbed = args.interactable && args.interactable->FirstSelecting().As<InputInteractor>();
    // A listener may have hidden the socket now that it is empty, and then no routine can run on it.
    if (wasGrabbed && _storeOnContact && defaultAfterGrabCooldownTime > 0 && Owner().IsActiveInScene()) {
        // Without this pause the object, still close to the socket in the player's hand, could be
        // claimed again at once.
        StartRoutine(C_AfterGrabCooldown());
        Say("Objeto agarrado por jugador, iniciando cooldown de {}s", ToText(defaultAfterGrabCooldownTime));
    } else {
        Say("OnSelectExited sin cooldown - objeto no fue agarrado por jugador");
    }
}

void FilteredSocketInteractor::CleanupInvalidEntries() {
    // A claim whose socket no longer exists reads as null.
    std::erase_if(ObjectsBeingProcessed(), [](const auto& claim) { return !claim.second; });
}

void FilteredSocketInteractor::CleanupSocketFromDictionary() {
    const auto removed =
        std::erase_if(ObjectsBeingProcessed(), [this](const auto& claim) { return claim.second == this; });
    // OnDisable and OnDestroy both come here, and the second finds nothing left to remove and
    // stays silent.
    if (removed > 0) Say("Limpiadas {} entradas del diccionario al desactivar/destruir socket", removed);
}

bool FilteredSocketInteractor::HasClaimOn(int key) const { return ClaimantOf(key) == this; }

// None both for an unclaimed object and for one that this socket has claimed itself.
Ref<FilteredSocketInteractor> FilteredSocketInteractor::RivalFor(int key) const {
    const Ref<FilteredSocketInteractor> claimant = ClaimantOf(key);
    return claimant == this ? nullptr : claimant;
}

void FilteredSocketInteractor::GiveUp(int key) {
    // By now another socket may hold the claim, and erasing without this check would take it away
    // from that one.
    if (HasClaimOn(key)) ObjectsBeingProcessed().erase(key);
    currentStoreOnContactObjectId.reset();
}

bool FilteredSocketInteractor::PassesFilter(const CapturedHoverEventData& captured) const {
    const Ref<Gadget> gadget = ComponentBeside<Gadget>(captured.InteractableTransform);
    if (!gadget) {
        Say<Warning>("Objeto {} no tiene componente Gadget", captured.InteractableName);
        return false;
    }
    const std::string tag = ValueText(gadget->GetGadgetTag());
    const std::string settings = fmt::format("lista vacía: {}, _emptyListIsAcceptedGadget: {}",
                                             ToText(_acceptedGadgets.empty()), ToText(_emptyListIsAcceptedGadget));
    if (!Accepts(gadget)) {
        Say("Gadget {} no está en lista de aceptados ({})", tag, settings);
        return false;
    }
    Say("Gadget {} ACEPTADO ({}, en lista: {})", tag, settings, ToText(gadget->HasTagIn(_acceptedGadgets)));
    return true;
}

// May log, but changes nothing; the caller makes the claim. A socket with a claim on object 41
// refuses object 57, yet lets 41 through again, which then restarts its wait.
bool FilteredSocketInteractor::MayClaim(const CapturedHoverEventData& captured) const {
    const std::string& name = captured.InteractableName;
    const int key = captured.InteractableInstanceId;
    if (const std::optional<int> busyWith = GetCurrentProcessingObjectId(); busyWith && busyWith != key) {
        Say<Warning>("Socket ocupado procesando otro objeto (ID: {}). Rechazando: {} (ID: {})", *busyWith, name, key);
        return false;
    }
    if (const Ref<FilteredSocketInteractor> rival = RivalFor(key)) {
        Say<Warning>("Objeto {} (ID: {}) ya está siendo procesado por socket: {}. Ignorando.", name, key,
                     rival->Name());
        return false;
    }
    // Tested after the two refusals above, so those are logged even by a socket that does not
    // store on contact.
    if (!_storeOnContact) return false;
    if (isInAfterGrabCooldown) Say("En cooldown después de grab, ignorando Store On Contact para {}", name);
    return !isInAfterGrabCooldown;
}

void FilteredSocketInteractor::BeginStoreWait(const CapturedHoverEventData& captured) {
    if (storeOnContactRoutine.IsRunning()) {
        Say("Cancelando corrutina previa antes de iniciar nueva para {}", captured.InteractableName);
        storeOnContactRoutine.Stop();
    }
    // The start and the length are kept for GetStoreOnContactProgress. A wait of 1.5 s begun at
    // 12.0 has taken 0.6 s at 12.6, which is a progress of 0.4.
    storeOnContactStartTime = App().GetClock().Time();
    currentStoreOnContactAfterTime = ChooseStoreTime();
    storeOnContactRoutine = StartRoutine(C_StoreOnContactAfterTime(currentStoreOnContactAfterTime, captured));
    Say("Corrutina StoreOnContact iniciada para {} con tiempo {}s", captured.InteractableName,
        ToText(currentStoreOnContactAfterTime));
}

float FilteredSocketInteractor::ChooseStoreTime() const {
    // The first condition that holds wins, so the order of the list matters. With 2 s (false), 0.5
    // s (true) and 3 s (true) the wait is 0.5 s. Entries without a condition are skipped, and the
    // default applies if none holds.
    for (const auto& [condition, seconds] : storeOnContactTimesBasedOnConditions) {
        if (!condition || !condition->Value()) continue;
        Say("Condición {} cumplida. Usando tiempo de Store On Contact: {}s", condition->Name(), ToText(seconds));
        return seconds;
    }
    return defaultStoreOnContactAfterTime;
}

// Takes the captured data by value, so that the coroutine keeps its own copy. A reference would
// dangle, since OnHoverEntered returns long before the wait ends.
Routine FilteredSocketInteractor::C_StoreOnContactAfterTime(float seconds, CapturedHoverEventData captured) {
    co_await Seconds(seconds);
    StoreGadgetInSocket(captured);
}

void FilteredSocketInteractor::StoreGadgetInSocket(const CapturedHoverEventData& captured) {
    const std::string& name = captured.InteractableName;
    const int key = captured.InteractableInstanceId;
    // The object may have left, been selected or lost its claim during the wait, so nothing from
    // before it is taken for granted.
    if (!IsStillStorable(captured)) return GiveUp(key);

    Say("StoreGadgetInSocket INICIO - Socket: {}, Objeto: {}", Name(), name);
    // The claim is still in place here, so other sockets refuse the object while it is between
    // holders.
    TakeFromHolder(captured);
    if (!CanSelect(captured.InteractableObject)) {
        Say<Warning>("StoreGadgetInSocket ABORTADO - CanSelect retornó false para {}", name);
        return GiveUp(key);
    }

    if (ObjectsBeingProcessed().erase(key) > 0) {
        Say("Removido objeto {} (ID: {}) del diccionario. Entradas restantes: {}", name, key,
            ObjectsBeingProcessed().size());
    }
    // With the claim and the id both cleared before SelectEnter, an OnHoverExited raised by the
    // selection finds nothing to cancel. Otherwise it would stop the very routine that is running
    // this code.
    currentStoreOnContactObjectId.reset();
    StartRoutine(C_ActivationCooldown());
    Say("Llamando SelectEnter para almacenar {} en {}", name, Name());
    captured.Manager->SelectEnter(this, captured.InteractableObject);
    Say("SelectEnter completado para {}", name);
}

// Logs the first reason that fails. The claim is tested first, as its absence means that the wait
// was overtaken by another event.
bool FilteredSocketInteractor::IsStillStorable(const CapturedHoverEventData& captured) {
    const std::string& name = captured.InteractableName;
    if (!HasClaimOn(captured.InteractableInstanceId)) {
        Say<Warning>("StoreGadgetInSocket ABORTADO - Este socket ya no está procesando el objeto {} (ID: {}). "
                     "Probablemente salió del trigger antes de completar la corrutina.",
                     name, captured.InteractableInstanceId);
    } else if (!IsHovering(captured.InteractableObject)) {
        Say<Warning>("StoreGadgetInSocket ABORTADO - El objeto {} ya no está hovering este socket. Limpiando estado.",
                     name);
    } else if (!Carries<BaseInteractable>(captured.InteractableTransform)) {
        Say<LogLevel::Error>("StoreGadgetInSocket ABORTADO - No se pudo obtener SelectInteractable del objeto {}",
                             name);
    } else {
        return true;
    }
    return false;
}

/// The manager may refuse, and then the object is still held.
void FilteredSocketInteractor::TakeFromHolder(const CapturedHoverEventData& captured) const {
    const Ref<BaseInteractor> holder = captured.InteractableObject->FirstSelecting();
    if (!holder) return;
    // Copied before the exit, so the last message does not depend on the holder still being there.
    const std::string holderName = holder->Name();
    Say("Objeto {} está siendo seleccionado por {}. Forzando salida...", captured.InteractableName, holderName);
    captured.Manager->SelectExit(holder, captured.InteractableObject);
    Say("Forzada salida de {} del objeto {}", holderName, captured.InteractableName);
}

// Deactivating the socket cuts a cooldown short, and must not leave its flag set for good.

Routine FilteredSocketInteractor::C_ActivationCooldown() {
    isProtectedFromAutoPickUp = true;
    // The guard lives in the coroutine's frame, so it runs at the normal end and also when the
    // frame is destroyed halfway.
    const ScopeExit end([this] { isProtectedFromAutoPickUp = false; });
    co_await Seconds(afterStoreCooldownTime);
}

Routine FilteredSocketInteractor::C_AfterGrabCooldown() {
    // MayClaim reads this flag. Its end claims nothing by itself: an object that came in during
    // the cooldown has to enter again.
    isInAfterGrabCooldown = true;
    const ScopeExit end([this] { isInAfterGrabCooldown = false; });
    co_await Seconds(defaultAfterGrabCooldownTime);
    Say("Cooldown después de grab terminado");
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactors
