#include "engine/graphics/graphics.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawing/atlas.h"
#include "engine/graphics/drawing/draw_queue.h"
#include "engine/graphics/drawing/typesetter.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"

namespace strandix {

Graphics::Graphics(IGraphicsDevice& device, IRasteriser& rasteriser, std::vector<std::string> sortingLayers)
    : m_SortingLayers(std::move(sortingLayers)),
      m_Atlas(std::make_unique<Atlas>(device, rasteriser)),
      m_Typesetter(std::make_unique<Typesetter>(rasteriser)),
      m_Queue(std::make_unique<DrawQueue>()) {}

Graphics::~Graphics() = default;

float Graphics::TextWidth(std::string_view text, const TextStyle& style) {
    return Self().m_Typesetter->Set(text, style).width;
}

void Graphics::Preload(const Sprite* sprite) {
    auto& preloads = Self().m_Preloads;
    if (!sprite || std::ranges::count(preloads, sprite, &Preloaded::sprite) > 0) return;
    preloads.push_back({sprite});
    Preload(sprite->glow);
}

void Graphics::Preload(std::string characters, const TextStyle& style) {
    auto& preloads = Self().m_Preloads;
    const bool known = std::ranges::any_of(preloads, [&](const Preloaded& other) {
        return other.characters == characters && other.style.size == style.size &&
               other.style.weight == style.weight;
    });
    if (!known)
        preloads.push_back({nullptr, std::move(characters), {.size = style.size, .weight = style.weight}});
}

const DrawList& Graphics::BuildDrawList() {
    // A frame that has to rasterise everything in sight has enough to do.
    if (m_Atlas->FitToScreen()) {
        m_PreloadsDone = 0;
    } else {
        ContinuePreloading();
    }

    m_List.screenSize = Screen::Size();
    m_List.vertices.clear();
    m_List.indices.clear();
    m_List.batches.clear();

    const Camera* camera = Camera::Main();
    const Vector2 eye = camera ? Vector2(camera->Object().Position()) : Vector2(0);
    Painter painter(m_List, *m_Atlas, *m_Typesetter);
    for (const auto& [renderer, place, scope] : m_Queue->Gather(Scene::Root())) {
        painter.Begin(*renderer, scope.onCanvas ? Vector2(0) : eye, scope.opacity);
        renderer->Draw(painter);
    }
    return m_List;
}

void Graphics::ContinuePreloading() {
    // Art grows with the window, so this share of the window takes the same number of frames at any size.
    constexpr float kWindowsPerFrame = 0.5f;
    const auto budget = static_cast<std::int64_t>(kWindowsPerFrame * Screen::Size().x * Screen::Size().y);

    const std::int64_t limit = m_Atlas->TexelsRasterised() + budget;
    while (m_PreloadsDone < m_Preloads.size() && m_Atlas->TexelsRasterised() <= limit) {
        const auto& [sprite, characters, style] = m_Preloads[m_PreloadsDone++];
        if (sprite) m_Atlas->RegionOf(*sprite, sprite->size.x);
        const TextLayout& layout = m_Typesetter->Set(characters, style);
        for (const auto& glyph : layout.glyphs)
            m_Atlas->RegionOf(style.weight, glyph.character, layout.pixelSize);
    }
}

}  // namespace strandix
