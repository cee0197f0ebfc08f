/*
 * Draws the swept part of a round sprite as a fan of triangles, whose corners are worked out from
 * progress at each Draw.
 */
#include "services/ads/progress_ring.h"

#include <array>
#include <cstdint>

#include "engine/graphics/painter.h"

namespace strandix {
namespace {

constexpr std::size_t kSlices = 24;

// A fan around vertex 0.
constexpr auto kTriangles = [] {
    // Filled with zeros, so the first corner of each triangle is already the centre. Slice 2
    // becomes 0, 3, 4.
    std::array<std::uint16_t, 3 * kSlices> triangles{};
    for (std::size_t slice = 0; slice < kSlices; ++slice) {
        triangles[3 * slice + 1] = static_cast<std::uint16_t>(slice + 1);
        triangles[3 * slice + 2] = static_cast<std::uint16_t>(slice + 2);
    }
    return triangles;
}();

}  // namespace

void ProgressRing::Draw(Painter& painter) const {
    if (!m_Sprite || progress <= 0) return;

    const auto vertexAt = [this](Vector2 offset) {
        // Offsets run from -0.5 to 0.5: scaled by the sprite's size they give the position, and
        // shifted by 0.5 the texture coordinate.
        return MeshVertex{offset * m_Sprite->size, offset + 0.5f};
    };
    std::array<MeshVertex, kSlices + 2> vertices{vertexAt({0, 0})};
    for (std::size_t edge = 0; edge <= kSlices; ++edge) {
        // The slices share the swept angle. At a progress of 0.5 the last edge has swept 180
        // degrees and points to -90, straight down.
        const float swept = 360 * progress * static_cast<float>(edge) / kSlices;
        vertices[edge + 1] = vertexAt(DirectionAt(90 - swept) / 2.0f);
    }
    painter.DrawMesh(*m_Sprite, vertices, kTriangles);
}

}  // namespace strandix
