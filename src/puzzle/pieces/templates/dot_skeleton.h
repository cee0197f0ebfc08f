// The skeleton of the jelly dot: the twelve bones that a drag pulls, its eleven skins and its six animations.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/skeleton_data.h"

namespace strandix {

// The bones and slots that the animations drive, by index.
struct DotAnatomy {
    // How far the drops of a burst fly.
    static constexpr float kSplashReach = 1.5f;

    // Dots of one colour and of two fill different figures, so that one animation can burst a pair and bring
    // out the single dots beneath it.
    struct Figure {
        int bone;
        int markBone;
        int dropBone;

        int haloSlot;
        int bodySlot;
        int markSlot;
        int glossSlot;
        int flashSlot;
        int splashSlot;
    };

    // Scaling the first squashes the dot upright, the second along its diagonals.
    int bodyBone;
    int diagonalBone;
    Figure single;
    Figure pair;
};

std::shared_ptr<const SkeletonData> BuildDotSkeleton();
std::vector<SkeletonClip> BuildDotClips(const DotAnatomy& anatomy);

}  // namespace strandix
