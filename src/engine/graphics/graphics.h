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
class Preloader;
class Typesetter;
struct Sprite;

class Graphics : public Service<Graphics> {
public:
    // The sorting layers go from back to front.
    Graphics(IGraphicsDevice& device, IRasteriser& rasteriser, std::vector<std::string> sortingLayers);
    ~Graphics();

    static const std::vector<std::string>& SortingLayers() { return Self().m_SortingLayers; }
    static float TextWidth(std::string_view text, const TextStyle& style);

    // Has art rasterised ahead of need: bit by bit after the first frame, and again when the window's size
    // changes. For whatever first appears in mid-play.
    static void Preload(const Sprite* sprite);
    // A picture that will be drawn this wide, rather than at its own size.
    static void Preload(const Sprite* sprite, float width);
    // A text as it will be drawn, and with it whatever else is spelt with its characters.
    static void Preload(std::string text, const TextStyle& style);
    // Takes back one Preload(sprite), so that a large picture which nobody else wants gives up its memory.
    static void Unload(const Sprite* sprite);
    // How many pictures and glyphs frames have had to rasterise in order to draw them.
    static int RasterisedLate() { return Self().m_RasterisedLate; }

    // The engine's side.
    const DrawList& BuildDrawList();

private:
    std::vector<std::string> m_SortingLayers;
    std::unique_ptr<Atlas> m_Atlas;
    std::unique_ptr<Typesetter> m_Typesetter;
    std::unique_ptr<DrawQueue> m_Queue;
    std::unique_ptr<Preloader> m_Preloader;
    DrawList m_List;
    int m_RasterisedLate = 0;
};

}  // namespace strandix
