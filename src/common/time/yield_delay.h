// The waits that routines share: `co_await YieldDelay::Wait(0.3f)`. Each routine's pause starts when it
// awaits, however many others are on the same wait.
#pragma once

#include <map>

#include "engine/time/routine.h"

namespace strandix {

// Supplies the wait objects that routines await, either as compile-time constants for common
// lengths or from a shared map that Wait fills on demand.
class YieldDelay {
public:
    static constexpr WaitFor WaitForEndOfFrame = WaitFor::EndOfFrame();
    static constexpr WaitFor WaitForFixedUpdate = WaitFor::FixedStep();

    // These constants bypass the map, so using one neither looks up nor adds an entry.
    struct Scaled {
        static constexpr WaitFor WaitFor_0_Point_05_Sec = WaitFor::Seconds(0.05f);
        static constexpr WaitFor WaitFor_0_Point_10_Sec = WaitFor::Seconds(0.1f);
        static constexpr WaitFor WaitFor_0_Point_15_Sec = WaitFor::Seconds(0.15f);
        static constexpr WaitFor WaitFor_0_Point_20_Sec = WaitFor::Seconds(0.2f);
        static constexpr WaitFor WaitFor_0_Point_25_Sec = WaitFor::Seconds(0.25f);
        // A third of a second to four places, so Wait(0.33f) is a different, slightly shorter
        // wait.
        static constexpr WaitFor WaitFor_0_Point_33_Sec = WaitFor::Seconds(0.3333f);
        static constexpr WaitFor WaitFor_0_Point_50_Sec = WaitFor::Seconds(0.5f);
        static constexpr WaitFor WaitFor_0_Point_75_Sec = WaitFor::Seconds(0.75f);
        static constexpr WaitFor WaitFor_1_Sec = WaitFor::Seconds(1);
        static constexpr WaitFor WaitFor_2_Sec = WaitFor::Seconds(2);
        static constexpr WaitFor WaitFor_3_Sec = WaitFor::Seconds(3);
        static constexpr WaitFor WaitFor_4_Sec = WaitFor::Seconds(4);
        static constexpr WaitFor WaitFor_5_Sec = WaitFor::Seconds(5);
        static constexpr WaitFor WaitFor_6_Sec = WaitFor::Seconds(6);
        static constexpr WaitFor WaitFor_7_Sec = WaitFor::Seconds(7);
        static constexpr WaitFor WaitFor_8_Sec = WaitFor::Seconds(8);
        static constexpr WaitFor WaitFor_9_Sec = WaitFor::Seconds(9);
        static constexpr WaitFor WaitFor_10_Sec = WaitFor::Seconds(10);
    };

    // The one wait of exactly this duration.
    static const WaitFor& Wait(float duration) {
        // Adds an entry only for a new duration and otherwise returns the stored one. Map nodes do
        // not move when others are added, so the reference stays valid while routines are
        // suspended.
        return _yieldInstructionDict.try_emplace(duration, WaitFor::Seconds(duration)).first->second;
    }

private:
    // Keys compare as exact floats: 0.3f and 0.3333f are two entries. NaN has no place in the
    // map's order and must not be used as a duration.
    static inline std::map<float, WaitFor> _yieldInstructionDict;
};

}  // namespace strandix
