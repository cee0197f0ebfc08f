// Haptic feedback behind one global switch.
#pragma once

#include "engine/core/service.h"
#include "engine/devices/haptics_device.h"

namespace strandix {

// Holds the switch between callers and the device: an effect reaches it only while the switch is
// on. Opening the device is a separate call, which the switch does not affect.
class Haptics : public Service<Haptics> {
public:
    explicit Haptics(IHapticsDevice& device) : m_Device(device) {}

    static void Initialize() { Self().m_Device.Open(); }
    static void SetEnabled(bool enabled) { Self().m_Enabled = enabled; }
    static bool IsEnabled() { return Self().m_Enabled; }

    static void Play(HapticEffect effect) {
        if (IsEnabled()) Self().m_Device.Play(effect);
    }

private:
    IHapticsDevice& m_Device;
    bool m_Enabled = true;
};

}  // namespace strandix
