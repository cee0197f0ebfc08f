// The tweens that carry an object through a series of points: the curved path and the shake.
#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "engine/time/tween_runner.h"

namespace strandix {
namespace {

// A Catmull-Rom curve through at least two points, walked at an even pace.
class Path {
public:
    // Tabulates how far along the curve each equal step of the parameter lies, measured by
    // straight chords. Three points at resolution 10 make 20 pieces and 21 entries, the first of
    // them 0.
    Path(std::vector<Vector3> points, int resolution) : m_Points(std::move(points)) {
        const int pieces = Stretches() * std::max(resolution, 1);
        m_Lengths.push_back(0);
        for (int i = 0; i < pieces; ++i) {
            const float piece =
                glm::distance(AtParameter(float(i) / pieces), AtParameter(float(i + 1) / pieces));
            m_Lengths.push_back(m_Lengths.back() + piece);
        }
    }

    // Finds the piece that holds the wanted length and how far into it that length falls. With
    // entries 0, 1 and 3, a share of 0.5 is length 1.5, a quarter into the second piece, so the
    // parameter is 1.25 / 2 = 0.625.
    Vector3 At(float shareOfLength) const {
        const float length = Clamp01(shareOfLength) * m_Lengths.back();
        // The first entry beyond the length, so the piece that ends there has a length to divide
        // by. At the full length, or on a curve of no length, there is none.
        const auto next = std::ranges::upper_bound(m_Lengths, length);
        if (next == m_Lengths.end()) return m_Points.back();

        const auto previous = std::prev(next);
        const float piece = float(previous - m_Lengths.begin()) + (length - *previous) / (*next - *previous);
        return AtParameter(piece / float(m_Lengths.size() - 1));
    }

private:
    int Stretches() const { return static_cast<int>(m_Points.size()) - 1; }
    // Past either end the end point is repeated, which gives the outer stretches their fourth
    // point.
    Vector3 Point(int index) const { return m_Points[std::clamp(index, 0, Stretches())]; }

    Vector3 AtParameter(float t) const {
        const float along = t * Stretches();
        // At t = 1 this stays in the last stretch, with a fraction of 1.
        const int i = std::min(static_cast<int>(along), Stretches() - 1);
        return CatmullRom(Point(i - 1), Point(i), Point(i + 1), Point(i + 2), along - i);
    }

    std::vector<Vector3> m_Points;
    std::vector<float> m_Lengths;
};

// The offsets that a shake swings through, starting and ending at none.
std::vector<Vector3> PlanSwings(float duration, const Tweens::ShakeSettings& settings) {
    constexpr float kHalfTurn = 180;
    RandomStream& random = Random::Cosmetic();
    // At least two, so that some offset lies between the zeros. A vibrato of 10 over half a second
    // gives 5 swings, with four offsets between the zeros.
    const int swings = std::max(2, static_cast<int>(settings.vibrato * duration));

    std::vector<Vector3> offsets{Vector3(0)};
    float angle = random.Range(-kHalfTurn, kHalfTurn);
    for (int i = 0; i < swings - 1; ++i) {
        // Over 5 swings the four offsets are scaled by 1, 0.8, 0.6 and 0.4.
        const float fade = settings.fadeOut ? 1 - float(i) / swings : 1;
        offsets.push_back(Vector3(DirectionAt(angle), random.Range(-1.0f, 1.0f)) * settings.strength * fade);
        // With a randomness of 90 the turn is 90 to 270 degrees, or 180 to 270 when harmonic.
        angle += kHalfTurn + random.Range(settings.harmonic ? 0 : -settings.randomness, settings.randomness);
    }
    offsets.emplace_back(0);
    return offsets;
}

}  // namespace

Tween Tweens::MoveAlong(SceneObject& object, std::vector<Vector3> points, float duration, int resolution) {
    return Tween(TweenRunner::Add(object, duration, [&object, points = std::move(points), resolution] {
        constexpr float kSamePlace = 1e-4f;
        std::vector<Vector3> route{object.Position()};
        for (const Vector3& point : points) {
            if (glm::distance(point, route.back()) > kSamePlace) route.push_back(point);
        }
        // Path needs two points. Doubling the only one gives a curve of no length, which rests
        // there.
        if (route.size() == 1) route.push_back(route.front());
        return
            [&object, path = Path(std::move(route), resolution)](float t) { object.SetPosition(path.At(t)); };
    }));
}

// The swings are planned once, at the call, so each loop repeats the same ones.
Tween Tweens::Shake(SceneObject& object, float duration, const ShakeSettings& settings) {
    const auto prepare = [&object, offsets = PlanSwings(duration, settings)] {
        // Only the change of offset is applied, so that overlapping shakes add up and cancel out.
        return [&object, offsets, applied = Vector3(0)](float t) mutable {
            const float along = Clamp01(t) * float(offsets.size() - 1);
            const std::size_t swing = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
            const Vector3 offset = Lerp(offsets[swing], offsets[swing + 1], along - float(swing));
            object.SetLocalPosition(object.LocalPosition() - applied + offset);
            applied = offset;
        };
    };
    // Out-quad would hurry the first swings and drag out the last.
    return Tween(TweenRunner::Add(object, duration, prepare)).WithEase(Ease::Linear);
}

}  // namespace strandix
