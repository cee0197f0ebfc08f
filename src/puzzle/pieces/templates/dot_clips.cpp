// The six animations of the jelly dot. Times are in seconds.
#include <string>
#include <utility>

#include "puzzle/pieces/dots/dot_rig.h"
#include "puzzle/pieces/templates/dot_skeleton.h"

namespace strandix {
namespace {

using Figure = DotAnatomy::Figure;
using Property = SkeletonClip::Property;
using Keys = std::vector<Curve::Key>;

// A dot bursts when the board plays the sound and the particles of a match.
constexpr float kBurstTime = 0.3f;
constexpr float kSplashEnd = 0.6f;

class ClipWriter {
public:
    ClipWriter(std::string_view name, float duration) : m_Clip{std::string(name), duration} {}

    void Key(int target, Property property, Curve curve) {
        m_Clip.timelines.push_back({target, property, std::move(curve)});
    }

    void Alpha(int slot, Curve alpha) { Key(slot, Property::SlotAlpha, std::move(alpha)); }

    void Scale(int bone, const Curve& scale) {
        Key(bone, Property::ScaleX, scale);
        Key(bone, Property::ScaleY, scale);
    }

    // What the bone gains in width it loses in height.
    void Squash(int bone, Keys width) {
        Key(bone, Property::ScaleX, Curve(width));
        for (Curve::Key& key : width) key.value = 1 / key.value;
        Key(bone, Property::ScaleY, Curve(width));
    }

    // The flash and the splash show only in the animations that key them.
    SkeletonClip Finish(const DotAnatomy& anatomy) {
        for (const Figure& figure : {anatomy.single, anatomy.pair}) {
            HideUnlessKeyed(figure.flashSlot);
            HideUnlessKeyed(figure.splashSlot);
        }
        return std::move(m_Clip);
    }

private:
    void HideUnlessKeyed(int slot) {
        for (const SkeletonClip::Timeline& timeline : m_Clip.timelines) {
            if (timeline.property == Property::SlotAlpha && timeline.target == slot) return;
        }
        Alpha(slot, 0);
    }

    SkeletonClip m_Clip;
};

// Whitens, vanishes, and flings drops of its own colour.
void Burst(ClipWriter& clip, const Figure& figure) {
    constexpr float kGone = kBurstTime + 0.03f;
    for (const int slot : {figure.bodySlot, figure.markSlot, figure.glossSlot}) {
        clip.Alpha(slot, {{kBurstTime - 0.02f, 1}, {kBurstTime, 0}});
    }
    clip.Alpha(figure.flashSlot, {{0.16f, 0}, {kBurstTime - 0.02f, 0.7f, Ease::InQuad}, {kGone, 0}});
    clip.Alpha(figure.haloSlot, {{0, 1}, {kBurstTime, 1.4f}, {0.45f, 0, Ease::OutQuad}});
    clip.Alpha(figure.splashSlot, {{kBurstTime - 0.02f, 0}, {kBurstTime, 1}});
    clip.Key(figure.dropBone, Property::X,
             {{kBurstTime - 0.02f, 0.55f}, {kSplashEnd, DotAnatomy::kSplashReach, Ease::OutQuad}});
}

// Swells out of its node, tall and thin at first.
SkeletonClip Appear(const DotAnatomy& anatomy) {
    ClipWriter clip(DotRig::kAppear, 0.5f);
    clip.Squash(anatomy.bodyBone,
                {{0, 0.7f}, {0.12f, 0.86f}, {0.22f, 1.13f}, {0.33f, 0.94f}, {0.42f, 1.02f}, {0.5f, 1}});
    for (const Figure& figure : {anatomy.single, anatomy.pair}) {
        clip.Scale(figure.bone, {{0, 0.05f}, {0.17f, 1.14f, Ease::OutQuad}, {0.32f, 0.97f}, {0.5f, 1}});
        clip.Scale(figure.markBone, {{0.08f, 0}, {0.36f, 1, Ease::OutBack}});
        clip.Alpha(figure.flashSlot, {{0, 0.55f}, {0.18f, 0}});
        clip.Alpha(figure.haloSlot, {{0, 0}, {0.17f, 1.5f}, {0.5f, 1}});
    }
    return clip.Finish(anatomy);
}

// Breathes, while the mark sways in it.
SkeletonClip Idle(const DotAnatomy& anatomy) {
    ClipWriter clip(DotRig::kIdle, 2.8f);
    clip.Squash(anatomy.bodyBone, {{0, 1}, {0.8f, 1.03f}, {2, 0.978f}, {2.8f, 1}});
    for (const Figure& figure : {anatomy.single, anatomy.pair}) {
        clip.Scale(figure.bone, {{0, 1}, {1.6f, 1.03f}, {2.8f, 1}});
        clip.Key(figure.markBone, Property::Y, {{0, 0}, {1, -0.012f}, {2.1f, 0.014f}, {2.8f, 0}});
        clip.Key(figure.markBone, Property::Rotation, {{0, 0}, {0.7f, 3}, {1.9f, -3}, {2.8f, 0}});
        clip.Alpha(figure.haloSlot, {{0, 1}, {1.6f, 1.25f}, {2.8f, 1}});
    }
    return clip.Finish(anatomy);
}

// Two squashes out of step, so that the wobble runs round the rim.
SkeletonClip Wobble(const DotAnatomy& anatomy) {
    ClipWriter clip(DotRig::kWobble, 0.62f);
    clip.Squash(anatomy.bodyBone, {{0, 1},
                                   {0.07f, 1.2f, Ease::OutQuad},
                                   {0.18f, 0.87f},
                                   {0.29f, 1.085f},
                                   {0.4f, 0.955f},
                                   {0.51f, 1.02f},
                                   {0.62f, 1}});
    clip.Squash(
        anatomy.diagonalBone,
        {{0.03f, 1}, {0.125f, 1.06f}, {0.235f, 0.955f}, {0.345f, 1.028f}, {0.455f, 0.987f}, {0.6f, 1}});
    for (const Figure& figure : {anatomy.single, anatomy.pair}) {
        clip.Scale(figure.bone, {{0, 1}, {0.1f, 1.08f}, {0.62f, 1}});
        clip.Key(figure.markBone, Property::Rotation,
                 {{0, 0}, {0.12f, -11}, {0.26f, 8}, {0.42f, -4}, {0.62f, 0}});
        clip.Alpha(figure.haloSlot, {{0, 1}, {0.1f, 1.6f}, {0.62f, 1}});
    }
    return clip.Finish(anatomy);
}

// A drag starts this afresh every frame, which holds the dot still. It plays on only once the dot is let go:
// a shiver as the strand snaps back into it, and then breath after breath.
SkeletonClip Stand(const DotAnatomy& anatomy) {
    constexpr float kSnap = 0.25f;
    constexpr float kBreath = 2.4f;
    constexpr int kBreaths = 5;

    ClipWriter clip(DotRig::kStand, kBreath * kBreaths);
    clip.Squash(anatomy.diagonalBone,
                {{kSnap, 1}, {0.33f, 1.11f}, {0.43f, 0.92f}, {0.53f, 1.05f}, {0.63f, 0.975f}, {0.76f, 1}});
    Keys breathing{{kSnap, 1}};
    for (int i = 1; i <= kBreaths; ++i) {
        breathing.push_back({kBreath * (float(i) - 0.5f), 1.04f});
        breathing.push_back({kBreath * float(i), 1});
    }
    clip.Scale(anatomy.bodyBone, Curve(breathing));
    return clip.Finish(anatomy);
}

// Gulps, swells and bursts.
SkeletonClip Collect(const DotAnatomy& anatomy) {
    ClipWriter clip(DotRig::kCollect, kSplashEnd);
    clip.Squash(anatomy.bodyBone, {{0, 1}, {0.07f, 1.16f}, {0.15f, 0.88f}, {0.23f, 1.05f}, {kBurstTime, 1}});
    for (const Figure& figure : {anatomy.single, anatomy.pair}) {
        clip.Scale(figure.bone,
                   {{0, 1}, {0.07f, 1.25f, Ease::OutQuad}, {0.16f, 1.12f}, {0.33f, 1.7f, Ease::InQuad}});
        Burst(clip, figure);
    }
    return clip.Finish(anatomy);
}

// A pair strains sideways until it bursts. The single dots that take its place wait beneath it, and then
// spring out.
SkeletonClip Split(const DotAnatomy& anatomy) {
    ClipWriter clip(DotRig::kSplit, 0.8f);
    const Figure& pair = anatomy.pair;
    clip.Key(pair.bone, Property::ScaleX, {{0, 1}, {0.08f, 0.86f}, {kBurstTime, 1.6f}});
    clip.Key(pair.bone, Property::ScaleY, {{0, 1}, {0.08f, 1.18f}, {kBurstTime, 0.88f}});
    Burst(clip, pair);

    const Figure& single = anatomy.single;
    clip.Key(single.bone, Property::ScaleX,
             {{0.1f, 0.4f},
              {kBurstTime, 0.85f},
              {0.39f, 1.22f, Ease::OutQuad},
              {0.52f, 0.92f},
              {0.66f, 1.04f},
              {0.8f, 1}});
    clip.Key(single.bone, Property::ScaleY,
             {{0.1f, 0.4f}, {kBurstTime, 0.75f}, {0.39f, 0.9f}, {0.5f, 1.14f}, {0.64f, 0.96f}, {0.8f, 1}});
    clip.Alpha(single.flashSlot, {{kBurstTime, 0.45f}, {0.42f, 0}});
    clip.Alpha(single.haloSlot, {{0.2f, 0}, {0.45f, 1}});
    return clip.Finish(anatomy);
}

}  // namespace

std::vector<SkeletonClip> BuildDotClips(const DotAnatomy& anatomy) {
    return {Appear(anatomy), Idle(anatomy),    Wobble(anatomy),
            Stand(anatomy),  Collect(anatomy), Split(anatomy)};
}

}  // namespace strandix
