#include "puzzle/pieces/dots/jelly_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/time/curve.h"

namespace strandix {
namespace {

// A shorter pull would move the outline by less than a pixel.
constexpr float kRestingPull = 0.004f;
constexpr float kLongestPull = 2.3f;

// The shape, by the length of the pull.
const Curve kBodyRadius{{0, JellyShape::kRadius}, {kLongestPull, 0.375f, Ease::OutQuad}};
const Curve kHeadRadius{
    {0, JellyShape::kRadius}, {0.9f, 0.23f, Ease::OutQuad}, {kLongestPull, 0.2f, Ease::Linear}};
// How much the strand's flanks curve in from a straight taper, at either end. Any more would fold the
// outline.
const Curve kBodyFlare{{0, 0}, {0.8f, 0.36f, Ease::Linear}, {kLongestPull, 0.42f, Ease::OutQuad}};
const Curve kHeadFlare{{0, 0}, {1, 0.36f, Ease::Linear}, {kLongestPull, 0.27f}};
// The head gets a highlight of its own as it comes clear of the body.
const Curve kHeadShine{{0.4f, 0}, {0.75f, 1}};

// The picture keeps its scale within this distance of its edge, however thin the strand.
constexpr float kEdgeBand = 0.04f;

// Each contact is a spoke of three vertices: on the axis, inside the edge and outside it.
constexpr int kSpokeSize = 3;
constexpr auto kTriangles = [] {
    constexpr std::array kBetweenTwoSpokes{0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4};
    std::array<std::uint16_t, JellyShape::kContactCount * kBetweenTwoSpokes.size()> triangles{};
    auto next = triangles.begin();
    for (int spoke = 0; spoke < JellyShape::kContactCount; ++spoke) {
        for (const int corner : kBetweenTwoSpokes) *next++ = std::uint16_t(spoke * kSpokeSize + corner);
    }
    return triangles;
}();

void DrawWithin(Painter& painter, const Sprite& sprite, const JellyShape::Circle& circle, float opacity) {
    constexpr std::array<std::uint16_t, 6> kQuad{0, 1, 2, 0, 2, 3};
    const auto corner = [&](Vector2 uv) {
        return MeshVertex{circle.centre + sprite.Bounds().At(uv) * circle.radius / JellyShape::kRadius, uv,
                          opacity};
    };
    painter.DrawMesh(sprite, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                     kQuad);
}

}  // namespace

JellyShape::JellyShape(Vector2 pull)
    : m_Axis(DirectionOf(pull)),
      m_Length(std::min(glm::length(pull), kLongestPull)),
      m_BodyRadius(kBodyRadius.At(m_Length)),
      m_HeadRadius(kHeadRadius.At(m_Length)),
      m_BodyFlare(kBodyFlare.At(m_Length)),
      m_HeadFlare(kHeadFlare.At(m_Length)) {}

// The radius tapers from the body to the head, less a sag that is a cubic of the two flares.
JellyShape::Circle JellyShape::CircleAt(float along) const {
    const float sag = m_Length * along * (1 - along) * Lerp(m_BodyFlare, m_HeadFlare, along);
    return {m_Axis * m_Length * along, Lerp(m_BodyRadius, m_HeadRadius, along) - sag};
}

// The angle from the axis at which that circle touches the outline. Its cosine is the rate at which the
// radius shrinks.
float JellyShape::FacingAt(float along) const {
    const float taper = (m_BodyRadius - m_HeadRadius) / m_Length;
    const float sagging = m_BodyFlare * (1 - along) * (1 - 3 * along) + m_HeadFlare * along * (2 - 3 * along);
    return glm::degrees(std::acos(taper + sagging));
}

JellyShape::Contact JellyShape::ContactAt(int index) const {
    const bool isLeftSide = index <= kContactCount / 2;
    const int step = isLeftSide ? index : kContactCount - index;
    const float along = 1 - Clamp01(float(step - kHeadSteps) / kStrandSteps);

    float facing = FacingAt(along);
    facing *= Clamp01(float(step) / kHeadSteps);
    facing = Lerp(facing, 180.0f, Clamp01(float(step - kHeadSteps - kStrandSteps) / kBodySteps));
    const Vector2 turn = DirectionAt(isLeftSide ? facing : -facing);
    return {CircleAt(along), m_Axis * turn.x + Perpendicular(m_Axis) * turn.y};
}

void JellyShape::DrawSkin(Painter& painter, const Sprite& sprite) const {
    if (m_Length < kRestingPull) {
        painter.DrawSprite(sprite);
        return;
    }

    std::array<MeshVertex, (kContactCount + 1) * kSpokeSize> vertices;
    auto next = vertices.begin();
    for (int index = 0; index <= kContactCount; ++index) {
        const auto [circle, normal] = ContactAt(index);
        *next++ = {circle.centre, sprite.pivot};
        for (const float offset : {-kEdgeBand, kEdgeBand}) {
            *next++ = {circle.centre + normal * (circle.radius + offset),
                       sprite.pivot + normal * (kRadius + offset) / sprite.size};
        }
    }
    painter.DrawMesh(sprite, vertices, kTriangles);
}

void JellyShape::DrawInBody(Painter& painter, const Sprite& sprite) const {
    DrawWithin(painter, sprite, CircleAt(0), 1);
}

void JellyShape::DrawOnBodyAndHead(Painter& painter, const Sprite& sprite) const {
    DrawInBody(painter, sprite);
    if (const float shine = kHeadShine.At(m_Length); shine > 0)
        DrawWithin(painter, sprite, CircleAt(1), shine);
}

}  // namespace strandix
