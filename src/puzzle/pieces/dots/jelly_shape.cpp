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
const Curve kBodyRadius{{0, JellyShape::kRadius}, {kLongestPull, 0.385f, Ease::OutQuad}};
const Curve kTipRadius{
    {0, JellyShape::kRadius}, {0.95f, 0.105f, Ease::OutQuad}, {kLongestPull, 0.075f, Ease::Linear}};
// How far the flanks curve in, from a straight taper at 0 to a cubic at 1. Much more would fold the outline.
const Curve kFlare{{0.35f, 0}, {1, 0.36f, Ease::Linear}, {kLongestPull, 0.66f, Ease::OutQuad}};

// How far toward its edge the picture is drawn out along the strand, so that a dot of two colours stretches
// the one that faces the pull.
const Curve kSmear{{0, 0}, {1, 0.2f}};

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

}  // namespace

void DrawQuad(Painter& painter, const Sprite& sprite, const Affine& placement) {
    constexpr std::array<std::uint16_t, 6> kQuad{0, 1, 2, 0, 2, 3};
    const auto corner = [&](Vector2 uv) {
        return MeshVertex{placement * Vector3(sprite.Bounds().At(uv), 1), uv};
    };
    painter.DrawMesh(sprite, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                     kQuad);
}

JellyShape::JellyShape(Vector2 pull)
    : m_Axis(DirectionOf(pull)),
      m_Length(std::min(glm::length(pull), kLongestPull)),
      m_BodyRadius(kBodyRadius.At(m_Length)),
      m_TipRadius(kTipRadius.At(m_Length)),
      m_Flare(kFlare.At(m_Length)) {}

JellyShape::Circle JellyShape::CircleAt(float along) const {
    const float left = 1 - along;
    return {m_Axis * m_Length * along,
            Lerp(m_TipRadius, m_BodyRadius, Lerp(left, left * left * left, m_Flare))};
}

// The angle from the axis at which that circle touches the outline. Its cosine is the rate at which the
// radius shrinks.
float JellyShape::FacingAt(float along) const {
    const float taper = (m_BodyRadius - m_TipRadius) / m_Length;
    const float left = 1 - along;
    return glm::degrees(std::acos(taper * Lerp(1.0f, 3 * left * left, m_Flare)));
}

JellyShape::Contact JellyShape::ContactAt(int index) const {
    const bool isLeftSide = index <= kContactCount / 2;
    const int step = isLeftSide ? index : kContactCount - index;
    const float along = 1 - Clamp01(float(step - kTipSteps) / kStrandSteps);

    float facing = FacingAt(along);
    facing *= Clamp01(float(step) / kTipSteps);
    facing = Lerp(facing, 180.0f, Clamp01(float(step - kTipSteps - kStrandSteps) / kBodySteps));
    const Vector2 turn = DirectionAt(isLeftSide ? facing : -facing);
    return {CircleAt(along), m_Axis * turn.x + Perpendicular(m_Axis) * turn.y};
}

void JellyShape::DrawSkin(Painter& painter, const Sprite& sprite) const {
    if (m_Length < kRestingPull) {
        painter.DrawSprite(sprite);
        return;
    }

    const Vector2 smear = m_Axis * kSmear.At(m_Length) / (m_BodyRadius - m_TipRadius) / sprite.size;
    std::array<MeshVertex, (kContactCount + 1) * kSpokeSize> vertices;
    auto next = vertices.begin();
    for (int index = 0; index <= kContactCount; ++index) {
        const auto [circle, normal] = ContactAt(index);
        *next++ = {circle.centre, sprite.pivot + smear * (m_BodyRadius - circle.radius)};
        for (const float offset : {-kEdgeBand, kEdgeBand}) {
            *next++ = {circle.centre + normal * (circle.radius + offset),
                       sprite.pivot + normal * (kRadius + offset) / sprite.size};
        }
    }
    painter.DrawMesh(sprite, vertices, kTriangles);
}

void JellyShape::DrawInBody(Painter& painter, const Sprite& sprite) const {
    DrawQuad(painter, sprite, MakeAffine(Vector2(0), 0, Vector2(m_BodyRadius / kRadius)));
}

}  // namespace strandix
