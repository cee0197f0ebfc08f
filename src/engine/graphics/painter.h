// What a renderer draws with. The painter turns shapes in the renderer's local space into the triangles of
// the frame's draw list, and applies the renderer's colour and material to them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/devices/graphics_device.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_style.h"

namespace strandix {

class Atlas;
class Renderer;
class Typesetter;

using Affine = glm::mat3x2;

// Scales, then turns by degrees, then moves.
Affine MakeAffine(Vector2 position, float rotation, Vector2 scale);
// `inner` first, then `outer`.
Affine Combine(const Affine& outer, const Affine& inner);

struct MeshVertex {
    Vector2 position{0};
    // From the sprite's bottom left (0, 0) to its top right (1, 1).
    Vector2 uv{0};
    float opacity = 1;
};

class Painter {
public:
    Painter(DrawList& list, Atlas& atlas, Typesetter& typesetter);

    // Starts on a renderer, seen from `eye` and faded by the canvas groups above it.
    void Begin(const Renderer& renderer, Vector2 eye, float opacity);

    // These hold for the shapes that follow, until the next renderer.
    void SetTint(Color tint, Blend blend = Blend::Normal);
    // Places them within the renderer's space, or in the world.
    void SetLocalPlacement(const Affine& placement);
    void SetWorldPlacement(const Affine& placement);

    // At its own size, about its pivot.
    void DrawSprite(const Sprite& sprite);
    // Over a rectangle: nine-sliced if it has a border, else rasterised for exactly that size.
    void DrawPicture(const Sprite& sprite, const Rect& rect);
    void DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices,
                  std::span<const std::uint16_t> triangles);
    void Fill(const Rect& rect, Color top, Color bottom);
    void DrawText(std::string_view text, const TextStyle& style);

private:
    template <class Emit>
    void InPasses(Emit emit);
    Color Ink() const;
    Color GlowInk() const;
    Affine SnappedAt(Vector2 point) const;
    void AddSprite(const Sprite& sprite, Color ink);
    void AddPicture(const Sprite& sprite, const Rect& rect, Color ink);
    void AddSliced(const Sprite& sprite, const Rect& rect, Color ink);
    void AddQuad(const Affine& toPixels, const Rect& rect, TextureId texture, const Rect& uv, Color top,
                 Color bottom);
    void AddTriangles(TextureId texture, int firstVertex, std::span<const std::uint16_t> triangles);

    DrawList& m_List;
    Atlas& m_Atlas;
    Typesetter& m_Typesetter;

    Affine m_WorldToPixels{1};
    Affine m_ObjectToPixels{1};
    Affine m_ToPixels{1};
    Color m_RendererColor;
    Color m_GlowColor;
    float m_Glow = 0;
    bool m_AdditiveMaterial = false;
    Color m_Tint;
    bool m_Additive = false;
};

}  // namespace strandix
