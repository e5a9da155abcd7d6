#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// Motion over time for an object and its descendants, with events along the way.
class AnimationClip : public Asset {
public:
    enum class Property { Position, Rotation, Scale };

    /// Drives one local property of one transform. An axis without keys is left alone; rotations are Euler angles.
    struct Channel {
        static void Describe(Type<Channel>& type);

        std::string path; ///< From the animated object; empty for that object itself.
        Property property = Property::Position;
        Curve x, y, z;
    };

    /// A text that is sent at a time, in seconds.
    struct Cue {
        static void Describe(Type<Cue>& type) { type.Field("time", &Cue::time).Field("text", &Cue::text); }

        float time = 0;
        std::string text;
    };

    static void Describe(Type<AnimationClip>& type);

    /// Poses `root` as at a time, in seconds. A channel whose path names nothing is passed over.
    void Sample(Transform& root, float time) const;
    /// The texts of the events that are met on the way between two times, in that order. `from` itself counts only
    /// when asked to. The times of a clip that loops may lie in any round.
    std::vector<std::string> EventsBetween(float from, float to, bool includesFrom) const;

    float length = 1;
    bool loop = false;
    std::vector<Channel> channels;
    std::vector<Cue> events;
};

/// Implemented by a component that hears the events of the clips that its object's animator plays.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const std::string& text) = 0;

protected:
    virtual ~AnimationEventReceiver() = default;
};

} // namespace Zelvo::Engine
