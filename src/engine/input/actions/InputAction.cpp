#include "engine/input/actions/InputAction.h"

#include "engine/input/InputSystem.h"

namespace Zelvo::Engine {
namespace {

double Now() { return App().GetClock().RealTime(); }

std::unique_ptr<InputInteraction> PlainInteractionOf(ActionType type) {
    if (type == ActionType::Button) return InputInteraction::ForButton();
    return type == ActionType::Value ? InputInteraction::ForValue() : InputInteraction::ForPassThrough();
}

} // namespace

std::deque<InputAction::Feed> InputAction::FeedsOf(const ActionDefinition& definition) {
    std::deque<Feed> feeds;
    const std::vector<InputBinding>& bindings = definition.bindings;
    for (auto head = bindings.begin(); head != bindings.end();) {
        if (head->isPartOfComposite) throw InputError(fmt::format("The part '{}' follows no composite", head->name));
        auto end = head + 1;
        while (head->isComposite && end != bindings.end() && end->isPartOfComposite) ++end;

        Feed feed{BindingSource({head, end}, definition.processors), InputInteraction::ParseList(head->interactions)};
        std::ranges::move(InputInteraction::ParseList(definition.interactions), std::back_inserter(feed.interactions));
        feeds.push_back(std::move(feed));
        head = end;
    }
    return feeds;
}

void InputAction::Define(ActionDefinition definition) {
    std::deque<Feed> feeds = FeedsOf(definition);
    Disable();
    _feeds = std::move(feeds);
    _plain = PlainInteractionOf(definition.type);
    _definition = std::move(definition);
}

void InputAction::SetFilter(BindingFilter filter) {
    _filter = std::move(filter);
    HandleDevicesChanged();
}

void InputAction::Enable() {
    if (IsEnabled()) return;
    _phase = ActionPhase::Waiting;
    Inputs().OnDevicesChanged.Add(this, &InputAction::HandleDevicesChanged);
    Inputs().OnUpdated.Add(this, &InputAction::HandleUpdate);
    Resolve();

    _isCheckDue = _definition.initialStateCheck || _definition.type == ActionType::Value;
    for (Feed& feed : _feeds) feed.last = _isCheckDue ? InputReading() : feed.source.Read();
    _lastPlain = _isCheckDue ? InputReading() : StrongestPlain();
}

void InputAction::Disable() {
    if (!IsEnabled()) return;
    Inputs().OnDevicesChanged.Remove(this, &InputAction::HandleDevicesChanged);
    Inputs().OnUpdated.Remove(this, &InputAction::HandleUpdate);
    Unlisten();
    for (Feed& feed : _feeds) Abort(feed);
    _plain->Abort();
    _steps.clear();
    _isUnderWay = false;

    const ActionPhase before = std::exchange(_phase, ActionPhase::Disabled);
    if (before == ActionPhase::Started || before == ActionPhase::Performed) {
        OnCanceled.InvokeContained({this, ActionPhase::Canceled, {}, Now()});
    }
}

bool InputAction::WasPerformedThisFrame() const { return _performedFrame == App().GetClock().FrameCount(); }

bool InputAction::IsPressed() const {
    return _definition.type == ActionType::Button ? _isUnderWay : Value().As<bool>();
}

InputValue InputAction::Value() const {
    if (!IsEnabled()) return {};
    if (const InputInteraction* engaged = EngagedInteraction()) return engaged->Value();
    return StrongestPlain().value;
}

void InputAction::Resolve() {
    Unlisten();
    for (Feed& feed : _feeds) {
        // A control that goes was not let go: it must not complete a tap, or perform a pass-through.
        if (feed.source.Resolve(_filter) && feed.source.Read().actuation == 0) Abort(feed);
        for (const Ref<InputControl>& control : feed.source.Controls()) _controls.push_back(control);
    }
    for (const Ref<InputControl>& control : _controls) control->OnChanged.Add(this, &InputAction::HandleControlChanged);
}

void InputAction::Unlisten() {
    for (const Ref<InputControl>& control : std::exchange(_controls, {})) {
        if (control) control->OnChanged.Remove(this, &InputAction::HandleControlChanged);
    }
}

void InputAction::Abort(Feed& feed) {
    for (const auto& interaction : feed.interactions) Weigh(*interaction, interaction->Abort());
    const bool wasMoved = std::exchange(feed.last, {}).actuation > 0;
    if (wasMoved && _definition.type == ActionType::PassThrough) Weigh(*_plain, _plain->Abort());
}

void InputAction::HandleDevicesChanged() {
    if (!IsEnabled()) return;
    Resolve();
    HandleControlChanged();
}

void InputAction::HandleControlChanged() {
    if (!IsEnabled()) return;
    const auto moves = [](InputReading& last, const InputReading& reading) {
        const InputReading before = std::exchange(last, reading);
        return before != reading && (before.actuation > 0 || reading.actuation > 0);
    };
    const bool passesThrough = _definition.type == ActionType::PassThrough;

    for (Feed& feed : _feeds) {
        if (!moves(feed.last, feed.source.Read())) continue;
        for (const auto& interaction : feed.interactions) Weigh(*interaction, interaction->Feed(feed.last, Now()));
        if (passesThrough && feed.interactions.empty()) Weigh(*_plain, _plain->Feed(feed.last, Now()));
    }
    if (!passesThrough && moves(_lastPlain, StrongestPlain())) Weigh(*_plain, _plain->Feed(_lastPlain, Now()));
    Announce();
}

void InputAction::HandleUpdate() {
    if (std::exchange(_isCheckDue, false)) return HandleControlChanged();
    if (!_isUnderWay) return;
    for (const Feed& feed : _feeds) {
        for (const auto& interaction : feed.interactions) Weigh(*interaction, interaction->Wait(Now()));
    }
    Announce();
}

InputReading InputAction::StrongestPlain() const {
    InputReading strongest;
    for (const Feed& feed : _feeds) {
        if (!feed.interactions.empty()) continue;
        const InputReading reading = feed.source.Read();
        if (reading.actuation > strongest.actuation) strongest = reading;
    }
    return strongest;
}

const InputInteraction* InputAction::EngagedInteraction() const {
    for (const Feed& feed : _feeds) {
        for (const auto& interaction : feed.interactions) {
            if (interaction->IsEngaged()) return interaction.get();
        }
    }
    return nullptr;
}

/// The action starts with the first of its interactions, performs with each, and ends with the last.
void InputAction::Weigh(const InputInteraction& interaction, Verdict verdict) {
    if (verdict == Verdict::Nothing) return;
    if (verdict != Verdict::Cancel && !std::exchange(_isUnderWay, true)) {
        _steps.emplace_back(ActionPhase::Started, interaction.Value());
    }
    if (verdict == Verdict::Perform || verdict == Verdict::Complete) {
        _steps.emplace_back(ActionPhase::Performed, interaction.Value());
    }
    if (_plain->IsEngaged() || EngagedInteraction()) return;
    _isUnderWay = false;
    _steps.emplace_back(verdict == Verdict::Cancel ? ActionPhase::Canceled : ActionPhase::Waiting, InputValue());
}

/// Callbacks run only here, when the state is settled. One that causes more steps announces the earlier ones first.
void InputAction::Announce() {
    for (const Ref self = this; self && !_steps.empty();) {
        const ActionContext context{self, _steps.front().first, _steps.front().second, Now()};
        _steps.erase(_steps.begin());
        _phase = context.phase;
        if (_phase == ActionPhase::Started) {
            OnStarted.InvokeContained(context);
        } else if (_phase == ActionPhase::Performed) {
            _performedFrame = App().GetClock().FrameCount();
            OnPerformed.InvokeContained(context);
        } else if (_phase == ActionPhase::Canceled) {
            OnCanceled.InvokeContained(context);
            if (self && _phase == ActionPhase::Canceled) _phase = ActionPhase::Waiting;
        }
    }
}

void Codec<InputAction>::Read(InputAction& action, const Json& node, Reader& reader) {
    ActionDefinition definition;
    Codec<ActionDefinition>::Read(definition, node, reader);
    try {
        action.Define(std::move(definition));
    } catch (const InputError& error) {
        throw ReadError(node, error.what());
    }
}

} // namespace Zelvo::Engine
