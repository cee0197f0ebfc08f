/*
 * Simulates particles in the late update and draws them from the stored state. Play empties the
 * system and restarts its clock. An update moves the living particles, removes the expired ones
 * and then emits what falls in the frame's slice of time, so new particles begin at age 0.
 * Particles refer to their emitter by index, so `emitters` must not be shortened or reordered
 * while some are alive. The system stops by itself once no emitter has more to come and no
 * particle is left.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/time/frame_time.h"

namespace strandix {
namespace {

float Pick(Between range) {
    return Random::Cosmetic().Range(range.min, range.max);
}

// As many as it can have alive at once.
std::size_t MostParticlesOf(const Emitter& emitter) {
    // A burst of 10 and a rate of 20 with lifetimes up to 1.5 seconds give 10 + 30 + 2 = 42.
    return emitter.burst + static_cast<std::size_t>(emitter.rate * emitter.lifetime.max) + 2;
}

}  // namespace

void ParticleSystem::Play() {
    m_Particles.clear();
    m_Time = 0;
    m_Playing = true;

    std::size_t most = 0;
    for (const Emitter& emitter : emitters) most += MostParticlesOf(emitter);
    m_Particles.reserve(most);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    m_Particles.clear();
    m_Playing = false;
}

void ParticleSystem::OnLateUpdate() {
    if (!m_Playing) return;
    const float deltaTime = Time::DeltaTime();
    // The clock still stands at 0, so the wake starts from where the object is now and not from a
    // position left by an earlier run.
    if (m_Time == 0) m_LastPosition = Object().Position();

    for (Particle& particle : m_Particles) Advance(particle, deltaTime);
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    bool emitting = false;
    // `|=` does not short-circuit as `||` would, so later emitters still get their turn.
    for (std::size_t i = 0; i < emitters.size(); ++i) emitting |= EmitDue(i, m_Time, m_Time + deltaTime);
    m_Time += deltaTime;
    m_LastPosition = Object().Position();
    m_Playing = emitting || !m_Particles.empty();
}

// Emits what falls between two times of the system's clock, and tells whether more is to come.
bool ParticleSystem::EmitDue(std::size_t index, double from, double to) {
    const Emitter& emitter = emitters[index];
    const Vector2 position = Object().Position();
    // From here on the times are the emitter's own, negative during its delay.
    from -= emitter.delay;
    to -= emitter.delay;

    // One frame alone crosses 0 this way, so the burst comes once, even after frames of no length.
    if (from <= 0 && to > 0) {
        // The spoke stops short of 1: a burst of 4 over 0 to 360 degrees points to 0, 90, 180 and
        // 270, without doubling the first at 360.
        for (int i = 0; i < emitter.burst; ++i) Emit(index, float(i) / float(emitter.burst), position);
    }

    // What a long frame would have emitted and lost again is left out.
    const double start = std::max({from, 0.0, to - emitter.lifetime.max});
    const double end = emitter.endless ? to : std::min<double>(to, emitter.duration);
    // Emissions fall at k / rate, and those from `start` up to but not including `end` count, so
    // frames that follow on neither skip nor repeat one. At a rate of 10, a frame from 0.18 to
    // 0.32 gives ceil(3.2) - ceil(1.8) = 2. During the delay or past the duration the result is 0
    // or less, and the loop does not run.
    const int count = static_cast<int>(std::ceil(end * emitter.rate) - std::ceil(start * emitter.rate));
    for (int i = 0; i < count; ++i) {
        // Spread along the way that the object came, so that a fast one leaves an unbroken wake.
        Emit(index, Pick({0, 1}), Lerp(m_LastPosition, position, float(i + 1) / float(count)));
    }
    // Also true during the delay, which keeps the system playing before its first particle.
    return emitter.endless || to <= emitter.duration;
}

void ParticleSystem::Emit(std::size_t index, float spoke, Vector2 origin) {
    const Emitter& emitter = emitters[index];
    // Must hold at least one colour, as `at` throws on an empty list.
    const auto& colors = emitter.colors;
    const float angle =
        emitter.evenly ? Lerp(emitter.direction.min, emitter.direction.max, spoke) : Pick(emitter.direction);
    m_Particles.push_back({
        .emitter = index,
        .color = colors.at(Random::Cosmetic().Range(0, static_cast<int>(colors.size()))),
        .origin = origin,
        .scale = Object().WorldScale().x,
        .position = DirectionAt(angle) * Pick(emitter.radius),
        .velocity = DirectionAt(angle) * Pick(emitter.speed),
        .orbit = Pick(emitter.orbit),
        .size = Pick(emitter.size),
        .rotation = Pick(emitter.rotation),
        .spin = Pick(emitter.spin),
        .lifetime = Pick(emitter.lifetime),
        .age = 0,
    });
}

void ParticleSystem::Advance(Particle& particle, float deltaTime) const {
    const Emitter& emitter = emitters[particle.emitter];
    particle.age += deltaTime;
    particle.rotation += particle.spin * deltaTime;
    // The exponential makes the loss independent of how time is cut into frames: a drag of 2 over
    // half a second leaves exp(-1), about 37%, of the speed.
    particle.velocity =
        (particle.velocity + emitter.gravity * deltaTime) * std::exp(-emitter.drag * deltaTime);
    particle.position += particle.velocity * deltaTime;
    if (particle.orbit != 0) {
        // Turns the velocity with the position, so the flight keeps its angle to the line from the
        // origin.
        const glm::mat2 turn(MakeAffine(Vector2(0), particle.orbit * deltaTime, Vector2(1)));
        particle.position = turn * particle.position;
        particle.velocity = turn * particle.velocity;
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    for (const Particle& particle : m_Particles) {
        const Emitter& emitter = emitters[particle.emitter];
        if (!emitter.sprite) continue;

        const float life = particle.age / particle.lifetime;
        // Turns the wanted width into a scale: a size of 0.5 for a sprite 2 units wide gives 0.25
        // where the curve is at 1.
        const float scale = particle.size * emitter.sizeOverLife.At(life) / emitter.sprite->size.x;
        // An orbit moves the particle without showing in its velocity, so that sideways speed is
        // added before the angle is taken.
        const Vector2 travel =
            particle.velocity + Perpendicular(particle.position) * glm::radians(particle.orbit);
        const float rotation = particle.rotation + (emitter.facesTravel ? AngleOf(travel) : 0);
        const Affine placement = MakeAffine(particle.position, rotation, Vector2(scale));
        // Uses the origin and scale saved at emission, so later moves of the object leave the
        // particle where it is.
        if (emitter.worldSpace) {
            painter.SetWorldPlacement(
                Combine(MakeAffine(particle.origin, 0, Vector2(particle.scale)), placement));
        } else {
            painter.SetLocalPlacement(placement);
        }
        painter.SetTint(particle.color.Faded(emitter.alphaOverLife.At(life)), emitter.blend);
        painter.DrawSprite(*emitter.sprite);
    }
}

}  // namespace strandix
