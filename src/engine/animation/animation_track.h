// Plays a skeleton's animations one after another, fading from each into the next.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_data.h"

namespace strandix {

// What the animations lay over the skeleton at one moment, by bone and by slot.
struct AnimatedPose {
    std::vector<BonePose> bones;
    std::vector<float> slotAlphas;
};

// Naming an animation that the skeleton lacks throws std::invalid_argument.
class AnimationTrack {
public:
    explicit AnimationTrack(const SkeletonData& data);

    // Replaces what is playing or queued. An animation that plays once holds its last pose.
    void Play(std::string_view animation, Playback playback);
    // Follows when what is ahead of it has played through once.
    void Queue(std::string_view animation, Playback playback);
    // Empty before anything has played.
    std::string_view Current() const;

    // Seconds that one animation takes to fade into another.
    void SetDefaultMix(float seconds) { m_DefaultMix = seconds; }
    void SetMix(std::string_view from, std::string_view to, float seconds);

    void Advance(float deltaTime);
    const AnimatedPose& Pose() const { return m_Pose; }

private:
    struct Entry {
        const SkeletonClip* clip = nullptr;
        Playback playback = Playback::Once;
    };
    struct Mix {
        const SkeletonClip* from;
        const SkeletonClip* to;
        float seconds;
    };

    const SkeletonClip& Clip(std::string_view name) const;
    float MixInto(const SkeletonClip& next) const;
    void Begin(Entry entry);
    void Sample();

    const SkeletonData& m_Data;
    std::vector<Mix> m_Mixes;
    float m_DefaultMix = 0;

    Entry m_Current;
    std::vector<Entry> m_Queue;
    double m_Time = 0;
    float m_MixDuration = 0;
    AnimatedPose m_Pose;
    AnimatedPose m_FadingPose;
};

}  // namespace strandix
