/*
 * Works out where tracks and timelines end, and turns animation content into a behaviour that
 * samples its clip on the owner. Times passed to the behaviour count from the start of the
 * timeline clip. Null tracks are passed over.
 */
#include "engine/animation/Timeline.h"

namespace Zelvo::Engine {
namespace {

class AnimationBehaviour final : public ClipBehaviour {
public:
    AnimationBehaviour(Ref<AnimationClip> clip, Ref<Transform> root) : _clip(clip), _root(root) {}

    void Evaluate(float time) override {
        if (_clip && _root) _clip->Sample(*_root, time);
    }

private:
    Ref<AnimationClip> _clip;
    Ref<Transform> _root;
};

} // namespace

void AnimationContent::Describe(Type<AnimationContent>& type) {
    type.Base<ClipContent>().Field("clip", &AnimationContent::clip);
}

std::unique_ptr<ClipBehaviour> AnimationContent::CreateBehaviour(SceneObject& owner) const {
    return std::make_unique<AnimationBehaviour>(clip, owner.GetTransform());
}

void TimelineClip::Describe(Type<TimelineClip>& type) {
    type.Field("displayName", &TimelineClip::displayName)
        .Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("content", &TimelineClip::content);
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.Field("name", &TimelineTrack::name).Field("clips", &TimelineTrack::clips);
}

float TimelineTrack::End() const {
    // The clips need not be in order of time, so the last in the list may not be the one that ends
    // latest.
    float end = 0;
    for (const TimelineClip& clip : clips) end = std::max(end, clip.End());
    return end;
}

TimelineClip& TimelineTrack::CreateClip(std::shared_ptr<ClipContent> content) {
    // With clips from 0 to 2 and from 1 to 4, the new one starts at 4. Set its duration before
    // adding the next, or that will start at the same time.
    clips.push_back({.start = End(), .content = std::move(content)});
    return clips.back();
}

float Timeline::Duration() const {
    float duration = 0;
    for (const auto& track : tracks) duration = std::max(duration, track ? track->End() : 0);
    return duration;
}

std::shared_ptr<TimelineTrack> Timeline::FindTrack(std::string_view name) const {
    const auto found = std::ranges::find_if(tracks, [&](const auto& track) { return track && track->name == name; });
    return found == tracks.end() ? nullptr : *found;
}

} // namespace Zelvo::Engine
