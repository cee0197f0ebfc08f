/*
 * Samples the object's world position on each late update, drops the oldest samples and rebuilds a
 * ribbon of triangles along a Catmull-Rom curve through the rest. Draw only submits the stored
 * mesh. Clear empties points and mesh together, so a trail that comes back does not stretch from
 * its old place.
 */
#include "engine/graphics/trail_renderer.h"

#include <algorithm>

#include "engine/time/frame_time.h"

namespace strandix {
namespace {

constexpr float kShortestStep = 0.02f;
// With 256 points there are 255 * 4 + 1 = 1021 cross-sections and 2042 vertices, which fit 16-bit
// indices.
constexpr std::size_t kMostPoints = 256;
// A fast object jumps far in a frame, so each jump is drawn as a few pieces of a curve.
constexpr int kPiecesPerStep = 4;

}  // namespace

void TrailRenderer::Clear() {
    m_Points.clear();
    m_Vertices.clear();
    m_Triangles.clear();
}

void TrailRenderer::OnLateUpdate() {
    const Vector2 head = Object().Position();
    if (m_Points.empty() || Distance2D(head, m_Points.back().position) > kShortestStep) {
        m_Points.push_back({head, Time::Now()});
    }
    // One point past its time is kept, so that the tail fades out rather than jumps.
    while (m_Points.size() > kMostPoints || (m_Points.size() > 1 && m_Points[1].time < Time::Now() - time)) {
        m_Points.erase(m_Points.begin());
    }
    // Needed even when no point was added, since freshness depends on the current time.
    BuildRibbon();
}

void TrailRenderer::BuildRibbon() {
    m_Vertices.clear();
    m_Triangles.clear();
    const int last = static_cast<int>(m_Points.size()) - 1;
    if (last < 1) return;

    // Past either end the end point repeats, which gives the curve its outer control points.
    const auto point = [&](int i) { return m_Points[std::clamp(i, 0, last)]; };
    const auto positionAt = [&](int piece) {
        piece = std::clamp(piece, 0, last * kPiecesPerStep);
        const int i = piece / kPiecesPerStep;
        return CatmullRom(point(i - 1).position, point(i).position, point(i + 1).position,
                          point(i + 2).position, float(piece % kPiecesPerStep) / kPiecesPerStep);
    };

    const float halfWidth = width * Object().WorldScale().x / 2;
    for (int piece = 0; piece <= last * kPiecesPerStep; ++piece) {
        const int i = piece / kPiecesPerStep;
        const double passed =
            Lerp(point(i).time, point(i + 1).time, float(piece % kPiecesPerStep) / kPiecesPerStep);
        // The tail is forced to a tip even when its point is young. Elsewhere, with a time of 0.3,
        // a spot passed 0.15 seconds ago has freshness 0.5 and half the width.
        const float freshness = piece == 0 ? 0 : Clamp01(1 - static_cast<float>(Time::Now() - passed) / time);
        const Vector2 centre = positionAt(piece);
        const Vector2 side =
            Perpendicular(DirectionOf(positionAt(piece + 1) - positionAt(piece - 1))) * halfWidth * freshness;
        m_Vertices.push_back({centre - side, {freshness, 0}, freshness});
        m_Vertices.push_back({centre + side, {freshness, 1}, freshness});
        if (piece == 0) continue;
        // Joins this pair of vertices to the previous pair: piece 1 gives the triangles 0, 2, 3
        // and 0, 3, 1.
        for (const int corner : {-2, 0, 1, -2, 1, -1})
            m_Triangles.push_back(std::uint16_t(2 * piece + corner));
    }
}

void TrailRenderer::Draw(Painter& painter) const {
    if (!sprite || m_Triangles.empty()) return;
    // The vertices are in world space already.
    painter.SetWorldPlacement(Affine(1));
    painter.DrawMesh(*sprite, m_Vertices, m_Triangles);
}

}  // namespace strandix
