/*
 * Connects the static calls and the engine's frame to the atlas, typesetter, queue and preloader.
 * A frame first empties the atlas or goes on filling it, then gathers the sorted renderers and has
 * each draw itself through a painter into m_List. That list is reused, so the returned reference
 * shows the latest frame only.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/drawing/atlas.h"
#include "engine/graphics/drawing/draw_queue.h"
#include "engine/graphics/drawing/preloader.h"
#include "engine/graphics/drawing/typesetter.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"

namespace strandix {

// The preloader holds references to the atlas and the typesetter, so the class must declare these
// before it.
Graphics::Graphics(IGraphicsDevice& device, IRasteriser& rasteriser, std::vector<std::string> sortingLayers)
    : m_SortingLayers(std::move(sortingLayers)),
      m_Atlas(std::make_unique<Atlas>(device, rasteriser)),
      m_Typesetter(std::make_unique<Typesetter>(rasteriser)),
      m_Queue(std::make_unique<DrawQueue>()),
      m_Preloader(std::make_unique<Preloader>(*m_Atlas, *m_Typesetter, rasteriser)) {}

// Defined here, where the classes behind the unique_ptrs are complete.
Graphics::~Graphics() = default;

float Graphics::TextWidth(std::string_view text, const TextStyle& style) {
    return Self().m_Typesetter->Set(text, style).width;
}

void Graphics::Preload(const Sprite* sprite) {
    if (!sprite) return;
    Preload(sprite, sprite->size.x);
    if (sprite->glow) Preload(sprite->glow, sprite->glow->size.x);
}

void Graphics::Preload(const Sprite* sprite, float width) {
    if (sprite) Self().m_Preloader->Add(*sprite, width);
}

void Graphics::Preload(std::string text, const TextStyle& style) {
    TextStyle unshrunk = style;
    unshrunk.maxWidth = 0;
    // Shorter texts of the same style are not shrunk and need their glyphs at this size. If
    // maxWidth was 0 already, both entries are equal and the preloader keeps one.
    Self().m_Preloader->Add(text, unshrunk);
    Self().m_Preloader->Add(std::move(text), style);
}

void Graphics::Unload(const Sprite* sprite) {
    if (sprite) Self().m_Preloader->Remove(*sprite, sprite->size.x);
}

const DrawList& Graphics::BuildDrawList() {
    // A frame that has to rasterise everything in sight has enough to do.
    if (m_Atlas->FitToScreen()) {
        m_Preloader->StartOver();
    } else {
        m_Preloader->Continue();
    }

    m_List.screenSize = Screen::Size();
    m_List.vertices.clear();
    m_List.indices.clear();
    m_List.batches.clear();

    const Camera* camera = Camera::Main();
    const Vector2 eye = camera ? Vector2(camera->Object().Position()) : Vector2(0);
    // Read after the preloader's share, so only what this frame's drawing had to rasterise counts
    // as late.
    const int missesBefore = m_Atlas->Misses();
    Painter painter(m_List, *m_Atlas, *m_Typesetter);
    for (const auto& [renderer, place, scope] : m_Queue->Gather(Scene::Root())) {
        painter.Begin(*renderer, scope.onCanvas ? Vector2(0) : eye, scope.opacity);
        renderer->Draw(painter);
    }
    m_RasterisedLate += m_Atlas->Misses() - missesBefore;
    return m_List;
}

}  // namespace strandix
