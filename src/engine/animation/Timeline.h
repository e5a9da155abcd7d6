#pragma once

#include "engine/animation/AnimationClip.h"

namespace Zelvo::Engine {

/// One clip of a timeline at work for one owner.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    /// The playing timeline has entered the clip, from either side. Evaluating alone never does this.
    virtual void OnClipStart() {}
    /// The timeline stands `time` seconds into the clip.
    virtual void Evaluate(float /*time*/) {}
};

/// What a timeline clip holds. Each kind is a registered record that names this one as its Base.
class ClipContent {
public:
    static void Describe(Type<ClipContent>&) {}
    virtual ~ClipContent() = default;

    /// `owner` is the object of the Sequencer.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(SceneObject& owner) const = 0;
};

/// Plays an animation clip on the timeline's owner.
class AnimationContent : public ClipContent {
public:
    static void Describe(Type<AnimationContent>& type);

    std::unique_ptr<ClipBehaviour> CreateBehaviour(SceneObject& owner) const override;

    Ref<AnimationClip> clip;
};

/// A stretch of a track, in seconds.
struct TimelineClip {
    static void Describe(Type<TimelineClip>& type);

    float End() const { return start + duration; }

    std::string displayName;
    float start = 0, duration = 0;
    std::shared_ptr<ClipContent> content;
};

/// A named row of clips.
class TimelineTrack {
public:
    static void Describe(Type<TimelineTrack>& type);
    virtual ~TimelineTrack() = default;

    float End() const;
    /// Adds a clip of no duration after the others. The reference is good until the next is added.
    TimelineClip& CreateClip(std::shared_ptr<ClipContent> content);

    std::string name;
    std::vector<TimelineClip> clips;
};

/// Tracks of clips, for a Sequencer to play.
class Timeline : public Asset {
public:
    static void Describe(Type<Timeline>& type) { type.Field("tracks", &Timeline::tracks); }

    /// Up to the end of the last clip.
    float Duration() const;
    /// The first of that name, or none.
    std::shared_ptr<TimelineTrack> FindTrack(std::string_view name) const;

    template <std::derived_from<TimelineTrack> Track>
    std::shared_ptr<TimelineTrack> CreateTrack(std::string name) {
        tracks.push_back(std::make_shared<Track>());
        tracks.back()->name = std::move(name);
        return tracks.back();
    }

    std::vector<std::shared_ptr<TimelineTrack>> tracks;
};

} // namespace Zelvo::Engine
