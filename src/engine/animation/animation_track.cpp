/*
 * Plays one animation at a time over a skeleton and keeps the resulting pose. Play and Queue
 * choose the clip, Advance moves the clock, and Sample rebuilds the pose for that time. On a
 * switch, Begin freezes the pose last sampled, and Sample blends away from it until the mix time
 * has run. Play does not sample, so the pose changes on the next Advance.
 */
#include "engine/animation/animation_track.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace strandix {
namespace {

float& PropertyOf(AnimatedPose& pose, const SkeletonClip::Timeline& timeline) {
    using enum SkeletonClip::Property;
    // Tested before the bone lookup, because here the target indexes the slots and not the bones.
    if (timeline.property == SlotAlpha) return pose.slotAlphas.at(timeline.target);
    BonePose& bone = pose.bones.at(timeline.target);
    switch (timeline.property) {
        case X: return bone.position.x;
        case Y: return bone.position.y;
        case ScaleX: return bone.scale.x;
        case ScaleY: return bone.scale.y;
        default: return bone.rotation;
    }
}

// `t` is the weight of `pose`, which is changed in place. Both poses need equal sizes, which holds
// because Sample sizes them from the same skeleton.
void BlendFrom(const AnimatedPose& from, AnimatedPose& pose, float t) {
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        BonePose& bone = pose.bones[i];
        bone.position = Lerp(from.bones[i].position, bone.position, t);
        bone.rotation = Lerp(from.bones[i].rotation, bone.rotation, t);
        bone.scale = Lerp(from.bones[i].scale, bone.scale, t);
    }
    for (std::size_t i = 0; i < pose.slotAlphas.size(); ++i) {
        pose.slotAlphas[i] = Lerp(from.slotAlphas[i], pose.slotAlphas[i], t);
    }
}

}  // namespace

AnimationTrack::AnimationTrack(const SkeletonData& data) : m_Data(data) {
    // Gives m_Pose its full size before Begin first copies it as the pose to fade from.
    Sample();
}

void AnimationTrack::Play(std::string_view animation, Playback playback) {
    // An unknown name throws before anything changes, so the current animation and the queue
    // survive a failed call.
    Begin({&Clip(animation), playback});
    m_Queue.clear();
}

void AnimationTrack::Queue(std::string_view animation, Playback playback) {
    if (!m_Current.clip) return Play(animation, playback);
    m_Queue.push_back({&Clip(animation), playback});
}

std::string_view AnimationTrack::Current() const {
    return m_Current.clip ? std::string_view(m_Current.clip->name) : std::string_view();
}

void AnimationTrack::SetMix(std::string_view from, std::string_view to, float seconds) {
    // Goes in front so that MixInto, which takes the first match, finds the latest setting for a
    // pair.
    m_Mixes.insert(m_Mixes.begin(), {&Clip(from), &Clip(to), seconds});
}

void AnimationTrack::Advance(float deltaTime) {
    if (!m_Current.clip) return;
    m_Time += deltaTime;
    while (!m_Queue.empty() && m_Time >= m_Current.clip->duration) {
        const double leftOver = m_Time - m_Current.clip->duration;
        Begin(m_Queue.front());
        m_Queue.erase(m_Queue.begin());
        m_Time = leftOver;
    }
    Sample();
}

const SkeletonClip& AnimationTrack::Clip(std::string_view name) const {
    const SkeletonClip* clip = m_Data.FindClip(name);
    if (!clip) throw std::invalid_argument("the skeleton has no animation named " + std::string(name));
    return *clip;
}

float AnimationTrack::MixInto(const SkeletonClip& next) const {
    if (!m_Current.clip) return 0;
    for (const Mix& mix : m_Mixes) {
        if (mix.from == m_Current.clip && mix.to == &next) return mix.seconds;
    }
    return m_DefaultMix;
}

// The new animation fades in from the pose on show, so cutting into a fade makes no jump.
void AnimationTrack::Begin(Entry entry) {
    // Must come before m_Current changes, since MixInto reads it as the clip being left.
    m_MixDuration = MixInto(*entry.clip);
    m_FadingPose = m_Pose;
    m_Current = entry;
    m_Time = 0;
}

void AnimationTrack::Sample() {
    // Starts from defaults, so a property without a timeline in this clip keeps nothing from an
    // earlier sample.
    m_Pose.bones.assign(m_Data.bones.size(), BonePose());
    m_Pose.slotAlphas.assign(m_Data.slots.size(), 1);
    if (!m_Current.clip) return;

    const double duration = m_Current.clip->duration;
    const bool loops = m_Current.playback == Playback::Loop && duration > 0;
    // With a duration of 2, time 5 samples at 1 when looping and holds at 2 otherwise. A zero
    // duration is kept from fmod, which would give NaN.
    const auto time = static_cast<float>(loops ? std::fmod(m_Time, duration) : std::min(m_Time, duration));
    for (const auto& timeline : m_Current.clip->timelines)
        PropertyOf(m_Pose, timeline) = timeline.curve.At(time);
    // A mix of 0.2 at time 0.05 gives weight 0.25. With a mix of 0 the test fails, which also
    // avoids dividing by zero.
    if (m_Time < m_MixDuration) BlendFrom(m_FadingPose, m_Pose, static_cast<float>(m_Time / m_MixDuration));
}

}  // namespace strandix
