// Draws the scene: gathers its renderers, sorts them, and paints them into one draw list for the device.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/devices/graphics_device.h"
#include "engine/graphics/text_style.h"

namespace strandix {

class Atlas;
class DrawQueue;
class IRasteriser;
class Typesetter;
struct Sprite;

class Graphics : public Service<Graphics> {
public:
    // The sorting layers go from back to front.
    Graphics(IGraphicsDevice& device, IRasteriser& rasteriser, std::vector<std::string> sortingLayers);
    ~Graphics();

    static const std::vector<std::string>& SortingLayers() { return Self().m_SortingLayers; }
    static float TextWidth(std::string_view text, const TextStyle& style);

    // Has a sprite, or the characters of a text, rasterised ahead of need: a little in each frame after the
    // first, and again when the window's density changes. For whatever first appears in mid-play.
    static void Preload(const Sprite* sprite);
    static void Preload(std::string characters, const TextStyle& style);

    // The engine's side.
    const DrawList& BuildDrawList();

private:
    struct Preloaded {
        const Sprite* sprite = nullptr;
        std::string characters;
        TextStyle style;
    };

    void ContinuePreloading();

    std::vector<std::string> m_SortingLayers;
    std::unique_ptr<Atlas> m_Atlas;
    std::unique_ptr<Typesetter> m_Typesetter;
    std::unique_ptr<DrawQueue> m_Queue;
    DrawList m_List;
    std::vector<Preloaded> m_Preloads;
    std::size_t m_PreloadsDone = 0;
};

}  // namespace strandix
