/*
 * Advances one playback for each controller layer in the animation phase: takes a due transition,
 * moves the playback, samples its clip onto the object and sends the passed cue texts to the
 * object's receivers. A playback has the same index as its layer. Flags and triggers are shared by
 * the layers, which run in order, so an earlier layer may use up a trigger before a later one
 * looks.
 */
#include "engine/animation/Animator.h"

namespace Zelvo::Engine {

void AnimatorController::Transition::Describe(Type<Transition>& type) {
    type.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("trigger", &Transition::trigger)
        .Field("flag", &Transition::flag)
        .Field("value", &Transition::value);
}

void AnimatorController::Layer::Describe(Type<Layer>& type) {
    type.Field("states", &Layer::states).Field("transitions", &Layer::transitions);
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed)
        .Operation("Play", [](Animator& animator, const std::string& state) { animator.Play(state); })
        .Operation("SetSpeed", &Animator::SetSpeed)
        .Operation("SetBool", &Animator::SetBool)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::OnEnable() {
    Initialize();
    App().On(Phase::Animation).Add(this, &Animator::Advance);
}

void Animator::OnDisable() { App().On(Phase::Animation).Remove(this, &Animator::Advance); }

void Animator::Initialize() {
    if (IsInitialized() || !_controller) return;
    for (const AnimatorController::Layer& layer : _controller->layers) {
        const auto first = layer.states.begin();
        // A layer without states still gets an empty playback, to keep the indices in step with
        // the controller's layers.
        _playbacks.push_back(layer.states.empty() ? Playback() : Playback{first->first, first->second});
    }
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Initialize();
    // A negative layer turns into a huge index, so the one bound check covers both ends.
    const auto index = static_cast<std::size_t>(layer);
    const Ref<AnimationClip>* clip =
        index < _playbacks.size() ? _controller->layers[index].states.Find(state) : nullptr;
    if (!clip) {
        Log::Warning(fmt::format("The animator of {} has no state '{}' on layer {}.", Name(), state, layer), this);
        return;
    }
    _playbacks[index] = {.state = state, .clip = *clip, .progress = normalizedTime, .announced = normalizedTime};
}

void Animator::StepTo(const std::string& state, int layer, float normalizedTime) {
    const auto index = static_cast<std::size_t>(layer);
    if (index >= _playbacks.size() || _playbacks[index].state != state) return Play(state, layer, normalizedTime);
    // `announced` stays behind, so that the next Move covers the whole stretch: from 0.2, a step
    // to 0.7 and a move of 0.1 send the events between 0.2 and 0.8.
    _playbacks[index].progress = normalizedTime;
}

void Animator::SetBool(const std::string& flag, bool value) {
    if (value) {
        _flags.insert(flag);
    } else {
        _flags.erase(flag);
    }
}

void Animator::Update(float seconds) {
    Initialize();
    for (std::size_t layer = 0; layer < _playbacks.size(); ++layer) {
        TakeTransition(layer);
        for (const std::string& text : Move(_playbacks[layer], seconds * _speed)) {
            for (const Ref<AnimationEventReceiver>& receiver : GetComponents<AnimationEventReceiver>()) {
                if (receiver) Contained(this, [&] { receiver->OnAnimationEvent(text); });
            }
        }
    }
}

void Animator::TakeTransition(std::size_t layer) {
    const std::string& state = _playbacks[layer].state;
    for (const AnimatorController::Transition& way : _controller->layers[layer].transitions) {
        if (!way.from.empty() && way.from != state) continue;
        // Testing a trigger uses it up, even where `to` is the present state. The `from` check has
        // to come before, or a transition of another state would swallow it.
        const bool isDue = way.trigger.empty() ? GetBool(way.flag) == way.value : _triggers.erase(way.trigger) > 0;
        // Not entering the present state again keeps a flag that stays set from restarting it at
        // every update.
        if (isDue && way.to != state) return Play(way.to, static_cast<int>(layer));
    }
}

std::vector<std::string> Animator::Move(Playback& playback, float seconds) {
    if (!playback.clip) return {};
    const AnimationClip& clip = *playback.clip;
    // Progress counts in clip lengths and is not wrapped for a loop: 2.25 is a quarter into the
    // third round.
    playback.progress += clip.length > 0 ? seconds / clip.length : 0;
    if (!clip.loop) playback.progress = Clamp01(playback.progress);
    clip.Sample(GetTransform(), playback.progress * clip.length);

    const float from = std::exchange(playback.announced, playback.progress);
    // Returning before `hasMoved` is set keeps an event at the point of entry pending while the
    // playback stands still, as at speed 0.
    if (from == playback.progress) return {};
    const bool isFirstMove = !std::exchange(playback.hasMoved, true);
    return clip.EventsBetween(from * clip.length, playback.progress * clip.length, isFirstMove);
}

} // namespace Zelvo::Engine
