// Draws a ribbon along the path that its object has lately taken, thinning and fading toward the tail.
// Hiding the object clears it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"

namespace strandix {

class TrailRenderer : public Renderer {
public:
    void Clear();
    void Draw(Painter& painter) const override;

    // Stretched over the ribbon: its right edge at the head, its height across.
    const Sprite* sprite = nullptr;
    // At the head, in local units.
    float width = 0.2f;
    // Seconds that a point of the path stays.
    float time = 0.3f;

protected:
    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;

private:
    struct Point {
        Vector2 position;
        double time;
    };

    void BuildRibbon();

    std::vector<Point> m_Points;
    std::vector<MeshVertex> m_Vertices;
    std::vector<std::uint16_t> m_Triangles;
};

}  // namespace strandix
