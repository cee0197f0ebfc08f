/*
 * Turns shapes into textured triangles in pixel coordinates and appends them to a draw list that
 * it does not own. Begin comes first for a renderer: it sets the transform, colour and glow that
 * the drawing calls read, and the tint and placement calls then change them between shapes. A
 * drawing call works out its inks, fetches a region from the atlas and ends in AddTriangles, which
 * extends the last batch while the texture stays the same. Inks are premultiplied, so normal and
 * additive shapes can share a batch.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/drawing/atlas.h"
#include "engine/graphics/drawing/typesetter.h"
#include "engine/graphics/renderer.h"
#include "engine/system/screen.h"

namespace strandix {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, for corners in the order in
// which AddQuad pushes them.
constexpr std::array<std::uint16_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
// Half a step of an 8-bit channel. Ink with no channel above this is skipped.
constexpr float kFaintest = 0.5f / 255;

// The columns of an Affine are the images of the x and y axes, then the translation.
Vector2 Apply(const Affine& affine, Vector2 point) {
    return affine[0] * point.x + affine[1] * point.y + affine[2];
}

// Under premultiplied blending, alpha says how much of the background is covered, so colour with
// an alpha of 0 is purely added. White at half opacity gives (0.5, 0.5, 0.5, 0.5) when normal and
// (0.5, 0.5, 0.5, 0) when additive.
Color Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha};
}

// Tests the colour channels too, because additive ink has an alpha of 0.
bool IsVisible(Color ink) {
    return std::max({ink.r, ink.g, ink.b, ink.a}) > kFaintest;
}

// The cast cuts off the fraction. The extra 0.4 keeps a channel of n / 255 from dropping to n - 1
// through rounding error, and 1 still becomes 255.
Pixel ToPixel(Color ink) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.4f); };
    return {byte(ink.r), byte(ink.g), byte(ink.b), byte(ink.a)};
}

// The nearest length that is a whole number of pixels.
Vector2 WholePixels(Vector2 length) {
    return glm::round(length * Screen::PixelsPerUnit()) / Screen::PixelsPerUnit();
}

Vector2 TopLeftOf(const Rect& rect) {
    return {rect.min.x, rect.max.y};
}

Rect HangingFrom(Vector2 topLeft, Vector2 size) {
    return {topLeft - Vector2(0, size.y), topLeft + Vector2(size.x, 0)};
}

}  // namespace

Affine MakeAffine(Vector2 position, float rotation, Vector2 scale) {
    const Vector2 xAxis = rotation == 0 ? Vector2(1, 0) : DirectionAt(rotation);
    return {xAxis * scale.x, Perpendicular(xAxis) * scale.y, position};
}

// The inner axes are directions and take just the outer's linear part; the inner position is a
// point and takes the outer's translation as well.
Affine Combine(const Affine& outer, const Affine& inner) {
    const glm::mat2 linear(outer);
    return {linear * inner[0], linear * inner[1], Apply(outer, inner[2])};
}

Painter::Painter(DrawList& list, Atlas& atlas, Typesetter& typesetter)
    : m_List(list), m_Atlas(atlas), m_Typesetter(typesetter) {}

void Painter::Begin(const Renderer& renderer, Vector2 eye, float opacity) {
    const Matrix& world = renderer.Object().WorldMatrix();
    // The world's origin lands on the pixel of `-eye`. World y points up and pixel y down, hence
    // the -1.
    m_WorldToPixels = MakeAffine(Screen::ToPixel(-eye), 0, Vector2(1, -1) * Screen::PixelsPerUnit());
    // Leaves out z: columns 0 and 1 of the world matrix hold the axes, column 3 the position.
    m_ObjectToPixels = Combine(m_WorldToPixels, {Vector2(world[0]), Vector2(world[1]), Vector2(world[3])});
    m_ToPixels = m_ObjectToPixels;

    const Material& material = renderer.GetMaterial();
    m_RendererColor = renderer.color.Faded(opacity * Clamp01(material.GetFloat(Material::kAlpha)));
    // A `_Glow` of 5 gives 0.5, and values beyond kFullGlow add nothing more.
    m_Glow = Clamp01(material.GetFloat(Material::kGlow) / Material::kFullGlow);
    m_GlowColor = material.GetColor(Material::kGlowColor);
    m_AdditiveMaterial = material.blend == Blend::Additive;
    // Has to come after the lines above, since SetTint reads m_RendererColor and
    // m_AdditiveMaterial. It also clears the tint and blend that the previous renderer left.
    SetTint(Color::White());
}

// Replaces the earlier tint instead of multiplying onto it. An additive material stays additive
// whatever blend is passed.
void Painter::SetTint(Color tint, Blend blend) {
    m_Tint = m_RendererColor * tint;
    m_Additive = m_AdditiveMaterial || blend == Blend::Additive;
}

// Starts again from the object's transform, so successive placements do not pile up.
void Painter::SetLocalPlacement(const Affine& placement) {
    m_ToPixels = Combine(m_ObjectToPixels, placement);
}

void Painter::SetWorldPlacement(const Affine& placement) {
    m_ToPixels = Combine(m_WorldToPixels, placement);
}

Color Painter::Ink() const {
    return Premultiplied(m_Tint, m_Additive);
}

// Fades along with the shape through the tint's alpha, but takes its hue from the glow colour
// alone.
Color Painter::GlowInk() const {
    return Premultiplied(m_GlowColor.Faded(m_Tint.a * m_Glow), true);
}

// A shape is drawn once in its own colour, and once more as light if it glows.
template <class Emit>
void Painter::InPasses(Emit emit) {
    for (const Color ink : {Ink(), GlowInk()}) {
        if (IsVisible(ink)) emit(ink);
    }
}

// Does without InPasses because the light may come from another picture, which AddSprite places by
// that picture's own bounds.
void Painter::DrawSprite(const Sprite& sprite) {
    if (IsVisible(Ink())) AddSprite(sprite, Ink());
    if (IsVisible(GlowInk())) AddSprite(sprite.glow ? *sprite.glow : sprite, GlowInk());
}

void Painter::DrawPicture(const Sprite& sprite, const Rect& rect) {
    // AddPicture divides by the width, so an empty rectangle has to stop here.
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    InPasses([&](Color ink) {
        sprite.border == Vector2(0) ? AddPicture(sprite, rect, ink) : AddSliced(sprite, rect, ink);
    });
}

void Painter::DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices,
                       std::span<const std::uint16_t> triangles) {
    InPasses([&](Color ink) {
        const AtlasRegion& region = m_Atlas.RegionOf(sprite, sprite.size.x);
        if (region.size.x == 0) return;

        // The mesh's indices count from its own first vertex, so they are shifted by the length of
        // the list before the vertices go in.
        const int first = static_cast<int>(m_List.vertices.size());
        const Pixel opaque = ToPixel(ink);
        // Clamping the uv keeps a vertex from sampling a neighbour in the atlas. The ink is
        // premultiplied, so multiplying all of it by the opacity fades colour and coverage
        // together.
        for (const MeshVertex& vertex : vertices) {
            m_List.vertices.push_back({Apply(m_ToPixels, vertex.position),
                                       region.uv.At(glm::clamp(vertex.uv, 0.0f, 1.0f)),
                                       vertex.opacity == 1 ? opaque : ToPixel(ink * vertex.opacity)});
        }
        AddTriangles(region.texture, first, triangles);
    });
}

void Painter::Fill(const Rect& rect, Color top, Color bottom) {
    const Color topInk = Premultiplied(m_Tint * top, m_Additive);
    const Color bottomInk = Premultiplied(m_Tint * bottom, m_Additive);
    // Skips when both ends are invisible; a gradient that fades to nothing at one end is still
    // drawn.
    if (!IsVisible(topInk) && !IsVisible(bottomInk)) return;
    const AtlasRegion& solid = m_Atlas.Solid();
    AddQuad(m_ToPixels, rect, solid.texture, solid.uv, topInk, bottomInk);
}

void Painter::DrawText(std::string_view text, const TextStyle& style) {
    InPasses([&](Color ink) {
        const TextLayout& layout = m_Typesetter.Set(text, style);
        // With the local origin on a pixel corner, a pen height of whole pixels puts the baseline
        // on a pixel edge too.
        const Affine toPixels = SnappedAt(Vector2(0));
        for (const auto& [character, pen] : layout.glyphs) {
            const AtlasRegion& glyph = m_Atlas.RegionOf(style.weight, character, layout.pixelSize);
            if (glyph.size.x == 0) continue;
            // On the texel grid across, and with the baseline on a whole pixel.
            const Vector2 snappedPen(std::round(pen.x / layout.texelSize) * layout.texelSize,
                                     WholePixels(pen).y);
            // Glyph offsets are in texels with y downwards. At a texel size of 0.01, an offset of
            // (2, -7) puts the top left corner 0.02 right of the pen and 0.07 above it.
            const Vector2 topLeft = snappedPen + glyph.offset * Vector2(1, -1) * layout.texelSize;
            AddQuad(toPixels, HangingFrom(topLeft, glyph.size * layout.texelSize), glyph.texture, glyph.uv,
                    ink, ink);
        }
    });
}

// Where shapes are neither scaled nor turned, moves them by less than a pixel to put `point` on a pixel
// corner.
Affine Painter::SnappedAt(Vector2 point) const {
    constexpr float kSlack = 0.01f;
    Affine toPixels = m_ToPixels;
    // Compares the axes with those of an unturned, unscaled object. Where they differ by more than
    // the slack, the transform is returned unchanged.
    if (glm::distance(toPixels[0], m_WorldToPixels[0]) + glm::distance(toPixels[1], m_WorldToPixels[1]) <
        kSlack) {
        const Vector2 pixel = Apply(toPixels, point);
        // A point at pixel (10.3, 20.6) shifts the whole shape by (-0.3, 0.4).
        toPixels[2] += glm::round(pixel) - pixel;
    }
    return toPixels;
}

void Painter::AddSprite(const Sprite& sprite, Color ink) {
    // With one texel to a pixel it is crisp only on the pixel grid; with more it may glide between pixels.
    if (sprite.detail == 1) return AddPicture(sprite, sprite.Bounds(), ink);
    const AtlasRegion& region = m_Atlas.RegionOf(sprite, sprite.size.x);
    if (region.size.x > 0) AddQuad(m_ToPixels, sprite.Bounds(), region.texture, region.uv, ink, ink);
}

void Painter::AddPicture(const Sprite& sprite, const Rect& rect, Color ink) {
    const AtlasRegion& region = m_Atlas.RegionOf(sprite, sprite.WidthToCover(rect.Size()));
    if (region.size.x == 0) return;

    // Rounds the width to whole pixels and scales the height by the same factor, which keeps the
    // proportions. At 100 pixels to a unit, 0.504 by 0.3 becomes 0.5 by about 0.298.
    const Rect fitted =
        Rect::Around(rect.Centre(), rect.Size() * (WholePixels(rect.Size()).x / rect.Size().x));
    AddQuad(SnappedAt(TopLeftOf(fitted)), fitted, region.texture, region.uv, ink, ink);
}

void Painter::AddSliced(const Sprite& sprite, const Rect& rect, Color ink) {
    const AtlasRegion& region = m_Atlas.RegionOf(sprite, sprite.size.x);
    if (region.size.x == 0) return;

    // In a rectangle too small for them, the borders shrink and keep their shape.
    const Rect outer = Rect::Around(rect.Centre(), WholePixels(rect.Size()));
    // How many times the two opposite borders fit on each axis; the floor of 1e-6 avoids a
    // division by zero where there is no border. A border of (0.4, 0.3) in a 0.5 by 1 rectangle
    // gives 0.625 and 1.67, so both sides shrink by 0.625 to (0.25, 0.1875).
    const Vector2 room = outer.Size() / glm::max(2.0f * sprite.border, 1e-6f);
    const Vector2 border = sprite.border * std::min({1.0f, room.x, room.y});
    // Taken from the unshrunk border, so a shrunken corner still shows its whole part of the
    // picture.
    const Vector2 uvBorder = sprite.border / sprite.size;
    const std::array cuts{outer.min, outer.min + border, outer.max - border, outer.max};
    const std::array uvCuts{region.uv.min, region.uv.At(uvBorder), region.uv.At(1.0f - uvBorder),
                            region.uv.max};

    const Affine toPixels = SnappedAt(TopLeftOf(outer));
    // Runs from the bottom left cell. Neighbours share the same cut values, so their edges meet.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            AddQuad(toPixels, cell(cuts), region.texture, cell(uvCuts), ink, ink);
        }
    }
}

// Pushes the corners from the bottom left by way of the bottom right, the order that
// kQuadTriangles counts on.
void Painter::AddQuad(const Affine& toPixels, const Rect& rect, TextureId texture, const Rect& uv, Color top,
                      Color bottom) {
    const int first = static_cast<int>(m_List.vertices.size());
    const Pixel upper = ToPixel(top);
    const Pixel lower = top == bottom ? upper : ToPixel(bottom);
    m_List.vertices.push_back({Apply(toPixels, rect.min), uv.min, lower});
    m_List.vertices.push_back({Apply(toPixels, {rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, lower});
    m_List.vertices.push_back({Apply(toPixels, rect.max), uv.max, upper});
    m_List.vertices.push_back({Apply(toPixels, TopLeftOf(rect)), TopLeftOf(uv), upper});
    AddTriangles(texture, first, kQuadTriangles);
}

void Painter::AddTriangles(TextureId texture, int firstVertex, std::span<const std::uint16_t> triangles) {
    const int firstIndex = static_cast<int>(m_List.indices.size());
    // Joins shapes with the last batch and no earlier one, because that would change what is drawn
    // over what.
    if (m_List.batches.empty() || m_List.batches.back().texture != texture) {
        m_List.batches.push_back({texture, firstIndex, 0});
    }
    m_List.batches.back().indexCount += static_cast<int>(triangles.size());
    // `firstIndex` was read before this growth, so it still marks where the new indices begin. A
    // quad whose first vertex is 8 appends 8, 9, 10, 8, 10, 11.
    m_List.indices.resize(firstIndex + triangles.size());
    std::ranges::transform(triangles, m_List.indices.begin() + firstIndex,
                           [firstVertex](int index) { return firstVertex + index; });
}

}  // namespace strandix
