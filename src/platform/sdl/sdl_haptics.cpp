/*
 * Plays one of two fixed rumbles on a motor that Open finds; without one, Play does nothing.
 */
#include "platform/sdl/sdl_haptics.h"

namespace strandix {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

constexpr Rumble kTick{0.35f, 15};
constexpr Rumble kThud{1, 40};

}  // namespace

void SdlHaptics::Open() {
    // m_Subsystem stays set even after a failed start, so later calls do not search again.
    if (m_Subsystem || !m_Subsystem.emplace(SDL_INIT_HAPTIC).IsRunning() || SDL_NumHaptics() < 1) return;
    m_Motor.reset(SDL_HapticOpen(0));
    if (m_Motor && SDL_HapticRumbleInit(m_Motor.get()) != 0) m_Motor.reset();
}

void SdlHaptics::Play(HapticEffect effect) {
    const Rumble rumble = effect == HapticEffect::HeavyImpact ? kThud : kTick;
    if (m_Motor) SDL_HapticRumblePlay(m_Motor.get(), rumble.strength, rumble.milliseconds);
}

}  // namespace strandix
