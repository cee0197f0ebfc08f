// The machine's own clock and time zone.
#pragma once

#include "engine/devices/clock.h"

namespace strandix {

class SystemClock : public IClock {
public:
    UtcTime Now() const override;
    std::chrono::seconds LocalOffset(UtcTime time) const override;
};

}  // namespace strandix
