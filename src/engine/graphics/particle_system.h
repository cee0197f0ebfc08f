// Particle effects. One system plays several emitters together: a flash, a ring and sparks, say.
#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/time/curve.h"

namespace strandix {

// Each particle draws its own value from the range.
struct Between {
    Between(float exactly) : min(exactly), max(exactly) {}
    Between(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

// Lengths are in local units, times in seconds, angles in degrees.
struct Emitter {
    const Sprite* sprite = nullptr;
    Blend blend = Blend::Additive;
    // Each particle takes one of these.
    std::vector<Color> colors{Color::White()};

    // After the delay come `burst` particles at once, then `rate` a second for the duration.
    float delay = 0;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    // Keeps up the rate until the system is stopped.
    bool endless = false;

    Between lifetime = 1;
    // A particle starts `radius` from the origin in its direction, and flies on that way (inward at a
    // negative speed). `evenly` spreads a burst over the directions like spokes.
    Between direction{0, 360};
    bool evenly = false;
    Between radius = 0;
    Between speed = 0;
    // The rate at which speed is lost, per second.
    float drag = 0;
    Vector2 gravity{0};
    // Degrees a second around the origin.
    Between orbit = 0;

    // The sprite's width.
    Between size = 1;
    Between rotation = 0;
    Between spin = 0;
    // Turns the sprite's x axis along the flight.
    bool facesTravel = false;
    // Over a life that runs from 0 to 1.
    Curve sizeOverLife = 1;
    Curve alphaOverLife{{0, 1}, {1, 0}};

    // Leaves particles behind in the world when the object moves.
    bool worldSpace = false;
};

class ParticleSystem : public Renderer {
public:
    // Starts from the beginning. Hiding the object stops the system and clears its particles.
    void Play();
    bool IsPlaying() const { return m_Playing; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void Draw(Painter& painter) const override;

    std::vector<Emitter> emitters;
    bool playOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        std::size_t emitter;
        Color color;
        // Where the emitter's origin was, and how large the object, when a world-space particle left it.
        Vector2 origin;
        float scale;
        Vector2 position;
        Vector2 velocity;
        float orbit;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age;
    };

    bool EmitDue(std::size_t emitter, double from, double to);
    void Emit(std::size_t emitter, float spoke, Vector2 origin);
    void Advance(Particle& particle, float deltaTime) const;

    std::vector<Particle> m_Particles;
    Vector2 m_LastPosition{0};
    double m_Time = 0;
    bool m_Playing = false;
};

}  // namespace strandix
