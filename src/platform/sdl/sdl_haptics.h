// The haptics device on the first motor that SDL finds, if there is one.
#pragma once

#include <optional>

#include "engine/devices/haptics_device.h"
#include "platform/sdl/sdl_support.h"

namespace strandix {

class SdlHaptics : public IHapticsDevice {
public:
    void Open() override;
    void Play(HapticEffect effect) override;

private:
    std::optional<SdlSubsystem> m_Subsystem;
    SdlOwner<SDL_Haptic, SDL_HapticClose> m_Motor;
};

}  // namespace strandix
