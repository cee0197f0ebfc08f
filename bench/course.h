// Plays the whole progression, to see whether anything piles up.
#pragma once

namespace strandix {

struct CourseFigures {
    // Every map has been played by then, and the pools are warm.
    static constexpr int kWarmLevel = 110;
    static constexpr int kLastLevel = 560;
    static constexpr int kStretch = 50;

    // The most at any win screen, in the stretch of levels that ends with one of those two.
    struct Load {
        int objects = 0;
        double heapMegabytes = 0;
    };

    Load warm;
    Load last;
    // The first level with the map that takes the most vertices to draw.
    int busiestLevel = 0;
    int busiestMap = 0;
};

CourseFigures PlayCourse();

}  // namespace strandix
