// The device that the player feels.
#pragma once

namespace strandix {

enum class HapticEffect { Selection, HeavyImpact };

class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;

    // Looks for a motor. Until then, and without one, effects do nothing.
    virtual void Open() = 0;
    virtual void Play(HapticEffect effect) = 0;
};

class NoHaptics : public IHapticsDevice {
public:
    void Open() override {}
    void Play(HapticEffect) override {}
};

}  // namespace strandix
