/*
 * Poses a transform tree from a clip's curves and finds the cues that lie between two times.
 * Sample wraps a point in time into the clip, while EventsBetween measures distances in the
 * direction of play. Both are const, so the caller keeps the playing position.
 */
#include "engine/animation/AnimationClip.h"

namespace Zelvo::Engine {
namespace {

Vector3 Evaluate(const AnimationClip::Channel& channel, float time, Vector3 present) {
    const auto axis = [&](const Curve& curve, float value) {
        return curve.keys.empty() ? value : curve.Evaluate(time);
    };
    return {axis(channel.x, present.x), axis(channel.y, present.y), axis(channel.z, present.z)};
}

} // namespace

void AnimationClip::Channel::Describe(Type<Channel>& type) {
    type.Field("path", &Channel::path)
        .Field("property", &Channel::property)
        .Field("x", &Channel::x)
        .Field("y", &Channel::y)
        .Field("z", &Channel::z);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("channels", &AnimationClip::channels)
        .Field("events", &AnimationClip::events);
}

void AnimationClip::Sample(Transform& root, float time) const {
    // A time of exactly `length` is not wrapped, so a looping clip can show its last pose. At
    // length 2, a time of 2.5 becomes 0.5.
    if (loop && (time < 0 || time > length) && length > 0) time = Repeat(time, length);
    for (const Channel& channel : channels) {
        const Ref<Transform> target = channel.path.empty() ? root : root.Find(channel.path);
        if (!target) continue;
        switch (channel.property) {
        case Property::Position: target->SetLocalPosition(Evaluate(channel, time, target->LocalPosition())); break;
        case Property::Rotation:
            target->SetLocalEulerAngles(Evaluate(channel, time, target->LocalEulerAngles()));
            break;
        case Property::Scale: target->SetLocalScale(Evaluate(channel, time, target->LocalScale())); break;
        }
    }
}

std::vector<std::string> AnimationClip::EventsBetween(float from, float to, bool includesFrom) const {
    const float direction = Sign(to - from), reach = std::abs(to - from);
    std::vector<std::pair<float, std::string>> met;
    for (const Cue& cue : events) {
        // How far ahead the cue lies in the direction of travel. In a looping clip of length 2,
        // going from 1.5 to 2.5, a cue at 0.25 is -1.25 ahead, which wraps to 0.75 and is within
        // the reach of 1.
        float ahead = (cue.time - from) * direction;
        if (loop && length > 0) ahead = Repeat(ahead, length);
        // When `from` is left out, a cue there counts one full round later, or not at all without
        // a loop, where -1 fails the next test.
        if (ahead == 0 && !includesFrom) ahead = loop && length > 0 ? length : -1;
        if (ahead >= 0 && ahead <= reach) met.emplace_back(ahead, cue.text);
    }
    std::ranges::stable_sort(met, {}, &std::pair<float, std::string>::first);

    std::vector<std::string> texts;
    texts.reserve(met.size());
    for (auto& [ahead, text] : met) texts.push_back(std::move(text));
    return texts;
}

} // namespace Zelvo::Engine
