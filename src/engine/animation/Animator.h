#pragma once

#include "engine/animation/AnimationClip.h"

#include <set>

namespace Zelvo::Engine {

/// The states that an animator can be in, layer by layer, and what takes it from one to another.
class AnimatorController : public Asset {
public:
    /// Taken when its trigger has been fired or, if it has none, while its flag has the value.
    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string from; ///< Empty for any other state.
        std::string to;
        std::string trigger;
        std::string flag;
        bool value = true;
    };

    struct Layer {
        static void Describe(Type<Layer>& type);

        OrderedMap<std::string, Ref<AnimationClip>> states; ///< It begins in the first. A state may have no clip.
        std::vector<Transition> transitions;
    };

    static void Describe(Type<AnimatorController>& type) { type.Field("layers", &AnimatorController::layers); }

    std::vector<Layer> layers; ///< A later one poses over an earlier.
};

/// Plays a controller's states on its object, in scaled time, while it is enabled.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Whether it has a controller and has been switched on.
    bool IsInitialized() const { return !_playbacks.empty(); }

    /// Enters a state at a point from 0, its start, to 1, its end. The pose follows with the next update.
    /// An unknown state or layer gives a warning.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    /// Moves the present state of a layer to a point as if it had played there: the next update sends the events
    /// on the way. In any other state it is Play.
    void StepTo(const std::string& state, int layer, float normalizedTime);
    /// Takes the transitions that are due, moves on by `seconds` at its speed, poses the object and sends the events
    /// that it passed.
    void Update(float seconds);

    /// Negative plays backwards.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool GetBool(const std::string& flag) const { return _flags.contains(flag); }
    void SetBool(const std::string& flag, bool value);
    /// It stays fired until a transition uses it.
    void SetTrigger(const std::string& trigger) { _triggers.insert(trigger); }

    /// Throws for a layer that it does not have.
    const std::string& StateName(int layer = 0) const { return _playbacks.at(static_cast<std::size_t>(layer)).state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        std::string state;
        Ref<AnimationClip> clip;
        float progress = 0;
        float announced = 0;   ///< The progress up to which events have been sent.
        bool hasMoved = false; ///< Until then, an event at the very point of entry is still to come.
    };

    void Initialize();
    void Advance() { Update(DeltaTime()); }
    void TakeTransition(std::size_t layer);
    std::vector<std::string> Move(Playback& playback, float seconds);

    Ref<AnimatorController> _controller;
    float _speed = 1;
    std::vector<Playback> _playbacks; ///< By layer.
    std::set<std::string> _flags, _triggers;
};

} // namespace Zelvo::Engine
